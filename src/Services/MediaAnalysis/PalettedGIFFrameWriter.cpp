#include "Services/MediaAnalysis/PalettedGIFFrameWriter.h"

#include "Platform/Core/ProcessorBudget.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstring>
#include <utility>

using Error = GIFConversionError;
using Code = GIFConversionError::Code;

namespace {

// Pixels of the frames handed to the encoders and not yet written, together, at most (about
// 32 MB of pictures); at least two frames are in flight, at most two more than the threads.
constexpr qint64 kMaxPixelsInFlight = 8'000'000;

// Frames after the first are compared with the one before in squares of this side; only the squares
// with a pixel that changed are remapped, unless they cover more than half the frame.
constexpr int kTileSide = 16;

}  // namespace

GIFConversionError gifEncodeError(GIFImageEncodeError error)
{
    return Error{error == GIFImageEncodeError::encoderUnavailable ? Code::destinationCreationFailed : Code::finalizationFailed};
}

QByteArray PalettedGIFFrameWriter::colourTable(const GIFPalette& palette)
{
    QByteArray table(3 * 256, '\0');
    for (size_t i = 0; i < palette.colours.size(); ++i) {
        table[qsizetype(3 * i)] = char(palette.colours[i] >> 16);
        table[qsizetype(3 * i + 1)] = char(palette.colours[i] >> 8);
        table[qsizetype(3 * i + 2)] = char(palette.colours[i]);
    }
    return table;
}

PalettedGIFFrameWriter::PalettedGIFFrameWriter(StreamingGIFWriter& writer, QSize size, const GIFPalette& palette, Remapper remapper,
                                               int encodeThreads, int maxEncodeThreads, std::function<bool()> isCancelled)
    : m_writer(writer), m_size(size), m_palette(palette), m_remapper(std::move(remapper)), m_isCancelled(std::move(isCancelled))
{
    const int threads = encodeThreads > 0 ? encodeThreads : std::clamp(usableProcessorCount(), 1, maxEncodeThreads);
    m_pool.setMaxThreadCount(threads);
    const qint64 pixels = std::max<qint64>(1, qint64(size.width()) * size.height());
    m_maxInFlight = size_t(std::clamp<qint64>(kMaxPixelsInFlight / pixels, 2, threads + 2));
}

PalettedGIFFrameWriter::~PalettedGIFFrameWriter()
{
    m_pool.clear();
    m_pool.waitForDone();
}

std::expected<void, GIFConversionError> PalettedGIFFrameWriter::flush()
{
    if (auto written = writeInFlight(m_inFlight.size()); !written)
        return written;
    return appendCompressed(m_compressing.size());
}

// Of a frame after the first only the tiles with a pixel that differs from the frame handed before
// are remapped, as one column of tiles, unless they are most of the frame; a frame the same as
// the one before is not remapped at all.
std::expected<void, GIFConversionError> PalettedGIFFrameWriter::append(QImage image, int delayCentiseconds)
{
    if (m_inFlight.size() >= m_maxInFlight)
        if (auto written = writeInFlight(m_inFlight.size() - m_maxInFlight + 1); !written)
            return written;
    InFlight frame{{}, image, {}, true, delayCentiseconds};
    // The frame handed last: the newest in flight, else the one written last.
    const QImage& before = m_inFlight.empty() ? m_previousPicture : m_inFlight.back().picture;
    const bool comparable = !before.isNull() && before.size() == image.size() && before.format() == image.format()
                            && image.depth() == 32;
    if (comparable) {
        frame.tiles = changedTiles(before, image);
        frame.remapped = !frame.tiles.empty();
        if (qint64(frame.tiles.size()) * kTileSide * kTileSide * 2 > qint64(image.width()) * image.height())
            frame.tiles.clear();
    }
    if (!frame.remapped) {
        frame.encoded = QtFuture::makeReadyFuture(Encoded(std::vector<uint8_t>()));
    } else {
        QImage part = frame.tiles.empty() ? image : tileColumn(image, frame.tiles);
        if (part.isNull())
            return std::unexpected(Error{Code::destinationCreationFailed});
        frame.encoded = QtConcurrent::run(&m_pool, [this, part = std::move(part)]() -> Encoded {
            keepGIFEncodingOnThisThread();
            auto indices = m_remapper(m_palette, part);
            if (!indices)
                return std::unexpected(gifEncodeError(indices.error()));
            return std::move(*indices);
        });
    }
    m_inFlight.push_back(std::move(frame));
    return writeInFlight(0);
}

// The top left corners of the tiles of `now` with a pixel that differs from `before` (both
// 32 bits a pixel, of one size), row after row.
std::vector<QPoint> PalettedGIFFrameWriter::changedTiles(const QImage& before, const QImage& now)
{
    std::vector<QPoint> tiles;
    const int width = now.width();
    const int height = now.height();
    for (int top = 0; top < height; top += kTileSide) {
        const int rows = std::min(kTileSide, height - top);
        for (int left = 0; left < width; left += kTileSide) {
            const size_t bytes = size_t(std::min(kTileSide, width - left)) * 4;
            for (int y = top; y < top + rows; ++y)
                if (std::memcmp(before.constScanLine(y) + size_t(left) * 4, now.constScanLine(y) + size_t(left) * 4,
                                bytes)
                    != 0) {
                    tiles.emplace_back(left, top);
                    break;
                }
        }
    }
    return tiles;
}

// The `tiles` of `image` one under the other, kTileSide pixels wide; a tile cut by the
// picture's edge is filled out with its last column and row.
QImage PalettedGIFFrameWriter::tileColumn(const QImage& image, const std::vector<QPoint>& tiles)
{
    QImage column(kTileSide, kTileSide * int(tiles.size()), image.format());
    if (column.isNull())
        return column;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const QPoint tile = tiles[i];
        const int columns = std::min(kTileSide, image.width() - tile.x());
        const int rows = std::min(kTileSide, image.height() - tile.y());
        for (int y = 0; y < kTileSide; ++y) {
            const auto* from = reinterpret_cast<const uint32_t*>(image.constScanLine(tile.y() + std::min(y, rows - 1)))
                               + tile.x();
            auto* to = reinterpret_cast<uint32_t*>(column.scanLine(int(i) * kTileSide + y));
            std::memcpy(to, from, size_t(columns) * 4);
            std::fill(to + columns, to + kTileSide, from[columns - 1]);
        }
    }
    return column;
}

// Takes the frames in flight on in order: the first `count` of them, waiting for each one's
// encoding, then those after them that are already encoded. Each one's changed rectangle is
// found here, against the frame before, and compressed by the encoders; the frames compressed
// are written in order.
std::expected<void, GIFConversionError> PalettedGIFFrameWriter::writeInFlight(size_t count)
{
    while (!m_inFlight.empty() && (count > 0 || m_inFlight.front().encoded.isFinished())) {
        if (cancelled())
            return std::unexpected(Error{Code::cancelled});
        const InFlight frame = std::move(m_inFlight.front());
        m_inFlight.pop_front();
        count = count > 0 ? count - 1 : 0;
        Encoded encoded = frame.encoded.result();  // waits for it
        if (!encoded)
            return std::unexpected(encoded.error());
        auto indices = frameIndices(std::move(*encoded), frame);
        if (!indices)
            return std::unexpected(indices.error());
        auto block = changedBlock(*indices);
        if (!block)
            return std::unexpected(block.error());
        if (m_compressing.size() >= m_maxInFlight)
            if (auto written = appendCompressed(1); !written)
                return written;
        m_compressing.push_back({QtConcurrent::run(&m_pool, [this, block = std::move(*block)] { return compressed(block); }),
                                 frame.delayCentiseconds});
        m_previous = std::move(*indices);
        m_previousPicture = frame.picture;
    }
    return appendCompressed(0);
}

// Writes the compressed frames in order: the first `count` of them, waiting for each, then
// those after them that are done.
std::expected<void, GIFConversionError> PalettedGIFFrameWriter::appendCompressed(size_t count)
{
    while (!m_compressing.empty() && (count > 0 || m_compressing.front().frame.isFinished())) {
        const Compressing next = std::move(m_compressing.front());
        m_compressing.pop_front();
        count = count > 0 ? count - 1 : 0;
        const auto frame = next.frame.result();  // waits for it
        if (!frame)
            return std::unexpected(frame.error());
        if (auto appended = m_writer.append(*frame, next.delayCentiseconds); !appended)
            return appended;
    }
    return {};
}

// The indices of the whole of `frame` from those its encoder gave. The pixels that are the same
// as in the frame before keep the index they had there: dithering spreads each pixel's error
// over its neighbours, so a few pixels that change would otherwise change the indices of many
// that do not, all over the frame.
std::expected<std::vector<uint8_t>, GIFConversionError> PalettedGIFFrameWriter::frameIndices(std::vector<uint8_t> encoded, const InFlight& frame) const
{
    const QImage& picture = frame.picture;
    const size_t width = size_t(picture.width());
    const size_t pixels = width * size_t(picture.height());
    if (m_previous.empty())
        return encoded;
    if (m_previous.size() != pixels || m_previousPicture.size() != picture.size()
        || m_previousPicture.format() != picture.format() || picture.depth() != 32)
        return std::unexpected(Error{Code::finalizationFailed});
    if (!frame.remapped)
        return m_previous;
    const auto keepUnchanged = [&](int x, int y, int columns, uint8_t* indices, const uint8_t* remapped) {
        const auto* now = reinterpret_cast<const uint32_t*>(picture.constScanLine(y)) + x;
        const auto* before = reinterpret_cast<const uint32_t*>(m_previousPicture.constScanLine(y)) + x;
        const uint8_t* previous = m_previous.data() + size_t(y) * width + size_t(x);
        for (int i = 0; i < columns; ++i)
            indices[i] = now[i] == before[i] ? previous[i] : remapped[i];
    };
    if (frame.tiles.empty()) {
        if (encoded.size() != pixels)
            return std::unexpected(Error{Code::finalizationFailed});
        for (int y = 0; y < picture.height(); ++y) {
            uint8_t* row = encoded.data() + size_t(y) * width;
            keepUnchanged(0, y, picture.width(), row, row);
        }
        return encoded;
    }
    if (encoded.size() != frame.tiles.size() * size_t(kTileSide * kTileSide))
        return std::unexpected(Error{Code::finalizationFailed});
    std::vector<uint8_t> indices = m_previous;
    for (size_t i = 0; i < frame.tiles.size(); ++i) {
        const QPoint tile = frame.tiles[i];
        const int columns = std::min(kTileSide, picture.width() - tile.x());
        const int rows = std::min(kTileSide, picture.height() - tile.y());
        for (int y = 0; y < rows; ++y)
            keepUnchanged(tile.x(), tile.y() + y, columns,
                          indices.data() + size_t(tile.y() + y) * width + size_t(tile.x()),
                          encoded.data() + (i * kTileSide + size_t(y)) * kTileSide);
    }
    return indices;
}

// `indices` as a frame drawn over the one before: the bounding rectangle of the pixels whose
// index changed, the others in it transparent; one transparent pixel when nothing changed.
std::expected<PalettedGIFFrameWriter::Block, GIFConversionError> PalettedGIFFrameWriter::changedBlock(const std::vector<uint8_t>& indices) const
{
    const int width = m_size.width();
    const int height = m_size.height();
    if (indices.size() != size_t(width) * size_t(height))
        return std::unexpected(Error{Code::finalizationFailed});
    const auto at = [width](const std::vector<uint8_t>& v, int x, int y) { return v[size_t(y) * size_t(width) + size_t(x)]; };
    int left = 0, top = 0, right = width, bottom = height;  // [left, right) x [top, bottom)
    const bool isFirst = m_previous.empty();
    if (!isFirst) {
        left = width, top = height, right = 0, bottom = 0;
        for (int y = 0; y < height; ++y) {
            const uint8_t* now = indices.data() + size_t(y) * size_t(width);
            const uint8_t* before = m_previous.data() + size_t(y) * size_t(width);
            int first = 0;
            while (first < width && now[first] == before[first])
                ++first;
            if (first == width)
                continue;
            int last = width - 1;
            while (now[last] == before[last])
                --last;
            left = std::min(left, first);
            right = std::max(right, last + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
        if (right <= left)
            left = 0, top = 0, right = 1, bottom = 1;
    }
    Block block{left, top, right - left, bottom - top, !isFirst, {}};
    block.indices.resize(size_t(block.width) * size_t(block.height));
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x) {
            const uint8_t now = at(indices, left + x, top + y);
            block.indices[size_t(y) * size_t(block.width) + size_t(x)] =
                !isFirst && now == at(m_previous, left + x, top + y) ? GIFPalette::kTransparentIndex : now;
        }
    return block;
}

// The block's LZW data as a frame of the file; any thread.
std::expected<StreamingGIFWriter::EncodedFrame, GIFConversionError> PalettedGIFFrameWriter::compressed(const Block& block) const
{
    const auto gif = encodeIndexedGIF(block.indices.data(), block.width, block.height, block.width, m_palette);
    if (!gif)
        return std::unexpected(gifEncodeError(gif.error()));
    std::optional<StreamingGIFWriter::EncodedFrame> frame = StreamingGIFWriter::extractFrame(*gif);
    if (!frame)
        return std::unexpected(Error{Code::finalizationFailed});
    frame->left = block.left;
    frame->top = block.top;
    if (block.transparent)
        frame->transparentIndex = GIFPalette::kTransparentIndex;
    return std::move(*frame);
}
