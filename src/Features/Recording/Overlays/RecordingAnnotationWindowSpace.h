#pragma once

#include "Platform/ScreenTopology.h"

#include <QRectF>

// The live drawing windows take and report rectangles in bottom-left global points (origin at the
// primary screen's bottom-left, y up); Qt places them in its top-left global coordinates. The
// primary screen's Qt geometry ties the two together.
namespace RecordingAnnotationWindowSpace {

inline QRectF qtFromBottomLeft(const QRectF& bottomLeft, const QRectF& primaryScreen)
{
    return flippedRect(bottomLeft, primaryScreen.height()).translated(primaryScreen.topLeft());
}

inline QRectF bottomLeftFromQt(const QRectF& qt, const QRectF& primaryScreen)
{
    return flippedRect(qt.translated(-primaryScreen.topLeft()), primaryScreen.height());
}

// The primary screen's Qt geometry; empty without a screen.
QRectF primaryScreenGeometry();

}  // namespace RecordingAnnotationWindowSpace
