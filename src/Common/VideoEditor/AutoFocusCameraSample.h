#pragma once

#include <QPointF>

// One point of a camera path: the camera centre (normalised to the frame, origin at the top left) at `time`
// seconds. A camera path is a list of these in time order.
struct AutoFocusCameraSample {
    double time = 0;
    QPointF center {0.5, 0.5};

    bool operator==(const AutoFocusCameraSample& other) const
    {
        // QPointF's own == is fuzzy.
        return time == other.time && center.x() == other.center.x() && center.y() == other.center.y();
    }
};
