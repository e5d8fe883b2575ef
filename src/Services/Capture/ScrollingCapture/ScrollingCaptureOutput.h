#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureRaster.h"

#include <QImage>

#include <optional>
#include <utility>
#include <vector>

// The stitched output as slices of rows, one per accepted frame, each kept at full resolution and
// scaled to the preview width when added. The full image is assembled only when asked for; the
// preview shows the newest rows. Single-threaded: the stitcher's thread.
namespace ScrollingStitch {

struct ContentSlice {
    QImage pixels;  // rowCount rows of the output width, kRasterFormat
    int rowCount = 0;
    QImage previewPixels;  // previewRowCount rows of the preview width; null when 0
    int previewRowCount = 0;
};

class StitchedOutput {
public:
    // Empties the output for frames of outputWidth pixels and a preview of previewPixelWidth.
    void reset(int outputWidth, int previewPixelWidth);

    // Adds the raster's rows [startRow, +rowCount), clipped to it, as one slice at the top or the
    // bottom; nothing when no whole row is left.
    void insertSlice(const RasterImage& raster, int startRow, int rowCount, bool atTop);
    // Replaces the output by the first frame's rows between header and footer (at least one row).
    void bootstrap(const RasterImage& first, int headerHeight, int footerHeight);
    // The preview rows for `rowCount` full rows, carrying the fractional row to the next slice.
    std::pair<QImage, int> makePreviewRows(const QImage& rows, int rowCount);

    // The whole output, cached until rows are added. Assembled straight into the returned image;
    // its slices are then given up, the image itself standing in for them.
    std::optional<QImage> mergedImage();
    void setCachedImage(QImage image) { m_cachedMergedImage = std::move(image); }
    void dropCachedImage() { m_cachedMergedImage.reset(); }
    const std::optional<QImage>& cachedImage() const { return m_cachedMergedImage; }

    // The newest preview rows, at most max(maxPixelHeight, 1); none without preview rows.
    std::optional<QImage> previewImage(int maxPixelHeight) const;

    int outputWidth() const { return m_outputWidth; }
    int outputHeight() const { return m_outputHeight; }
    int previewPixelWidth() const { return m_previewPixelWidth; }
    int previewHeight() const;
    double previewRowRemainder() const { return m_previewRowRemainder; }
    const std::vector<ContentSlice>& slices() const { return m_slices; }

private:
    std::vector<ContentSlice> m_slices;  // top to bottom
    std::optional<QImage> m_cachedMergedImage;
    int m_outputWidth = 0;
    int m_outputHeight = 0;
    int m_previewPixelWidth = 0;
    double m_previewRowRemainder = 0;
};

}  // namespace ScrollingStitch
