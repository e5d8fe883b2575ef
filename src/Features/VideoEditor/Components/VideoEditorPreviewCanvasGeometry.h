#pragma once

#include "Common/Annotate/CanvasBackground.h"
#include "Features/VideoEditor/Services/VideoEditorExportPlan.h"
#include "Features/VideoEditor/Services/ZoomCompositor.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// What the player preview's canvas is drawn from. Export sizes and the canvas values are export
// pixels; the container is in points.
struct PreviewCanvasInput {
    QSizeF container;
    QSizeF exportSize;   // ExportSettings::exportSize of the natural size
    QSizeF naturalSize;  // the upright picture
    double padding = 0;
    double cornerRadius = 0;
    double shadowIntensity = 0;
    bool hasBackgroundStyle = false;  // a style other than none
    ImageAlignment alignment = ImageAlignment::center;
};

// The preview's canvas in the container's points (origin at its top left).
struct PreviewCanvasLayout {
    // Preview points per export pixel: the padded export frame fitted into the container, so the
    // canvas is the written frame scaled as a whole; 1 when a size is empty.
    double scale = 1;
    QRectF canvas;           // the whole canvas, placed in the container by the alignment
    double scaledPadding = 0;  // 0 without a background: the export pads only with one
    QRectF videoFrame;       // the canvas less the scaled padding on every side
    QRectF displayedVideo;   // the picture fitted into the video frame, centred
    // Corners and shadow exist only with a background, as in the export; zero without one.
    bool hasBackground = false;  // a style other than none and a padding above 0
    double cornerRadius = 0;
    double shadowRadius = 0;
    double shadowOffsetY = 0;
};

// The export frame grown by the padding, fitted into the container; the container when a side is empty.
QSizeF previewCompositeSize(QSizeF exportSize, double padding, QSizeF container);
PreviewCanvasLayout previewCanvasLayout(const PreviewCanvasInput& input);

// The unpadded export without a background letterboxes the picture: the picture fitted into the
// export frame differs from it by more than half a pixel on a side.
bool shouldShowNeutralCanvasBackground(bool hasBackgroundStyle, QSizeF naturalSize, QSizeF exportSize);

// The zoom read-out ("2.0x") for a camera level; none up to 1.01.
std::optional<QString> zoomIndicatorText(double zoomLevel);

// The export's compositor settings for the preview: the canvas of `snapshot` drawn at the size of
// `layout` (picture in the video frame, padding, corners and shadow scaled to points), the zooms and
// camera paths on the source's time line, so frames are asked for at the player's time. Lengths
// are multiplied by `pixelRatio` (device pixels per point).
ZoomCompositorSettings previewCompositorSettings(const VideoEditorExportSnapshot& snapshot, const PreviewCanvasLayout& layout,
                                                 double pixelRatio = 1);
