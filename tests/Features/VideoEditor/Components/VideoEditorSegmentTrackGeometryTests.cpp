#include "Features/VideoEditor/Components/VideoEditorSegmentTrackGeometry.h"

#include "Features/VideoEditor/Components/VideoEditorColors.h"
#include "Platform/Core/SteadyClock.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TrackSegment trackSegmentAt(double start, double duration, QUuid id = QUuid::createUuid())
{
    return {.id = id, .startTime = start, .duration = duration};
}

// A menu as one line a entry: "Add Speed Here", "-", "Speed[0.25x 0.5x …]", destructive ones with a "!".
QStringList trackMenuLines(const std::vector<SegmentMenuEntry>& menu)
{
    QStringList lines;
    for (const SegmentMenuEntry& e : menu) {
        if (e.type == SegmentMenuEntry::Type::separator) {
            lines << u"-"_s;
        } else if (e.type == SegmentMenuEntry::Type::submenu) {
            QStringList children;
            for (const SegmentMenuEntry& c : e.children)
                children << c.text;
            lines << e.text + u'[' + children.join(u' ') + u']';
        } else {
            lines << e.text + (e.destructive ? u"!"_s : QString());
        }
    }
    return lines;
}

} // namespace

TEST(VideoEditorSegmentTrackGeometry, BlocksAreDrawnAtLeast64PointsWideInsideTheTrack)
{
    const struct {
        SegmentTrackAxis axis;
        double start, duration;
        SegmentLayout layout;
    } cases[] = {
        {{20, 400}, 8.5, 3, {170, 234, 64}},       // true width 60
        {{10, 1000}, 2, 3, {200, 500, 300}},       // wide enough: true place
        {{60, 800}, 59.5, 0.5, {736, 800, 64}},    // at the end: pushed left to end on the edge
        {{60, 800}, 0, 0.5, {0, 64, 64}},
        {{10, 50}, 0, 1, {0, 50, 50}},             // a track narrower than the minimum
        {{0, 400}, 3, 2, {0, 64, 64}},             // no duration yet
        {{20, 0}, 3, 2, {0, 64, 64}},              // no width yet
    };
    for (const auto& c : cases) {
        const SegmentLayout l = segmentLayout(c.axis, c.start, c.duration);
        EXPECT_DOUBLE_EQ(l.startX, c.layout.startX) << c.axis.duration << " " << c.start;
        EXPECT_DOUBLE_EQ(l.endX, c.layout.endX) << c.axis.duration << " " << c.start;
        EXPECT_DOUBLE_EQ(l.width, c.layout.width) << c.axis.duration << " " << c.start;
    }
}

// 10 points a second: A (10 s) is drawn 100…164, centre 132; B (11 s) 110…174, centre 142.
TEST(VideoEditorSegmentTrackGeometry, TheHitTestPrefersTheSelectedThenTheNearestCentreThenTheLaterOne)
{
    const SegmentTrackAxis axis {80, 800};
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    const QList<TrackSegment> segments {trackSegmentAt(10, 0.5, a), trackSegmentAt(11, 0.5, b)};
    const struct {
        double x;
        std::optional<QUuid> selected;
        std::optional<qsizetype> hit;
    } cases[] = {
        {120, std::nullopt, 0},  // nearer A's centre
        {120, b, 1},             // the selected one wins
        {137, std::nullopt, 1},  // equal distance: the later one
        {137, a, 0},
        {100, std::nullopt, 0},  // both ends count
        {174, std::nullopt, 1},
        {99, std::nullopt, std::nullopt},
        {175, a, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitTestSegments(axis, segments, c.selected, c.x), c.hit) << c.x;

    // A 0.5 s segment of a 60 s video on 800 points is about 6.7 points true: 50 right of its start still hits.
    EXPECT_EQ(hitTestSegments({60, 800}, {trackSegmentAt(30, 0.5)}, std::nullopt, 450), 0);
}

TEST(VideoEditorSegmentTrackGeometry, ThePlaceholderIsItsSecondsWideAndStaysInsideTheTrack)
{
    const struct {
        SegmentTrackAxis axis;
        double seconds, pointerX;
        double width, x;
    } cases[] = {
        {{20, 400}, 3, 200, 64, 168},     // 60 true: the minimum
        {{10, 1000}, 3, 500, 300, 350},
        {{10, 1000}, 3, 100, 300, 0},     // kept inside at the left
        {{10, 1000}, 3, 950, 300, 700},   // and at the right
        {{2, 400}, 3, 300, 400, 0},       // a video shorter than 3 s: the whole track
        {{10, 1000}, 2, 500, 200, 400},   // the zoom track's two seconds
        {{1.5, 400}, 2, 390, 400, 0},
        {{0, 400}, 3, 200, 64, 168},      // no duration yet
    };
    for (const auto& c : cases) {
        const double w = placeholderWidth(c.axis, c.seconds);
        EXPECT_DOUBLE_EQ(w, c.width) << c.axis.duration << " " << c.pointerX;
        EXPECT_DOUBLE_EQ(placeholderX(c.axis, w, c.pointerX), c.x) << c.axis.duration << " " << c.pointerX;
    }
}

TEST(VideoEditorSegmentTrackGeometry, ClickAndHoverTimes)
{
    EXPECT_EQ(SegmentTrackAxis({20, 400}).clickTime(200), 10);
    EXPECT_EQ(SegmentTrackAxis({0, 400}).clickTime(200), 0);
    EXPECT_EQ(SegmentTrackAxis({20, 0}).clickTime(200), std::nullopt);  // x / 0
    EXPECT_EQ(SegmentTrackAxis({20, 0}).clickTime(0), std::nullopt);
    EXPECT_EQ(SegmentTrackAxis({20, 400}).hoverTime(100), 5);
    EXPECT_EQ(SegmentTrackAxis({0, 400}).hoverTime(100), 0);
    EXPECT_EQ(SegmentTrackAxis({20, 400}).pixelsPerSecond(), 20);
    EXPECT_EQ(SegmentTrackAxis({0, 400}).pixelsPerSecond(), 1);
}

TEST(VideoEditorSegmentTrackGeometry, TheHandleZonesAreTheBlocksOuterEightPoints)
{
    const SegmentLayout block {100, 164, 64};
    const struct {
        double x;
        SegmentDragMode mode;
    } cases[] = {
        {100, SegmentDragMode::startEdge}, {108, SegmentDragMode::startEdge}, {108.5, SegmentDragMode::position},
        {150, SegmentDragMode::position},  {156, SegmentDragMode::endEdge},   {164, SegmentDragMode::endEdge},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dragModeAt(block, c.x), c.mode) << c.x;
    // A block narrower than both zones: the start zone is tested first.
    EXPECT_EQ(dragModeAt({0, 12, 12}, 6), SegmentDragMode::startEdge);  // in both zones
    EXPECT_EQ(dragModeAt({0, 12, 12}, 10), SegmentDragMode::endEdge);
}

// From a segment that was 2…5 s when the drag began, in a 10 s video.
TEST(VideoEditorSegmentTrackGeometry, TheDragPreviewStaysInTheVideoAndAtLeastHalfASecondLong)
{
    const SegmentTimes current {2, 3};
    const struct {
        SegmentDragMode mode;
        double delta;
        SegmentTimes preview;
    } cases[] = {
        {SegmentDragMode::position, 2, {4, 3}},
        {SegmentDragMode::position, -5, {0, 3}},
        {SegmentDragMode::position, 9, {7, 3}},
        {SegmentDragMode::startEdge, 1, {3, 2}},
        {SegmentDragMode::startEdge, 2.8, {4.5, 0.5}},  // stops 0.5 s before the end
        {SegmentDragMode::startEdge, -3, {0, 5}},
        {SegmentDragMode::endEdge, 1, {2, 4}},
        {SegmentDragMode::endEdge, 10, {2, 8}},         // stops at the video's end
        {SegmentDragMode::endEdge, -4, {2, 0.5}},       // and 0.5 s after the start
        {SegmentDragMode::none, 3, {2, 3}},
    };
    for (const auto& c : cases) {
        const SegmentTimes p = dragPreviewTimes(c.mode, 2, 5, c.delta, 10, current);
        EXPECT_DOUBLE_EQ(p.startTime, c.preview.startTime) << int(c.mode) << " " << c.delta;
        EXPECT_DOUBLE_EQ(p.duration, c.preview.duration) << int(c.mode) << " " << c.delta;
    }
    // A video shorter than the segment: the move pins it at 0.
    EXPECT_EQ(dragPreviewTimes(SegmentDragMode::position, 2, 5, 1, 2, current), (SegmentTimes {0, 3}));
}

// Moves at 120 Hz for 2 s on a steady clock: the first move writes, then every fourth.
TEST(VideoEditorSegmentTrackGeometry, TheThrottleAdmitsThirtyWritesASecond)
{
    ManualSteadyClock clock;
    SegmentWriteThrottle throttle;
    int writes = 0;
    for (int move = 0; move < 240; ++move) {
        writes += throttle.admit(clock.seconds());
        clock.advance(1.0 / 120);
    }
    EXPECT_EQ(writes, 60);
    throttle.wrote(clock.seconds());
    EXPECT_FALSE(throttle.admit(clock.seconds() + 0.01));
    throttle.reset();
    EXPECT_TRUE(throttle.admit(clock.seconds() + 0.01)) << "a new drag writes at once";
}

TEST(VideoEditorSegmentTrackGeometry, RateAndLevelLabels)
{
    const struct {
        double value;
        QString rate, level;
    } cases[] = {
        {0.25, u"0.25x"_s, u"0.2x"_s}, {0.5, u"0.5x"_s, u"0.5x"_s}, {1, u"1x"_s, u"1x"_s},
        {2, u"2x"_s, u"2x"_s},         {1.5, u"1.5x"_s, u"1.5x"_s}, {0.75, u"0.75x"_s, u"0.8x"_s},
        {8, u"8x"_s, u"8x"_s},         {1.33, u"1.3x"_s, u"1.3x"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(speedRateLabel(c.value), c.rate) << c.value;
        EXPECT_EQ(zoomLevelLabel(c.value), c.level) << c.value;
    }
    EXPECT_TRUE(isCurrentSpeedRate(2, 2.0005));
    EXPECT_FALSE(isCurrentSpeedRate(2, 2.002));
}

TEST(VideoEditorSegmentTrackGeometry, SpeedSegmentsOverlapOnlyEnabledZoomsAndNotByTouching)
{
    const ZoomSegment zoom(QUuid::createUuid(), 4, 2, 2, {0.5, 0.5}, ZoomType::manual, 0.55, 0.45, true);
    ZoomSegment off = zoom;
    off.isEnabled = false;
    const struct {
        double start, duration;
        bool enabledZoom;
        bool overlaps;
    } cases[] = {
        {2, 2, true, false}, {2, 2.01, true, true}, {6, 2, true, false}, {5, 0.5, true, true}, {5, 0.5, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(overlapsEnabledZoom(c.start, c.duration, {c.enabledZoom ? zoom : off}), c.overlaps) << c.start;
}

TEST(VideoEditorSegmentTrackGeometry, SpeedBlocksLookByRateAndState)
{
    const QColor clear(Qt::transparent), white(Qt::white);
    QColor red(Qt::red), up = SpeedColors::speedUp();
    red.setAlphaF(0.8f);
    QColor upDragged = up, upShadow = up;
    upDragged.setAlphaF(0.85f);
    upShadow.setAlphaF(0.4f);
    const struct {
        const char* what;
        SegmentBlockFacts facts;
        QColor fill, border;
        bool dashed;
        double borderWidth;
        QColor shadow;
        double opacity;
    } cases[] = {
        {"idle", {.value = 2}, up, clear, false, 2, clear, 1},
        {"selected", {.isSelected = true, .value = 2}, up, white, false, 2, upShadow, 1},
        {"dragged", {.isSelected = true, .isDragging = true, .value = 2}, upDragged, white, false, 2, upShadow, 1},
        {"over a zoom", {.overlapsZoom = true, .value = 2}, up, red, true, 1.5, clear, 1},
        {"over a zoom, selected", {.isSelected = true, .overlapsZoom = true, .value = 2}, up, white, false, 2, upShadow, 1},
        {"disabled", {.isEnabled = false, .value = 2}, SpeedColors::disabled(), clear, false, 2, clear, 0.5},
        {"disabled, selected", {.isEnabled = false, .isSelected = true, .value = 0.5}, SpeedColors::disabled(), white,
         false, 2, [] { QColor c = SpeedColors::slowDown(); c.setAlphaF(0.4f); return c; }(), 0.5},
    };
    for (const auto& c : cases) {
        const SegmentBlockLook look = speedBlockLook(c.facts);
        EXPECT_EQ(look.fill.rgba(), c.fill.rgba()) << c.what;
        EXPECT_EQ(look.border.rgba(), c.border.rgba()) << c.what;
        EXPECT_EQ(look.dashedBorder, c.dashed) << c.what;
        EXPECT_EQ(look.borderWidth, c.borderWidth) << c.what;
        EXPECT_EQ(look.shadow.rgba(), c.shadow.rgba()) << c.what;
        EXPECT_EQ(look.opacity, c.opacity) << c.what;
    }
    EXPECT_EQ(speedBlockLook({.isDragging = true}).scale, 1.02);
    EXPECT_EQ(speedBlockLook({.isSelected = true}).handleBar.alphaF(), 0.8f);
    EXPECT_EQ(speedBlockLook({}).handleBar.alphaF(), 0.4f);
    EXPECT_EQ(speedBlockLook({}).handleFill.alpha(), 0);

    // Icon by rate; the rate text from 44 points, the overlap mark from 72, the wider padding from 48.
    const struct {
        double rate, width;
        bool overlaps;
        QString icon;
        bool value, mark;
        double padding;
    } rows[] = {
        {1, 64, false, u"hare.fill"_s, true, false, 12},    {0.5, 64, false, u"tortoise.fill"_s, true, false, 12},
        {2, 40, false, u"hare.fill"_s, false, false, 10},   {2, 44, false, u"hare.fill"_s, true, false, 10},
        {2, 64, true, u"hare.fill"_s, true, false, 12},     {2, 72, true, u"hare.fill"_s, true, true, 12},
        {2, 72, false, u"hare.fill"_s, true, false, 12},
    };
    for (const auto& r : rows) {
        const SegmentBlockLook look = speedBlockLook({.overlapsZoom = r.overlaps, .value = r.rate, .width = r.width});
        EXPECT_EQ(look.icon, r.icon) << r.rate << " " << r.width;
        EXPECT_EQ(look.showsValue, r.value) << r.rate << " " << r.width;
        EXPECT_EQ(look.showsTrailingMark, r.mark) << r.rate << " " << r.width;
        EXPECT_EQ(look.contentPadding, r.padding) << r.rate << " " << r.width;
    }
    EXPECT_EQ(SpeedColors::fill(2), SpeedColors::speedUp());
    EXPECT_EQ(SpeedColors::fill(0.5), SpeedColors::slowDown());
    EXPECT_EQ(SpeedColors::fill(1), SpeedColors::neutral());
}

TEST(VideoEditorSegmentTrackGeometry, ZoomBlocksLookByState)
{
    const struct {
        SegmentBlockFacts facts;
        QColor fill;
        bool border;
        double opacity;
    } cases[] = {
        {{}, ZoomColors::primary(), false, 1},
        {{.isSelected = true}, ZoomColors::primary(), true, 1},
        {{.isSelected = true, .isDragging = true}, ZoomColors::primaryDark(), true, 1},
        {{.isEnabled = false, .isDragging = true}, ZoomColors::disabled(), false, 0.5},
    };
    for (const auto& c : cases) {
        const SegmentBlockLook look = zoomBlockLook(c.facts);
        EXPECT_EQ(look.fill.rgba(), c.fill.rgba());
        EXPECT_EQ(look.border.alpha() > 0, c.border);
        EXPECT_EQ(look.shadow.alpha() > 0, c.border);
        EXPECT_EQ(look.opacity, c.opacity);
    }
    const struct {
        double width;
        bool value, badge;
    } widths[] = {{47, false, false}, {48, true, false}, {95, true, false}, {96, true, true}};
    for (const auto& w : widths) {
        EXPECT_EQ(zoomBlockLook({.width = w.width}).showsValue, w.value) << w.width;
        EXPECT_EQ(zoomBlockLook({.width = w.width}).showsTrailingMark, w.badge) << w.width;
    }
}

TEST(VideoEditorSegmentTrackGeometry, MenusFollowTheState)
{
    namespace T = L10n::VideoEditor;
    const QString rates = T::speeds() + u"[0.25x 0.5x 1x 2x 4x 8x]"_s;
    const struct {
        SegmentTrackKind kind;
        SegmentMenuFacts facts;
        QStringList lines;
    } cases[] = {
        {SegmentTrackKind::speed, {}, {T::addSpeedAtPlayhead()}},
        {SegmentTrackKind::speed, {.isHovering = true}, {T::addSpeedHere()}},
        {SegmentTrackKind::speed, {.isHovering = true, .hasSegments = true}, {T::addSpeedHere(), u"-"_s, T::removeAllSpeeds() + u"!"_s}},
        {SegmentTrackKind::speed, {.hasSelectedId = true, .selectedIsEnabled = true, .hasSegments = true},
         {T::addSpeedAtPlayhead(), u"-"_s, rates, T::disableSpeed(), T::deleteSpeed() + u"!"_s, u"-"_s, T::removeAllSpeeds() + u"!"_s}},
        {SegmentTrackKind::speed, {.hasSelectedId = true, .selectedIsEnabled = false, .hasSegments = true},
         {T::addSpeedAtPlayhead(), u"-"_s, rates, T::enableSpeed(), T::deleteSpeed() + u"!"_s, u"-"_s, T::removeAllSpeeds() + u"!"_s}},
        // A selected id that names no segment: speed shows none of its items.
        {SegmentTrackKind::speed, {.hasSelectedId = true}, {T::addSpeedAtPlayhead()}},
        {SegmentTrackKind::zoom, {}, {T::addZoomAtPlayhead()}},
        {SegmentTrackKind::zoom, {.isHovering = true, .hasSegments = true}, {T::addZoomHere(), u"-"_s, T::removeAllZooms() + u"!"_s}},
        {SegmentTrackKind::zoom, {.hasSelectedId = true, .selectedIsEnabled = true, .hasSegments = true},
         {T::addZoomAtPlayhead(), u"-"_s, T::disableZoom(), T::deleteZoom() + u"!"_s, u"-"_s, T::removeAllZooms() + u"!"_s}},
        {SegmentTrackKind::zoom, {.hasSelectedId = true, .selectedIsEnabled = false, .hasSegments = true},
         {T::addZoomAtPlayhead(), u"-"_s, T::enableZoom(), T::deleteZoom() + u"!"_s, u"-"_s, T::removeAllZooms() + u"!"_s}},
        // Zoom: the id alone gives the delete item, the toggle needs the segment.
        {SegmentTrackKind::zoom, {.hasSelectedId = true}, {T::addZoomAtPlayhead(), u"-"_s, T::deleteZoom() + u"!"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trackMenuLines(segmentTrackMenu(c.kind, c.facts)), c.lines) << c.lines.join(u" | ");

    const auto menu = segmentTrackMenu(SegmentTrackKind::speed, {.hasSelectedId = true, .selectedIsEnabled = true});
    EXPECT_EQ(menu.at(0).symbol, u"gauge.with.dots.needle.67percent"_s);
    EXPECT_EQ(menu.at(2).children.at(4).rate, 4);
    EXPECT_EQ(menu.at(3).symbol, u"eye.slash"_s);
    EXPECT_EQ(segmentTrackMenu(SegmentTrackKind::zoom, {}).at(0).symbol, u"plus.magnifyingglass"_s);
}
