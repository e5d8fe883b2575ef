#include "Features/VideoEditor/Components/VideoEditorPreviewCanvasGeometry.h"

#include "Common/VideoEditor/VideoEditorExportLayout.h"
#include "Shared/Extensions/CNumberText.h"

#include <algorithm>
#include <cmath>

namespace {

bool previewSizePositive(QSizeF size) { return size.width() > 0 && size.height() > 0; }

// `size` fitted into `container` with its aspect ratio kept.
QSizeF previewFitted(QSizeF size, QSizeF container)
{
    const double aspect = size.width() / size.height();
    if (aspect < container.width() / container.height())
        return {container.height() * aspect, container.height()};
    return {container.width(), container.width() / aspect};
}

// The rectangle of `size` placed in `container` by `alignment`.
QRectF previewAligned(QSizeF size, QSizeF container, ImageAlignment alignment)
{
    const double freeX = container.width() - size.width();
    const double freeY = container.height() - size.height();
    double fx = 0.5, fy = 0.5;
    switch (alignment) {
    case ImageAlignment::topLeft: fx = 0; fy = 0; break;
    case ImageAlignment::top: fy = 0; break;
    case ImageAlignment::topRight: fx = 1; fy = 0; break;
    case ImageAlignment::left: fx = 0; break;
    case ImageAlignment::center: break;
    case ImageAlignment::right: fx = 1; break;
    case ImageAlignment::bottomLeft: fx = 0; fy = 1; break;
    case ImageAlignment::bottom: fy = 1; break;
    case ImageAlignment::bottomRight: fx = 1; fy = 1; break;
    }
    return {QPointF(freeX * fx, freeY * fy), size};
}

} // namespace

QSizeF previewCompositeSize(QSizeF exportSize, double padding, QSizeF container)
{
    if (!previewSizePositive(exportSize) || !previewSizePositive(container))
        return container;
    const QSizeF padded(exportSize.width() + 2 * padding, exportSize.height() + 2 * padding);
    if (!previewSizePositive(padded))
        return container;
    return previewFitted(padded, container);
}

PreviewCanvasLayout previewCanvasLayout(const PreviewCanvasInput& input)
{
    PreviewCanvasLayout layout;
    // The export pads only with a background; without one the padding is no part of the frame.
    layout.hasBackground = input.hasBackgroundStyle && input.padding > 0;
    const double padding = layout.hasBackground ? input.padding : 0;
    const QSizeF composite = previewCompositeSize(input.exportSize, padding, input.container);
    layout.canvas = previewAligned(composite, input.container, input.alignment);
    const QSizeF padded(input.exportSize.width() + 2 * padding, input.exportSize.height() + 2 * padding);
    // The whole written frame scales by one factor, so the picture keeps its share of the canvas.
    layout.scale = previewSizePositive(input.exportSize) && previewSizePositive(input.container)
                       ? std::min(composite.width() / padded.width(), composite.height() / padded.height())
                       : 1;
    layout.scaledPadding = padding * layout.scale;
    const QSizeF frame(std::max(0.0, composite.width() - 2 * layout.scaledPadding),
                       std::max(0.0, composite.height() - 2 * layout.scaledPadding));
    layout.videoFrame = QRectF(layout.canvas.center() - QPointF(frame.width() / 2, frame.height() / 2), frame);
    const QRectF fitted = VideoEditorExportLayout::aspectFitRect(input.naturalSize, frame);
    layout.displayedVideo = fitted.translated(layout.videoFrame.topLeft());
    if (layout.hasBackground) {
        const double intensity = std::clamp(input.shadowIntensity, 0.0, 1.0);
        layout.cornerRadius = std::max(0.0, input.cornerRadius * layout.scale);
        layout.shadowRadius = intensity * 20 * layout.scale;
        layout.shadowOffsetY = intensity * 10 * layout.scale;
    }
    return layout;
}

bool shouldShowNeutralCanvasBackground(bool hasBackgroundStyle, QSizeF naturalSize, QSizeF exportSize)
{
    if (hasBackgroundStyle)
        return false;
    const QRectF fitted = VideoEditorExportLayout::aspectFitRect(naturalSize, exportSize);
    return std::abs(fitted.width() - exportSize.width()) > 0.5 || std::abs(fitted.height() - exportSize.height()) > 0.5;
}

std::optional<QString> zoomIndicatorText(double zoomLevel)
{
    if (!(zoomLevel > 1.01))
        return std::nullopt;
    return cFormattedNumber(zoomLevel, std::chars_format::fixed, 1) + u'x';
}

ZoomCompositorSettings previewCompositorSettings(const VideoEditorExportSnapshot& snapshot, const PreviewCanvasLayout& layout,
                                                 double pixelRatio)
{
    const double r = std::isfinite(pixelRatio) && pixelRatio > 0 ? pixelRatio : 1.0;
    ZoomCompositorSettings settings = exportCompositorSettings(snapshot, MediaTime::fromSeconds(1.0 / 30, 600));
    settings.zooms = snapshot.zoomSegments;
    settings.autoFocusPaths = snapshot.autoFocusPaths;
    settings.renderSize = layout.videoFrame.size() * r;
    settings.backgroundPadding = layout.scaledPadding * r;
    settings.cornerRadius = layout.cornerRadius * r;
    settings.shadowScale = layout.scale * r;
    return settings;
}
