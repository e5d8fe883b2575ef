#include "Features/Recording/Toolbar/RecordingAnnotationToolbarWindowGeometry.h"
#include "Features/Recording/Overlays/RecordingAnnotationWindowSpace.h"
#include "Platform/QtScreenTopology.h"

#include <gtest/gtest.h>

namespace {

namespace G = RecordingAnnotationToolbarWindowGeometry;
using Edge = AnnotationPopoverArrowEdge;

// A 1920 x 1080 screen whose bottom 40 points are a panel (y up).
const QRectF kVisible(0, 40, 1920, 1040);
const QSizeF kPalette(400, 48);  // the arrow band included

// A bar window of 332 x 72 (its chrome 300 x 40) whose chrome's bottom-left is at `chromeOrigin`.
G::Anchor bar(QPointF chromeOrigin, double buttonOffset = 150)
{
    return {.windowFrame = QRectF(chromeOrigin - QPointF(16, 16), QSizeF(332, 72)),
            .buttonCenterXOffset = buttonOffset,
            .screenVisibleFrame = kVisible};
}

TEST(RecordingAnnotationToolbarGeometry, PlacesThePaletteByTheAnnotateButton)
{
    const struct {
        const char* name;
        std::optional<G::Anchor> anchor;
        QPointF origin;
        Edge edge;
        double arrowCenterX;
    } cases[] = {
        // Lower half: above the bar, its bottom (the arrow tip) 6 points over the chrome's top.
        {"lower half", bar({800, 100}), {750, 146}, Edge::bottom, 200},
        // Upper half: below the bar, its top 6 points under the chrome's bottom.
        {"upper half", bar({800, 900}), {750, 900 - 6 - 48}, Edge::top, 200},
        // The chrome's centre exactly at the visible frame's centre (560): above.
        {"centre", bar({800, 540}), {750, 586}, Edge::bottom, 200},
        // The button 15 points from the screen's edge: 10 points kept, the arrow under the button.
        {"left edge", bar({0, 100}, 15), {10, 146}, Edge::bottom, 5},
        {"right edge", bar({1620, 100}, 290), {1510, 146}, Edge::bottom, 400},
        // Without an anchor: centred on the main screen, 60 points over its bottom.
        {"no anchor", std::nullopt, {760, 100}, Edge::top, 200},
    };
    for (const auto& c : cases) {
        const std::optional<G::Placement> placed = G::placement(c.anchor, kPalette, kVisible);
        ASSERT_TRUE(placed) << c.name;
        EXPECT_EQ(placed->origin, c.origin) << c.name;
        EXPECT_EQ(placed->arrowEdge, c.edge) << c.name;
        EXPECT_EQ(placed->arrowCenterX, c.arrowCenterX) << c.name;
    }
    EXPECT_FALSE(G::placement(std::nullopt, kPalette, std::nullopt));
    // A screen narrower than the palette: the left margin wins.
    G::Anchor narrow = bar({0, 100});
    narrow.screenVisibleFrame = QRectF(0, 0, 300, 800);
    EXPECT_EQ(G::placement(narrow, kPalette, kVisible)->origin.x(), 10);
    // No screen at all: not clamped, arrow at the top.
    G::Anchor offscreen = bar({-500, 100});
    offscreen.screenVisibleFrame = std::nullopt;
    EXPECT_EQ(G::placement(offscreen, kPalette, kVisible)->origin.x(), -500 + 150 - 200);
    EXPECT_EQ(G::arrowEdge(offscreen), Edge::top);
}

TEST(RecordingAnnotationToolbarGeometry, StaysClearOfTheAvoidedAreaWhereThereIsRoom)
{
    const auto avoiding = [](G::Anchor anchor, QRectF area) {
        anchor.avoidedArea = area;
        return anchor;
    };
    const struct {
        const char* name;
        G::Anchor anchor;
        QPointF origin;
        Edge edge;
    } cases[] = {
        // Above the bar would meet the area over it: below the bar.
        {"below the bar", avoiding(bar({800, 200}), {600, 250, 700, 500}), {750, 146}, Edge::top},
        // No room below: beside the bar, at its middle.
        {"beside the bar", avoiding(bar({800, 100}), {600, 150, 700, 600}), {1106, 96}, Edge::top},
        // The bar inside an area down to the screen's bottom: beside the area, at the bar's height.
        {"beside the area", avoiding(bar({750, 64}), {400, 40, 1000, 700}), {1406, 60}, Edge::top},
        // Nowhere clear of it: by the button.
        {"no room", avoiding(bar({800, 100}), {0, 0, 1920, 1080}), {750, 146}, Edge::bottom},
        // Not met: by the button.
        {"not met", avoiding(bar({800, 100}), {0, 600, 500, 300}), {750, 146}, Edge::bottom},
    };
    for (const auto& c : cases) {
        const std::optional<G::Placement> placed = G::placement(c.anchor, kPalette, kVisible);
        ASSERT_TRUE(placed) << c.name;
        EXPECT_EQ(placed->origin, c.origin) << c.name;
        EXPECT_EQ(placed->arrowEdge, c.edge) << c.name;
        EXPECT_FALSE(c.name != std::string_view("no room") && QRectF(placed->origin, kPalette).intersects(*c.anchor.avoidedArea)) << c.name;
    }
}

TEST(RecordingAnnotationToolbarGeometry, TheArrowKeepsTwentyPointsFromTheSides)
{
    EXPECT_EQ(G::clampedArrowCenterX(5, 400), 20);
    EXPECT_EQ(G::clampedArrowCenterX(200, 400), 200);
    EXPECT_EQ(G::clampedArrowCenterX(399, 400), 380);
    // Qt's y down: an arrow on the bottom edge points down from the body's bottom.
    const QPainterPath bottom = G::arrowOutline(kPalette, Edge::bottom, 100);
    EXPECT_TRUE(bottom.contains(QPointF(100, 45)));
    EXPECT_FALSE(bottom.contains(QPointF(150, 45)));
    EXPECT_EQ(G::bodyRect(kPalette, Edge::bottom), QRectF(0, 0, 400, 40));
    const QPainterPath top = G::arrowOutline(kPalette, Edge::top, 100);
    EXPECT_TRUE(top.contains(QPointF(100, 3)));
    EXPECT_EQ(G::bodyRect(kPalette, Edge::top), QRectF(0, 8, 400, 40));
}

TEST(RecordingAnnotationWindowSpace, FlipsAtThePrimaryScreen)
{
    const auto screenAt = [](QRect geometry) { return topologyOfQtScreens({{{QStringLiteral("MAIN"), geometry, {}, true}, geometry}}, 1.0); };
    const ScreenTopology primary = screenAt(QRect(0, 0, 1920, 1080));
    EXPECT_EQ(RecordingAnnotationWindowSpace::qtFromBottomLeft({100, 80, 400, 300}, primary), QRectF(100, 700, 400, 300));
    EXPECT_EQ(RecordingAnnotationWindowSpace::bottomLeftFromQt({100, 700, 400, 300}, primary), QRectF(100, 80, 400, 300));
    // A primary screen that does not start at the root's origin.
    const ScreenTopology offset = screenAt(QRect(1920, 0, 1280, 1024));
    EXPECT_EQ(RecordingAnnotationWindowSpace::qtFromBottomLeft({0, 0, 100, 24}, offset), QRectF(1920, 1000, 100, 24));
}

}  // namespace
