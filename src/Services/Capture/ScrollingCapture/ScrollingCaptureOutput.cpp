#include "Services/Capture/ScrollingCapture/ScrollingCaptureOutput.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>

namespace ScrollingStitch {

namespace {

struct SliceMapping {
    void* address;
    size_t bytes;
};

// A copy of the raster's rows in pages of its own, given back to the system as soon as the image
// goes: the heap would keep freed slices resident, doubling the memory while the output is built.
QImage copyOfRows(const RasterImage& raster, int startRow, int rows)
{
    const size_t bytes = size_t(rows) * size_t(raster.bytesPerRow);
    void* address = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return raster.image.copy(0, startRow, raster.width, rows);
    std::memcpy(address, raster.pixels() + qsizetype(startRow) * raster.bytesPerRow, bytes);
    return QImage(static_cast<uchar*>(address), raster.width, rows, raster.bytesPerRow, kRasterFormat,
                  [](void* info) {
                      auto* mapping = static_cast<SliceMapping*>(info);
                      munmap(mapping->address, mapping->bytes);
                      delete mapping;
                  },
                  new SliceMapping{address, bytes});
}

}  // namespace

void StitchedOutput::reset(int outputWidth, int previewPixelWidth)
{
    m_slices.clear();
    m_cachedMergedImage.reset();
    m_outputWidth = outputWidth;
    m_outputHeight = 0;
    m_previewPixelWidth = previewPixelWidth;
    m_previewRowRemainder = 0;
}

void StitchedOutput::insertSlice(const RasterImage& raster, int startRow, int rowCount, bool atTop)
{
    const QByteArrayView bytes = raster.rows(startRow, rowCount);
    const int rows = raster.bytesPerRow > 0 ? int(bytes.size() / raster.bytesPerRow) : 0;
    if (rows < 1)
        return;
    ContentSlice slice;
    slice.pixels = copyOfRows(raster, std::max(startRow, 0), rows);
    if (slice.pixels.isNull())
        return;
    slice.rowCount = rows;
    std::tie(slice.previewPixels, slice.previewRowCount) = makePreviewRows(slice.pixels, rows);
    if (atTop)
        m_slices.insert(m_slices.begin(), std::move(slice));
    else
        m_slices.push_back(std::move(slice));
    m_outputHeight += rows;
}

void StitchedOutput::bootstrap(const RasterImage& first, int headerHeight, int footerHeight)
{
    m_slices.clear();
    m_outputHeight = 0;
    m_previewRowRemainder = 0;
    m_cachedMergedImage.reset();
    insertSlice(first, headerHeight, std::max(first.height - headerHeight - footerHeight, 1), false);
}

std::pair<QImage, int> StitchedOutput::makePreviewRows(const QImage& rows, int rowCount)
{
    const int W = m_outputWidth;
    const int P = m_previewPixelWidth;
    if (W <= 0 || P <= 0)
        return {};
    const double exact = double(P) / double(W) * rowCount + m_previewRowRemainder;
    const int n = int(exact);
    m_previewRowRemainder = exact - n;
    if (n <= 0)
        return {};
    if (P == W && n == rowCount)
        return {rows, n};
    QImage scaled = rows.scaled(P, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.format() != kRasterFormat)
        scaled = scaled.convertToFormat(kRasterFormat);
    if (scaled.isNull() || scaled.width() != P || scaled.height() != n)
        return {};
    return {scaled, n};
}

std::optional<QImage> StitchedOutput::mergedImage()
{
    if (m_cachedMergedImage)
        return m_cachedMergedImage;
    if (m_outputWidth * 4 <= 0 || m_outputHeight <= 0)
        return std::nullopt;
    const auto withRows = std::count_if(m_slices.begin(), m_slices.end(), [](const auto& s) { return s.rowCount > 0; });
    const auto first = std::find_if(m_slices.begin(), m_slices.end(), [](const auto& s) { return s.rowCount > 0; });
    if (withRows == 1 && first->rowCount == m_outputHeight && first->pixels.width() == m_outputWidth) {
        m_cachedMergedImage = first->pixels;
        return m_cachedMergedImage;
    }
    QImage output(m_outputWidth, m_outputHeight, kRasterFormat);
    if (output.isNull())
        return std::nullopt;
    const qsizetype rowBytes = qsizetype(m_outputWidth) * 4;
    int row = 0;
    for (auto& slice : m_slices) {
        const int rows = std::min(slice.rowCount, m_outputHeight - row);
        for (int y = 0; y < rows; ++y)
            std::memcpy(output.scanLine(row + y), slice.pixels.constScanLine(y), rowBytes);
        row += rows;
        // Each slice's bytes go as soon as they are in the output, so the rows are held about once.
        slice.pixels = QImage();
    }
    if (row < m_outputHeight)
        std::memset(output.scanLine(row), 0, rowBytes * (m_outputHeight - row));
    // The output takes the slices' place; their preview rows stay as they were.
    std::vector<ContentSlice> previews = std::move(m_slices);
    m_slices.clear();
    m_slices.push_back(ContentSlice{output, m_outputHeight, {}, 0});
    for (auto& slice : previews)
        if (slice.previewRowCount > 0)
            m_slices.push_back(ContentSlice{{}, 0, std::move(slice.previewPixels), slice.previewRowCount});
    m_cachedMergedImage = output;
    return m_cachedMergedImage;
}

int StitchedOutput::previewHeight() const
{
    int rows = 0;
    for (const auto& slice : m_slices)
        rows += slice.previewRowCount;
    return rows;
}

std::optional<QImage> StitchedOutput::previewImage(int maxPixelHeight) const
{
    const int total = previewHeight();
    if (m_previewPixelWidth < 1 || total < 1)
        return std::nullopt;
    const int height = std::min(total, std::max(maxPixelHeight, 1));
    QImage preview(m_previewPixelWidth, height, kRasterFormat);
    if (preview.isNull())
        return std::nullopt;
    const qsizetype rowBytes = qsizetype(m_previewPixelWidth) * 4;
    int empty = height;
    for (auto slice = m_slices.rbegin(); slice != m_slices.rend() && empty > 0; ++slice) {
        const int taken = std::min(slice->previewRowCount, empty);
        for (int y = 0; y < taken; ++y)
            std::memcpy(preview.scanLine(empty - taken + y),
                        slice->previewPixels.constScanLine(slice->previewRowCount - taken + y), rowBytes);
        empty -= taken;
    }
    return preview;
}

}  // namespace ScrollingStitch
