#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromeLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace Layout = ScrollingCaptureChromeLayout;
using Layout::HorizontalAnchor;

namespace {

// Bottom-left global points throughout.
const QRectF screen(0, 0, 1440, 875);
const QSizeF startSize(150, 40);
const QSizeF helpSize(120, 40);

}  // namespace

TEST(ScrollingCaptureChromeLayout, StartAndHelpButtons)
{
    struct Case {
        const char* name;
        QRectF visible;
        QRectF selection;
        QPointF start;
        QPointF help;
    };
    const Case cases[] = {
        {"help under the right end", screen, {400, 300, 600, 400}, {625, 252}, {880, 252}},
        {"narrow: help right of start", screen, {400, 300, 200, 400}, {425, 252}, {583, 252}},
        {"narrow at V's right edge: help left of start", screen, {1300, 300, 100, 400}, {1275, 252}, {1147, 252}},
        {"no room below: above", screen, {400, 20, 600, 400}, {625, 428}, {880, 428}},
        {"no room below or above: inside", screen, {400, 20, 600, 840}, {625, 76}, {880, 76}},
        {"V narrower than the bar: 8 from its left, help left of start", {100, 0, 120, 875}, {100, 300, 120, 400}, {108, 252}, {-20, 252}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto origins = Layout::startBarOrigins(startSize, helpSize, c.selection, c.visible);
        EXPECT_EQ(origins.start, c.start);
        EXPECT_EQ(origins.help, c.help);
    }
}

TEST(ScrollingCaptureChromeLayout, HelpButtonCentredOnStartButton)
{
    const auto origins = Layout::startBarOrigins({150, 40}, {30, 30}, {400, 300, 600, 400}, screen);
    EXPECT_EQ(origins.help, QPointF(970, 257));
}

TEST(ScrollingCaptureChromeLayout, BarAnchorsAndClamping)
{
    struct Case {
        QRectF selection;
        HorizontalAnchor anchor;
        QPointF origin;
    };
    const QSizeF bar(300, 40);
    const Case cases[] = {
        {{400, 300, 600, 400}, HorizontalAnchor::center, {550, 252}},
        {{400, 300, 600, 400}, HorizontalAnchor::trailing, {700, 252}},
        {{0, 300, 200, 400}, HorizontalAnchor::center, {8, 252}},        // held off V's left edge
        {{1300, 300, 140, 400}, HorizontalAnchor::trailing, {1132, 252}},  // held off V's right edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(Layout::barOrigin(bar, c.selection, screen, c.anchor), c.origin);
}

TEST(ScrollingCaptureChromeLayout, HelpCard)
{
    const QSizeF card(320, 160);
    EXPECT_EQ(Layout::helpCardOrigin(card, {880, 252, 120, 40}, screen), QPointF(680, 84));
    // No room below: above the button, even past V's top.
    EXPECT_EQ(Layout::helpCardOrigin(card, {880, 100, 120, 40}, screen), QPointF(680, 148));
    EXPECT_EQ(Layout::helpCardOrigin(card, {880, 800, 120, 40}, {0, 700, 1440, 175}), QPointF(680, 848));
    // Kept inside V on the left.
    EXPECT_EQ(Layout::helpCardOrigin(card, {10, 252, 120, 40}, screen), QPointF(8, 84));
}

TEST(ScrollingCaptureChromeLayout, PillInsideSelection)
{
    const QSizeF pill(130, 34);
    EXPECT_EQ(Layout::pillOrigin(pill, {400, 300, 600, 20}), QPointF(635, 300));
    EXPECT_EQ(Layout::pillOrigin(pill, {400, 300, 600, 400}), QPointF(635, 312));
    EXPECT_EQ(Layout::pillOrigin(pill, {400, 300, 600, 40}), QPointF(635, 306));
    // Not clamped to the screen.
    EXPECT_EQ(Layout::pillOrigin(pill, {-100, 300, 100, 400}), QPointF(-115, 312));
}

TEST(ScrollingCaptureChromeLayout, MessageBubble)
{
    const QSizeF bubble(300, 30);
    EXPECT_EQ(Layout::messageOrigin(bubble, {400, 300, 600, 400}, screen), QPointF(550, 708));
    EXPECT_EQ(Layout::messageOrigin(bubble, {400, 455, 600, 400}, screen), QPointF(550, 817));  // S.maxY = V.maxY − 20
    EXPECT_EQ(Layout::messageOrigin(bubble, {1300, 300, 140, 400}, screen), QPointF(1132, 708));
}

TEST(ScrollingCaptureChromeLayout, PreviewWidth)
{
    const std::pair<double, double> cases[] = {{200, 160}, {500, 300}, {1000, 360}, {250.8, 160}, {541, 325}, {0, 160}};
    for (const auto& [selectionWidth, width] : cases)
        EXPECT_EQ(Layout::previewWidth(selectionWidth), width) << selectionWidth;
}

TEST(ScrollingCaptureChromeLayout, PreviewFrame)
{
    struct Case {
        const char* name;
        QRectF selection;
        double contentHeight;
        QRectF frame;
    };
    const Case cases[] = {
        {"right edge, clear of S", {100, 300, 500, 400}, 200, {1140, 300, 300, 200}},
        {"S at the right edge, 400 free on the left", {400, 300, 1040, 400}, 200, {0, 300, 360, 200}},
        {"S at the right edge, 100 free on the left: stays right", {100, 300, 1340, 400}, 200, {1080, 300, 360, 200}},
        {"content height 0", {100, 300, 500, 400}, 0, {1140, 300, 300, 1}},
        {"too tall: up to V's top", {100, 300, 500, 400}, 5000, {1140, 300, 300, 575}},
        {"S below V: from V's bottom", {100, -50, 500, 400}, 5000, {1140, 0, 300, 875}},
        {"S near V's top: at least 80", {100, 850, 500, 20}, 5000, {1140, 850, 300, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Layout::previewFrame(c.selection, screen, c.contentHeight), c.frame);
    }
}

TEST(ScrollingCaptureChromeLayout, PreviewOverSelectionIsHiddenOnlyWithoutCompositing)
{
    const QRectF over(100, 300, 1340, 400);
    const QRectF clear(100, 300, 500, 400);
    EXPECT_FALSE(Layout::previewPlacement(over, screen, 200, true).hidden);
    EXPECT_TRUE(Layout::previewPlacement(over, screen, 200, false).hidden);
    EXPECT_FALSE(Layout::previewPlacement(clear, screen, 200, false).hidden);
    EXPECT_EQ(Layout::previewPlacement(over, screen, 200, false).frame, Layout::previewFrame(over, screen, 200));
}

TEST(ScrollingCaptureChromeLayout, PillWithoutCompositingGoesOutsideTheSelection)
{
    const QSizeF pill(130, 34);
    const QRectF resultBarBelow(500, 252, 400, 40);
    const QRectF messageAbove(550, 708, 300, 30);
    struct Case {
        const char* name;
        QRectF selection;
        std::vector<QRectF> occupied;
        QPointF origin;
        bool inside;
    };
    const Case cases[] = {
        {"below", {400, 300, 600, 400}, {}, {635, 258}, false},
        {"result bar below: above", {400, 300, 600, 400}, {resultBarBelow}, {635, 708}, false},
        {"bar below, message above: right", {400, 300, 600, 400}, {resultBarBelow, messageAbove}, {1008, 300}, false},
        {"right taken by the preview: left", {400, 300, 600, 400}, {resultBarBelow, messageAbove, {1080, 300, 360, 200}},
         {262, 300}, false},
        {"at V's bottom: above", {400, 0, 600, 400}, {}, {635, 408}, false},
        {"side level raised into V", {400, -100, 600, 950}, {}, {1008, 8}, false},
        {"covers the screen: stays inside", {0, 0, 1440, 875}, {}, {655, 12}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto placement = Layout::pillPlacement(pill, c.selection, screen, false, c.occupied);
        EXPECT_EQ(placement.origin, c.origin);
        EXPECT_EQ(placement.insideSelection, c.inside);
        if (!placement.insideSelection) {
            EXPECT_FALSE(QRectF(placement.origin, pill).intersects(c.selection));
            EXPECT_TRUE(screen.contains(QRectF(placement.origin, pill)));
        }
    }
}

TEST(ScrollingCaptureChromeLayout, PillWithCompositingStaysInside)
{
    const QSizeF pill(130, 34);
    const QRectF selection(400, 300, 600, 400);
    const auto placement = Layout::pillPlacement(pill, selection, screen, true);
    EXPECT_EQ(placement.origin, Layout::pillOrigin(pill, selection));
    EXPECT_TRUE(placement.insideSelection);
}

namespace {

const QRectF fullHd(0, 0, 1920, 1080);
// The result bar's chrome: its tooltip band over a row of 40.
const QSizeF resultBar(184, 80);
constexpr double barRow = 40;
const QSizeF bubble(300, 30);

}  // namespace

TEST(ScrollingCaptureChromeLayout, ResultBarWithoutCompositingKeepsItsTooltipBandOffTheSelection)
{
    struct Case {
        const char* name;
        bool composited;
        QRectF selection;
        QPointF origin;
    };
    const Case cases[] = {
        {"composited: the row 8 under S, the band over S", true, {760, 360, 400, 360}, {868, 312}},
        {"the whole bar 8 under S", false, {760, 360, 400, 360}, {868, 272}},
        {"room under S for the row alone: above", false, {760, 70, 400, 360}, {868, 438}},
        {"composited: the row under S", true, {760, 70, 400, 360}, {868, 22}},
        {"no room under S: above, as composited", false, {760, 40, 400, 360}, {868, 408}},
        {"no room around S: inside, as composited", false, fullHd, {868, 56}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Layout::resultBarOrigin(resultBar, barRow, c.selection, fullHd, c.composited), c.origin);
    }
}

TEST(ScrollingCaptureChromeLayout, MessageWithoutCompositingGoesOutsideTheSelection)
{
    struct Case {
        const char* name;
        bool composited;
        QRectF selection;
        std::vector<QRectF> occupied;  // the result bar first
        QPointF origin;
    };
    const QRectF nearTop(760, 700, 400, 360);
    const QRectF tall(760, 100, 400, 972);
    const Case cases[] = {
        {"above S", false, {760, 360, 400, 360}, {{868, 272, 184, 80}}, {810, 728}},
        {"composited, no room above: inside", true, nearTop, {{868, 652, 184, 80}}, {810, 1022}},
        {"no room above: under the bar", false, nearTop, {{868, 612, 184, 80}}, {810, 574}},
        {"no room under the bar: right of S", false, tall, {{868, 12, 184, 80}}, {1168, 100}},
        {"right taken: left of S", false, tall, {{868, 12, 184, 80}, {1200, 100, 360, 200}}, {452, 100}},
        {"no room around S: inside", false, fullHd, {{868, 56, 184, 80}}, {810, 1042}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Layout::messagePlacement(bubble, c.selection, fullHd, c.composited, c.occupied.front(), c.occupied), c.origin);
    }
}

// The chrome of a capture placed as ScrollingCaptureChrome places it without a compositing manager:
// bar, preview, bubble, pill. Where the screen has room around the selection, none of it meets the
// selection, so the live frames can be stitched as they are.
TEST(ScrollingCaptureChromeLayout, WithoutCompositingNoChromeMeetsASelectionWithRoomAround)
{
    const QSizeF pill(130, 34);
    const struct {
        const char* name;
        QPointF at;  // the 400 x 360 selection's origin
    } cases[] = {
        {"middle", {760, 360}},          {"near the bottom", {760, 40}},  {"row-high room under it", {760, 70}},
        {"near the top", {760, 700}},    {"left edge", {20, 360}},        {"right edge", {1500, 360}},
        {"top-right corner", {1500, 700}}, {"bottom-left corner", {20, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF S(c.at, QSizeF(400, 360));
        const QRectF bar(Layout::resultBarOrigin(resultBar, barRow, S, fullHd, false), resultBar);
        std::vector<QRectF> shown{bar};
        const auto preview = Layout::previewPlacement(S, fullHd, 200, false);
        if (!preview.hidden)
            shown.push_back(preview.frame);
        shown.emplace_back(Layout::messagePlacement(bubble, S, fullHd, false, bar, shown), bubble);
        const auto pillPlaced = Layout::pillPlacement(pill, S, fullHd, false, shown);
        EXPECT_FALSE(pillPlaced.insideSelection);
        shown.emplace_back(pillPlaced.origin, pill);
        for (const QRectF& r : shown) {
            EXPECT_FALSE(r.intersects(S)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            EXPECT_TRUE(fullHd.contains(r)) << r.x() << "," << r.y();
        }
    }
}
