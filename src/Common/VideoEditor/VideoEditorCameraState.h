#pragma once

#include <QPointF>

// What the preview and the export show at one time: the magnification and the centre of the crop
// (normalised to the frame, origin at the top left).
struct VideoEditorCameraState {
    double zoomLevel = 1;
    QPointF center {0.5, 0.5};
};
