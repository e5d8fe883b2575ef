#include "Features/Recording/RecordingToolbarPlacement.h"

#include "Platform/ScreenTopology.h"
#include "support/SyntheticTopologies.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace Placement = RecordingToolbarPlacement;

namespace {

// A 1920 x 1050 visible frame (a 30-point panel along the top), bottom-left points.
const QRectF kScreen(0, 0, 1920, 1050);
const QSizeF kBar(300, 44);
const QSizeF kPanel(360, 200);

}  // namespace

TEST(RecordingToolbarPlacement, BarGoesBelowTheRectangleOrInsideItAndKeepsTenPointsFromTheEdges)
{
    const struct {
        const char* name;
        QRectF anchor;
        QRectF screen;
        QPointF origin;
    } cases[] = {
        {"centred 10 below", {400, 400, 800, 400}, kScreen, {650, 346}},
        {"touching the bottom: inside, 24 up", {400, 0, 800, 400}, kScreen, {650, 24}},
        {"exactly height + 20 above the bottom stays below", {400, 64, 800, 400}, kScreen, {650, 10}},
        {"one point less goes inside", {400, 63, 800, 400}, kScreen, {650, 87}},
        {"near the left edge", {0, 400, 100, 400}, kScreen, {10, 346}},
        {"near the right edge", {1850, 400, 70, 400}, kScreen, {1610, 346}},
        {"screen narrower than the bar plus 20: left margin wins", {0, 400, 200, 400}, {0, 0, 250, 1050}, {10, 346}},
        {"screen lower than the bar plus 20: bottom margin wins", {400, 0, 800, 60}, {0, 0, 1920, 60}, {650, 10}},
        {"rectangle above the visible frame: kept 10 below its top", {400, 1100, 800, 300}, kScreen, {650, 996}},
        {"a second display left of and above the main one", {-1000, 300, 400, 300}, {-1280, 56, 1280, 1024}, {-950, 246}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Placement::frameOrigin(kBar, c.anchor, c.screen), c.origin) << c.name;
}

// Where the frames show the bar, it leaves the recorded area: to the bottom of another display
// when its usual place meets the area, the pointer's display first; where the area meets every
// display, above the area where there is room, else where it would go.
TEST(RecordingToolbarPlacement, BarThatTheFramesShowGoesClearOfTheAreaToAnotherDisplayOrAboveIt)
{
    const ScreenTopology one = SyntheticTopologies::single();
    const ScreenTopology two = SyntheticTopologies::sideBySide();
    const ScreenTopology three = ScreenTopology::fromMonitors(
        {{u"DP-1"_s, QRect(0, 0, 1920, 1080), {}, true}, {u"DP-2"_s, QRect(1920, 0, 1920, 1080), {}, false},
         {u"DP-3"_s, QRect(3840, 0, 1280, 1024), {}, false}},
        1.0);
    const struct {
        const char* name;
        const ScreenTopology& screens;
        QRectF area;
        QPointF pointer;
        QPointF origin;
    } cases[] = {
        {"room below the area: below it", two, {400, 400, 800, 400}, {500, 500}, {650, 346}},
        {"the whole first display: the second", two, {0, 0, 1920, 1080}, {500, 500}, {2730, 10}},
        {"the whole second display: the first", two, {1920, 0, 1920, 1080}, {2500, 500}, {810, 10}},
        {"touching the bottom: the other display", two, {400, 0, 800, 400}, {500, 500}, {2730, 10}},
        {"both displays: inside as before", two, {0, 0, 3840, 1080}, {500, 500}, {1610, 24}},
        {"touching the bottom of the only display: above it", one, {400, 0, 800, 400}, {500, 500}, {650, 410}},
        {"room above by exactly the bar and 20: above it", one, {400, 0, 800, 1016}, {500, 500}, {650, 1026}},
        {"one point less: inside as before", one, {400, 0, 800, 1017}, {500, 500}, {650, 24}},
        {"touching the bottom of both displays: above it, on the first", two, {0, 0, 3840, 400}, {500, 500}, {1610, 410}},
        {"the whole only display: inside as before", one, {0, 0, 1920, 1080}, {500, 500}, {810, 24}},
        {"the pointer's display when it is another", three, {0, 0, 1920, 1080}, {4000, 500}, {4330, 66}},
        {"else the first other one", three, {0, 0, 1920, 1080}, {500, 500}, {2730, 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Placement::barOriginClearOf(kBar, c.area, c.screens, c.pointer), c.origin) << c.name;
}

TEST(RecordingToolbarPlacement, PanelIsCentredInARectangleWithRoomElseBelowLikeTheBar)
{
    const struct {
        const char* name;
        QRectF anchor;
        QPointF origin;
    } cases[] = {
        {"24 wider and taller: centred", {100, 100, 384, 224}, {112, 112}},
        {"one point narrower: below, here inside at the bottom", {100, 100, 383, 224}, {111.5, 124}},
        {"one point lower: below, here inside at the bottom", {100, 100, 384, 223}, {112, 124}},
        {"small rectangle with room below", {800, 600, 100, 100}, {670, 390}},
        {"centred but off the left edge: clamped", {-300, 300, 800, 600}, {10, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Placement::recordPanelOrigin(kPanel, c.anchor, kScreen), c.origin) << c.name;
}

TEST(RecordingToolbarPlacement, ScreenOfTheRectangleElseOfThePointer)
{
    const ScreenTopology screens = SyntheticTopologies::sideBySide();
    const ScreenTopology top = SyntheticTopologies::withTopPanel();
    const ScreenTopology none;
    const QRectF left(0, 0, 1920, 1080), right(1920, 0, 1920, 1080);
    const struct {
        const char* name;
        const ScreenTopology& screens;
        QRectF anchor;
        QPointF pointer;
        std::optional<QRectF> frame;
    } cases[] = {
        {"on the second display", screens, {2000, 100, 300, 300}, {10, 10}, right},
        {"across both: the first in display order", screens, {1800, 100, 300, 300}, {3000, 10}, left},
        {"on none: the pointer's display", screens, {5000, 100, 300, 300}, {3000, 10}, right},
        {"on none, pointer on none: the main display", screens, {5000, 100, 300, 300}, {-50, -50}, left},
        {"the visible frame, not the whole display", top, {10, 10, 50, 50}, {0, 0}, QRectF(0, 0, 1920, 1050)},
        {"no displays", none, {10, 10, 50, 50}, {0, 0}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Placement::screenFrame(c.anchor, c.screens, c.pointer), c.frame) << c.name;
}

TEST(RecordingToolbarPlacement, RememberedOriginIsKeptInsideAVisibleFrame)
{
    const ScreenTopology two = SyntheticTopologies::sideBySide();
    const ScreenTopology one = SyntheticTopologies::single();
    const ScreenTopology none;
    const QSizeF window(332, 76);
    const struct {
        const char* name;
        const ScreenTopology& screens;
        QPointF origin;
        QPointF kept;
    } cases[] = {
        {"inside the second display", two, {2500, 300}, {2500, 300}},
        {"past the second display's right edge", two, {3700, 300}, {3840 - 332, 300}},
        {"past the top", two, {500, 1050}, {500, 1080 - 76}},
        {"the shared edge belongs to the display right of it", two, {1920, 300}, {1920, 300}},
        {"just left of it: inside the first display, pulled back", two, {1910, 300}, {1920 - 332, 300}},
        {"below both, overlapping the second more", two, {1800, -50}, {1920, 0}},
        {"on a display no longer there, overlapping none: the first", one, {2500, 300}, {1920 - 332, 300}},
        {"overlapping both equally: the earlier", two, {1920 - 166, -40}, {1920 - 332, 0}},
        {"no displays: unchanged", none, {-9000, 5}, {-9000, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Placement::clampOriginToVisibleScreens(c.origin, window, c.screens), c.kept) << c.name;

    // Wider and taller than the frame: pinned to its left and bottom edges; a null frame changes nothing.
    EXPECT_EQ(Placement::clampedOrigin({50, 50}, {500, 500}, {0, 0, 400, 300}), QPointF(0, 0));
    EXPECT_EQ(Placement::clampedOrigin({-7, 9000}, {500, 500}, QRectF()), QPointF(-7, 9000));
    EXPECT_EQ(Placement::overlapArea({0, 0, 10, 10}, {5, 5, 10, 10}), 25);
    EXPECT_EQ(Placement::overlapArea({0, 0, 10, 10}, {10, 0, 10, 10}), 0);
}

TEST(RecordingToolbarPlacement, OriginTextRoundTripsAndAnythingElseIsNone)
{
    EXPECT_EQ(Placement::originText({100, 200}), u"{100, 200}"_s);
    EXPECT_EQ(Placement::originText({100.5, -20.25}), u"{100.5, -20.25}"_s);
    EXPECT_EQ(Placement::originFromText(Placement::originText({0.1, 1e-3})), QPointF(0.1, 1e-3));

    const struct {
        QString text;
        std::optional<QPointF> origin;
    } cases[] = {
        {u"{100, 200}"_s, QPointF(100, 200)},
        {u"{-12.5,7}"_s, QPointF(-12.5, 7)},
        {u" { 3 , 4 } "_s, QPointF(3, 4)},
        {u""_s, std::nullopt},
        {u"{0, 0"_s, std::nullopt},
        {u"{1, }"_s, std::nullopt},
        {u"{1, 2, 3}"_s, std::nullopt},
        {u"{x, 2}"_s, std::nullopt},
        {u"{nan, 2}"_s, std::nullopt},
        {u"{1, inf}"_s, std::nullopt},
        {u"100 200"_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Placement::originFromText(c.text), c.origin) << c.text.toStdString();
}
