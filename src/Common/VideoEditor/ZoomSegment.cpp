#include "Common/VideoEditor/ZoomSegment.h"

#include "Common/VideoEditor/FormattedFactor.h"

#include <QHashFunctions>

#include <algorithm>
#include <cmath>

ZoomSegment::ZoomSegment(QUuid id, double startTime, double duration, double zoomLevel, QPointF zoomCenter,
                         ZoomType zoomType, double followSpeed, double focusMargin, bool isEnabled)
    : startTime(startTime)
    , duration(duration)
    , zoomLevel(zoomLevel)
    , zoomCenter(zoomCenter)
    , zoomType(zoomType)
    , followSpeed(AutoFocusSettings::clampFollowSpeed(followSpeed))
    , focusMargin(AutoFocusSettings::clampFocusMargin(focusMargin))
    , isEnabled(isEnabled)
    , m_id(id)
{
}

bool ZoomSegment::contains(double time) const
{
    return startTime <= time && time < endTime();
}

ZoomSegment ZoomSegment::clamped(double videoLength) const
{
    ZoomSegment copy = *this;
    copy.startTime = std::max(0.0, std::min(startTime, videoLength - 0.5));
    copy.duration = std::min(duration, videoLength - copy.startTime);
    return copy;
}

AutoFocusSettings ZoomSegment::autoFocusSettings() const
{
    return AutoFocusSettings(isAutoMode(), zoomLevel, followSpeed, focusMargin);
}

QString ZoomSegment::formattedZoomLevel() const
{
    return formattedFactor(zoomLevel, std::chars_format::fixed, 1);
}

bool ZoomSegment::operator==(const ZoomSegment& other) const
{
    // QPointF's own == is fuzzy.
    return m_id == other.m_id && startTime == other.startTime && duration == other.duration
        && zoomLevel == other.zoomLevel && zoomCenter.x() == other.zoomCenter.x()
        && zoomCenter.y() == other.zoomCenter.y() && zoomType == other.zoomType
        && followSpeed == other.followSpeed && focusMargin == other.focusMargin && isEnabled == other.isEnabled;
}

size_t qHash(const ZoomSegment& segment, size_t seed)
{
    return qHashMulti(seed, segment.id(), segment.startTime, segment.duration, segment.zoomLevel,
                      segment.zoomCenter.x(), segment.zoomCenter.y(), toRaw(segment.zoomType),
                      segment.followSpeed, segment.focusMargin, segment.isEnabled);
}
