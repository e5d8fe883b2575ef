#pragma once

#include "Common/VideoEditor/AutoFocusSettings.h"
#include "Common/VideoEditor/ZoomType.h"

#include <QPointF>
#include <QString>
#include <QUuid>

#include <cstddef>

// A span of the source video shown magnified. Times are seconds from the start of the source video;
// `zoomCenter` is normalised to the frame (0 to 1, origin at the top left).
class ZoomSegment {
public:
    // Stores followSpeed and focusMargin through the AutoFocusSettings clamps; zoomLevel is kept as given.
    ZoomSegment(QUuid id, double startTime, double duration, double zoomLevel, QPointF zoomCenter,
                ZoomType zoomType, double followSpeed, double focusMargin, bool isEnabled);

    const QUuid& id() const { return m_id; }

    double startTime = 0;
    double duration = 0;
    double zoomLevel = 1; // 1 is no magnification
    QPointF zoomCenter{0.5, 0.5};
    ZoomType zoomType = ZoomType::manual;
    double followSpeed = 0.2;
    double focusMargin = 0.2;
    bool isEnabled = true; // a disabled zoom is skipped by the active-zoom lookup and on export

    double endTime() const { return startTime + duration; }
    // startTime <= time < endTime.
    bool contains(double time) const;
    // A copy that starts no later than 0.5 s before `videoLength` (and not before 0) and ends by it.
    ZoomSegment clamped(double videoLength) const;
    // The camera parameters; enabled when the zoom is automatic, whatever `isEnabled` says.
    AutoFocusSettings autoFocusSettings() const;
    bool isAutoMode() const { return zoomType == ZoomType::auto_; }
    // "2x" for a whole level, else one decimal ("1.5x").
    QString formattedZoomLevel() const;

    // Every field, the centre compared exactly on both axes.
    bool operator==(const ZoomSegment& other) const;

private:
    QUuid m_id;
};

size_t qHash(const ZoomSegment& segment, size_t seed = 0);
