#include "AnnotateStateFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(AnnotateStateViewport, ZoomLimitsPercentsAndTheZoomMenu)
{
    const struct {
        double fitScale;
        double maximum;
        double actualPixels;
        int percentAtFit;
        QList<int> menu;
    } cases[] = {
        {0.5, 4, 2, 50, {25, 50, 75, 100, 125, 150, 200}},
        {0.05, 16, 16, 5, {25, 50, 75}},
        {0.23, 1 / 0.23, 1 / 0.23, 23, {25, 50, 75, 100}},
        {0.0664, 1 / 0.0664, 1 / 0.0664, 7, {25, 50, 75}},
        {0.6, 4, 1 / 0.6, 60, {25, 50, 75, 100, 125, 150, 200, 225}},
        {1.45, 4, 1 / 1.45 < 0.25 ? 0.25 : 1 / 1.45, 145, {25, 50, 75, 100, 125, 150, 200, 300, 400, 575}},
    };
    AnnotateStateFixture f;
    const auto state = f.withImage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fitScale);
        state->setZoomLevel(1);
        state->setFitScale(c.fitScale);
        EXPECT_DOUBLE_EQ(state->effectiveMaximumZoomLevel(), c.maximum);
        EXPECT_DOUBLE_EQ(state->actualPixelZoomLevel(), c.actualPixels);
        EXPECT_EQ(state->currentDisplayedZoomPercent(), c.percentAtFit);
        EXPECT_EQ(state->zoomMenuPresetPercents(), c.menu);
    }

    state->setFitScale(0);
    EXPECT_EQ(state->effectiveMaximumZoomLevel(), 4);
    EXPECT_EQ(state->actualPixelZoomLevel(), 1);
    EXPECT_EQ(state->zoomLevelForDisplayedPercent(100), 4) << "divides by 0.0001, then clamps";
    state->setFitScale(0.5);
    EXPECT_EQ(state->clampedZoom(0.1), 0.25);
    EXPECT_EQ(state->clampedZoom(9), 4);
    EXPECT_DOUBLE_EQ(state->zoomLevelForDisplayedPercent(150), 3);
}

TEST(AnnotateStateViewport, PanBoundsAndRecentring)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    state->setZoomLevel(2);
    state->updateViewportMetrics({1000, 800}, {900, 700}, 1);
    // Overflow (400, 300), plus 10 % of the container on an axis that overflows.
    state->pan({900, -900});
    EXPECT_EQ(state->panOffset(), QSizeF(500, -380));
    state->pan({-2000, 2000});
    EXPECT_EQ(state->panOffset(), QSizeF(-500, 380));

    state->setZoomLevel(1.2);
    state->updateViewportMetrics({1000, 800}, {1000, 600}, 1);
    state->pan({-500, 50});
    EXPECT_EQ(state->panOffset(), QSizeF(-200, 0)) << "only the overflowing axis pans";

    // A canvas that fits: panning recentres, and the pan mode goes off.
    state->setIsCanvasPanningMode(true);
    state->setZoomLevel(0.5);
    state->pan({30, 30});
    EXPECT_EQ(state->panOffset(), QSizeF(0, 0));
    EXPECT_TRUE(state->isCanvasPanningMode());
    state->resetPanIfNeeded();
    EXPECT_FALSE(state->isCanvasPanningMode());
    EXPECT_FALSE(state->canPanInteractively());

    // 0.4 point of overflow cannot be panned, though the bounds alone would allow it.
    state->updateViewportMetrics({1000, 800}, {2001.6, 1601.6}, 1);
    EXPECT_FALSE(state->canPanInteractively());
    state->setPanOffset({50, 50});
    state->clampPanOffset();
    EXPECT_EQ(state->panOffset(), QSizeF(50, 50));
}

TEST(AnnotateStateViewport, LayoutUpdatesClampTheZoomAndRepeatNothing)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    state->setZoomLevel(10);
    state->updateViewportMetrics({1000, 800}, {500, 400}, 0.5);
    EXPECT_EQ(state->zoomLevel(), 4) << "the new fit's maximum";

    state->updateViewportMetrics({1000, 800}, {500, 400}, 0);
    EXPECT_DOUBLE_EQ(state->fitScale(), 0.0001);

    QSignalSpy zoom(state.get(), &AnnotateState::zoomLevelChanged);
    QSignalSpy fit(state.get(), &AnnotateState::fitScaleChanged);
    QSignalSpy base(state.get(), &AnnotateState::baseCanvasDisplaySizeChanged);
    QSignalSpy pan(state.get(), &AnnotateState::panOffsetChanged);
    state->updateViewportMetrics({1000, 800}, {500, 400}, 0.00005);
    state->updateViewportMetrics({1000, 800}, {500, 400}, 0.0001);
    EXPECT_EQ(zoom.count() + fit.count() + base.count() + pan.count(), 0);
}

TEST(AnnotateStateViewport, SidebarAndImageOffset)
{
    AnnotateStateFixture f;
    const auto state = f.withImage();
    state->toggleSidebarVisibility();
    EXPECT_TRUE(state->showSidebar());
    state->setEditorMode(AnnotateEditorMode::preview);
    state->toggleSidebarVisibility();
    EXPECT_TRUE(state->showSidebar()) << "no sidebar toggle in preview";

    const struct { ImageAlignment alignment; QPointF offset; } cases[] = {
        {ImageAlignment::bottomRight, {100, 50}}, {ImageAlignment::topLeft, {-100, -50}}, {ImageAlignment::top, {0, -50}},
        {ImageAlignment::right, {100, 0}},        {ImageAlignment::center, {0, 0}},        {ImageAlignment::bottomLeft, {-100, 50}},
    };
    for (const auto& c : cases) {
        state->setImageAlignment(c.alignment);
        EXPECT_EQ(state->imageOffset({800, 600}, {600, 500}, 24), c.offset) << toRaw(c.alignment).toString().toStdString();
    }
}

} // namespace
