#pragma once

#include "Platform/Media/GIFImageEncoder.h"
#include "Services/MediaAnalysis/GIFConversionError.h"
#include "Services/MediaAnalysis/StreamingGIFWriter.h"

#include <QFuture>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QThreadPool>

#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <vector>

// Writes the frames of one animation, in order, into a writer opened with the palette's colour
// table (colourTable): every frame is mapped to that one palette, and after the first only the
// rectangle that changed since the frame before is written, its unchanged pixels transparent. A
// pixel whose colour is the same as in the frame before keeps its index there, whatever the
// dithering of its neighbours gives, so a still background stays still; of such a frame only the
// squares of 16 pixels that hold a changed pixel are mapped, unless they are most of it. Frames
// are mapped and their rectangles compressed on a pool of threads while the caller makes the next
// ones; only a few are in flight at a time, and the file is the same byte for byte whatever the
// number of threads. One thread at a time.
class PalettedGIFFrameWriter {
public:
    using Remapper = std::function<std::expected<std::vector<uint8_t>, GIFImageEncodeError>(const GIFPalette&, const QImage&)>;

    // Frames are `size`, 32 bits a pixel. `encodeThreads` 0: the usable processors, at most
    // `maxEncodeThreads`. `remapper` runs on those threads, several at once. `isCancelled` (may
    // be empty) is read before each frame is written: a true answer fails with `cancelled`.
    PalettedGIFFrameWriter(StreamingGIFWriter& writer, QSize size, const GIFPalette& palette, Remapper remapper,
                           int encodeThreads, int maxEncodeThreads, std::function<bool()> isCancelled = {});
    // Waits for the encodes still running; what was not written stays unwritten.
    ~PalettedGIFFrameWriter();
    PalettedGIFFrameWriter(const PalettedGIFFrameWriter&) = delete;
    PalettedGIFFrameWriter& operator=(const PalettedGIFFrameWriter&) = delete;

    // Hands `image`, shown for `delayCentiseconds`, to the encoders once there is room for it,
    // then writes what is ready. After a failure nothing more is written.
    std::expected<void, GIFConversionError> append(QImage image, int delayCentiseconds);
    // Writes every frame still in flight, waiting for each (not the file's trailer).
    std::expected<void, GIFConversionError> flush();

    // The palette as a GIF colour table of 256 entries.
    static QByteArray colourTable(const GIFPalette& palette);

private:
    using Encoded = std::expected<std::vector<uint8_t>, GIFConversionError>;
    struct InFlight {
        QFuture<Encoded> encoded;  // the indices of the picture, or of its changed tiles
        QImage picture;            // the frame's pixels before remapping
        // Empty: the whole picture was remapped (or, for a frame after the first, nothing
        // changed: no indices). Else the tiles that changed, remapped one under the other.
        std::vector<QPoint> tiles;
        bool remapped = true;
        int delayCentiseconds = 0;
    };
    // The part of a frame written: its rectangle's indices, row after row.
    struct Block {
        int left = 0, top = 0, width = 0, height = 0;
        bool transparent = false;  // kTransparentIndex marks the pixels that show the frame before
        std::vector<uint8_t> indices;
    };
    struct Compressing {
        QFuture<std::expected<StreamingGIFWriter::EncodedFrame, GIFConversionError>> frame;
        int delayCentiseconds = 0;
    };

    bool cancelled() const { return m_isCancelled && m_isCancelled(); }
    static std::vector<QPoint> changedTiles(const QImage& before, const QImage& now);
    static QImage tileColumn(const QImage& image, const std::vector<QPoint>& tiles);
    std::expected<void, GIFConversionError> writeInFlight(size_t count);
    std::expected<void, GIFConversionError> appendCompressed(size_t count);
    std::expected<std::vector<uint8_t>, GIFConversionError> frameIndices(std::vector<uint8_t> encoded, const InFlight& frame) const;
    std::expected<Block, GIFConversionError> changedBlock(const std::vector<uint8_t>& indices) const;
    std::expected<StreamingGIFWriter::EncodedFrame, GIFConversionError> compressed(const Block& block) const;

    StreamingGIFWriter& m_writer;
    const QSize m_size;
    const GIFPalette& m_palette;
    const Remapper m_remapper;
    const std::function<bool()> m_isCancelled;
    std::deque<InFlight> m_inFlight;
    std::deque<Compressing> m_compressing;  // taken from m_inFlight, in order, not yet written
    size_t m_maxInFlight = 2;
    std::vector<uint8_t> m_previous;  // the indices of the frame written last
    QImage m_previousPicture;         // and its pixels
    QThreadPool m_pool;  // last: emptied and waited for first
};

// The failure a palette or an encode of a frame gives.
GIFConversionError gifEncodeError(GIFImageEncodeError error);
