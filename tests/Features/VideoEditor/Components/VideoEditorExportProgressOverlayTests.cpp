#include "Features/VideoEditor/Components/VideoEditorExportProgressOverlay.h"

#include "Features/VideoEditor/Components/VideoEditorChromeRig.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ExportProgressOverlay, PercentTruncatesTheClampedShare)
{
    const struct {
        float progress;
        int percent;
        float fill;
    } cases[] = {
        {0.0f, 0, 0.0f},
        {0.427f, 42, 0.427f},
        {0.999f, 99, 0.999f},
        {1.0f, 100, 1.0f},
        {1.7f, 100, 1.0f},
        {-0.2f, 0, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0.0f},
        {std::numeric_limits<float>::infinity(), 100, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exportProgressPercent(c.progress), c.percent) << c.progress;
        EXPECT_FLOAT_EQ(exportProgressFillFraction(c.progress), c.fill) << c.progress;
    }
}

TEST(ExportProgressOverlay, ShowsOnlyWhileExportingCoversItsParentAndRaisesItself)
{
    VideoEditorChromeRig rig;
    VideoEditorState& state = *rig.state;
    QWidget window;
    window.resize(900, 600);
    ExportProgressOverlay overlay(state, &window);
    auto* later = new QPushButton(u"sibling"_s, &window);  // made after the overlay: on top of it
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(overlay.isVisible());

    state.setExportProgress(0.427f);
    state.setExportStatusMessage(u"Applying effects..."_s);
    state.setExporting(true);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.geometry(), window.rect());
    EXPECT_EQ(window.childAt(later->geometry().center()), &overlay) << "the overlay is raised over later siblings";
    EXPECT_EQ(overlay.percentText(), u"42%"_s);
    EXPECT_EQ(overlay.statusText(), u"Applying effects..."_s);
    EXPECT_EQ(overlay.titleText(), u"Exporting Video"_s);
    EXPECT_TRUE(overlay.isPulsing());
    EXPECT_EQ(overlay.cardRect().width(), ExportProgressOverlay::cardWidth);
    EXPECT_NEAR(overlay.cardRect().center().x(), window.width() / 2, 1);
    EXPECT_NEAR(overlay.cardRect().center().y(), window.height() / 2, 1);

    window.resize(1200, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay.geometry(), QRect(0, 0, 1200, 800));
    EXPECT_NEAR(overlay.cardRect().center().x(), 600, 1);

    // An empty status keeps the card's width.
    state.setExportStatusMessage(QString());
    EXPECT_EQ(overlay.statusText(), QString());
    EXPECT_EQ(overlay.cardRect().width(), ExportProgressOverlay::cardWidth);

    state.setExporting(false);
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_FALSE(overlay.isPulsing());
}

TEST(ExportProgressOverlay, TheFillMovesToTheClampedShareWhileThePercentChangesAtOnce)
{
    VideoEditorChromeRig rig;
    VideoEditorState& state = *rig.state;
    QWidget window;
    window.resize(800, 500);
    ExportProgressOverlay overlay(state, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    state.setExporting(true);
    ExportProgressBar& bar = *overlay.bar();
    EXPECT_EQ(bar.fillWidth(), 0) << "an empty track at 0";
    EXPECT_EQ(overlay.percentText(), u"0%"_s);

    state.setExportProgress(0.6f);
    EXPECT_EQ(overlay.percentText(), u"60%"_s);
    EXPECT_LT(bar.shownFraction(), 0.6) << "the fill moves over 0.2 s";
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(bar.shownFraction() - 0.6) < 1e-6; }, 2000));

    // Past the end, and NaN: the fill stays within the track.
    state.setExportProgress(3.0f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.shownFraction() == 1.0; }, 2000));
    EXPECT_DOUBLE_EQ(bar.fillWidth(), bar.width());
    EXPECT_EQ(overlay.percentText(), u"100%"_s);
    state.setExportProgress(std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.shownFraction() == 0.0; }, 2000));
    EXPECT_EQ(overlay.percentText(), u"0%"_s);
}
