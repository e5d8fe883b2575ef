#pragma once

#include "Platform/ScreenTopology.h"

#include <QRectF>

// The live drawing windows take and report rectangles in bottom-left global points (origin at the
// primary screen's bottom-left, y up); Qt places them in its top-left global coordinates. The
// screens' topology (qtScreenTopology) ties the two together, through the display a rectangle
// lies on.
namespace RecordingAnnotationWindowSpace {

inline QRectF qtFromBottomLeft(const QRectF& bottomLeft, const ScreenTopology& screens)
{
    return screens.qtFromBottomLeft(bottomLeft);
}

inline QRectF bottomLeftFromQt(const QRectF& qt, const ScreenTopology& screens)
{
    return screens.bottomLeftFromQt(qt);
}

}  // namespace RecordingAnnotationWindowSpace
