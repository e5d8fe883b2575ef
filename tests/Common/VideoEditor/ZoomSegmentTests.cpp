#include "Common/VideoEditor/ZoomSegment.h"

#include <QSet>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QUuid kZoomId = QUuid::fromString(u"{6f1c2a3e-2222-4a5b-9c8d-000000000002}"_s);

ZoomSegment zoomAt(double startTime, double duration, double level = 2, ZoomType type = ZoomType::manual)
{
    return ZoomSegment(kZoomId, startTime, duration, level, QPointF(0.3, 0.7), type, 0.5, 0.5, true);
}

} // namespace

TEST(ZoomType, RawValuesAndNames)
{
    EXPECT_EQ(toRaw(ZoomType::auto_), u"auto");
    EXPECT_EQ(toRaw(ZoomType::manual), u"manual");
    EXPECT_EQ(zoomTypeFromRaw(u"auto"), ZoomType::auto_);
    EXPECT_EQ(zoomTypeFromRaw(u"manual"), ZoomType::manual);
    for (const QStringView raw : {u"Auto", u"", u"automatic", u"manual "})
        EXPECT_EQ(zoomTypeFromRaw(raw), std::nullopt) << raw.toString().toStdString();
    EXPECT_EQ(displayName(ZoomType::auto_), u"Auto"_s);
    EXPECT_EQ(displayName(ZoomType::manual), u"Manual"_s);
}

TEST(ZoomSegment, CreationClampsOnlyTheFocusParameters)
{
    const ZoomSegment low(kZoomId, -1, -2, 0.5, QPointF(2, -1), ZoomType::auto_, 0.1, 0.1, false);
    EXPECT_EQ(low.followSpeed, 0.2);
    EXPECT_EQ(low.focusMargin, 0.2);
    EXPECT_EQ(low.zoomLevel, 0.5);
    EXPECT_EQ(low.startTime, -1);
    EXPECT_EQ(low.duration, -2);
    EXPECT_EQ(low.zoomCenter, QPointF(2, -1));
    const ZoomSegment high(kZoomId, 0, 1, 9, QPointF(), ZoomType::manual, 3, 1, true);
    EXPECT_EQ(high.followSpeed, 1);
    EXPECT_EQ(high.focusMargin, 0.9);
    EXPECT_EQ(high.zoomLevel, 9);
}

TEST(ZoomSegment, ContainsExcludesTheEnd)
{
    const ZoomSegment segment = zoomAt(2, 3);
    const struct { double time; bool inside; } cases[] = {
        {2, true}, {4.999, true}, {5, false}, {1.999, false}, {3.5, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(segment.contains(c.time), c.inside) << c.time;
    const ZoomSegment empty = zoomAt(2, 0);
    EXPECT_FALSE(empty.contains(2));
}

TEST(ZoomSegment, ClampedToTheVideoLength)
{
    const struct { double start, duration, length, wantStart, wantDuration; } cases[] = {
        {9.8, 2, 10, 9.5, 0.5}, {0, 2, 0.3, 0, 0.3}, {3, 2, 10, 3, 2}, {8, 4, 10, 8, 2}, {12, 1, 10, 9.5, 0.5},
    };
    for (const auto& c : cases) {
        const ZoomSegment original = zoomAt(c.start, c.duration);
        const ZoomSegment result = original.clamped(c.length);
        EXPECT_EQ(result.startTime, c.wantStart) << c.start << " in " << c.length;
        EXPECT_EQ(result.duration, c.wantDuration) << c.start << " in " << c.length;
        ZoomSegment expected = original;
        expected.startTime = c.wantStart;
        expected.duration = c.wantDuration;
        EXPECT_EQ(result, expected) << "the other fields are kept";
    }
}

TEST(ZoomSegment, AutoFocusSettings)
{
    EXPECT_FALSE(zoomAt(0, 1, 2, ZoomType::manual).autoFocusSettings().isEnabled);
    ZoomSegment disabledAuto = zoomAt(0, 1, 2, ZoomType::auto_);
    disabledAuto.isEnabled = false;
    EXPECT_TRUE(disabledAuto.autoFocusSettings().isEnabled);
    EXPECT_TRUE(disabledAuto.isAutoMode());
    EXPECT_FALSE(zoomAt(0, 1).isAutoMode());

    const struct { double level, speed, margin, wantLevel, wantSpeed, wantMargin; } cases[] = {
        {6, 0.1, 1, 4, 0.2, 0.9}, {0.5, 0.5, 0.5, 1, 0.5, 0.5}, {2.5, 1.5, 0.1, 2.5, 1, 0.2},
    };
    for (const auto& c : cases) {
        // The fields may change after creation, so the settings clamp again.
        ZoomSegment segment = zoomAt(0, 1, c.level, ZoomType::auto_);
        segment.followSpeed = c.speed;
        segment.focusMargin = c.margin;
        const AutoFocusSettings settings = segment.autoFocusSettings();
        EXPECT_EQ(settings.zoomLevel, c.wantLevel) << c.level;
        EXPECT_EQ(settings.followSpeed, c.wantSpeed) << c.speed;
        EXPECT_EQ(settings.focusMargin, c.wantMargin) << c.margin;
    }
}

TEST(ZoomSegment, FormattedZoomLevel)
{
    const struct { double level; QString text; } cases[] = {
        {2, u"2x"_s}, {1.5, u"1.5x"_s}, {3, u"3x"_s}, {1, u"1x"_s}, {2.25, u"2.2x"_s}, {3.96, u"4.0x"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoomAt(0, 1, c.level).formattedZoomLevel(), c.text) << c.level;
}

TEST(ZoomSegment, EqualityAndHashCoverEveryField)
{
    const ZoomSegment base = zoomAt(1, 2);
    EXPECT_EQ(base, zoomAt(1, 2));
    EXPECT_EQ(qHash(base, 3), qHash(zoomAt(1, 2), 3));

    const std::function<void(ZoomSegment&)> changes[] = {
        [](ZoomSegment& s) { s = ZoomSegment(QUuid::createUuid(), s.startTime, s.duration, s.zoomLevel,
                                             s.zoomCenter, s.zoomType, s.followSpeed, s.focusMargin, s.isEnabled); },
        [](ZoomSegment& s) { s.startTime += 0.5; },
        [](ZoomSegment& s) { s.duration += 0.5; },
        [](ZoomSegment& s) { s.zoomLevel = 3; },
        [](ZoomSegment& s) { s.zoomCenter.setX(s.zoomCenter.x() + 1e-12); },
        [](ZoomSegment& s) { s.zoomCenter.setY(0.1); },
        [](ZoomSegment& s) { s.zoomType = ZoomType::auto_; },
        [](ZoomSegment& s) { s.followSpeed = 0.6; },
        [](ZoomSegment& s) { s.focusMargin = 0.6; },
        [](ZoomSegment& s) { s.isEnabled = false; },
    };
    QSet<ZoomSegment> set{base};
    int index = 0;
    for (const auto& change : changes) {
        ZoomSegment changed = base;
        change(changed);
        EXPECT_NE(base, changed) << "change " << index;
        set.insert(changed);
        ++index;
    }
    EXPECT_EQ(set.size(), 1 + index);
}
