#pragma once

#include "Platform/Media/GIFImageEncoder.h"
#include "Services/MediaAnalysis/GIFConversionError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

// Writes an animated, looping GIF89a file one frame at a time, holding only the frame it writes.
// Each frame is encoded alone as a one-image GIF (palette and LZW data by the encoder), lifted
// out of it and re-framed here with its delay, its place and a local colour table unless it uses
// the file's global one. Frames are drawn over the ones before (nothing is disposed). One thread
// at a time, except encode().
class StreamingGIFWriter {
public:
    using Encoder = std::function<std::expected<QByteArray, GIFImageEncodeError>(const QImage&)>;

    // The colour table and image data of the one image of an encoded GIF.
    struct EncodedFrame {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        int transparentIndex = -1;       // 0 … 255: pixels of this index leave the picture as it was
        bool isInterlaced = false;
        uint8_t colorTableSizeBits = 0;  // N: the table holds 2^(N+1) entries
        QByteArray colorTable;           // 3 bytes (red, green, blue) per entry
        QByteArray imageData;            // LZW minimum code size, data sub-blocks, zero terminator
        bool operator==(const EncodedFrame&) const = default;
    };

    // Replaces any file at `path` and writes the header (logical screen, loop extension).
    // `width`, `height` and `loopCount` (0: for ever) must lie within 0 … 65535: sizeOutOfRange
    // otherwise, before anything is touched. `globalColorTable` (3 bytes per entry, 2 … 256
    // entries, a power of two; empty: none) is written in the header, and frames whose table is the
    // same carry none of their own; another size gives sizeOutOfRange. destinationCreationFailed
    // when the file cannot be made; fileFailed when the header cannot be written.
    static std::expected<std::unique_ptr<StreamingGIFWriter>, GIFConversionError>
    open(const QString& path, int width, int height, int loopCount, Encoder encoder = encodeSingleImageGIF,
         const QByteArray& globalColorTable = {});

    // Closes the file; without finish() it has no trailer.
    ~StreamingGIFWriter();
    StreamingGIFWriter(const StreamingGIFWriter&) = delete;
    StreamingGIFWriter& operator=(const StreamingGIFWriter&) = delete;

    // One frame shown for `delayCentiseconds` (clamped to 0 … 65535), in one write. When the
    // encoder fails (destinationCreationFailed, finalizationFailed) nothing is written.
    std::expected<void, GIFConversionError> append(const QImage& image, int delayCentiseconds);
    // The same in two steps. encode() only runs the encoder and lifts the frame out; it may run on
    // several threads at once, also while the writer is used, when the encoder allows it
    // (encodeSingleImageGIF does). The frames are written in the order they are appended.
    std::expected<EncodedFrame, GIFConversionError> encode(const QImage& image) const;
    std::expected<void, GIFConversionError> append(const EncodedFrame& frame, int delayCentiseconds);
    // Writes the trailer and closes the file; once only, later calls do nothing.
    std::expected<void, GIFConversionError> finish();

    QString path() const { return m_file.fileName(); }

    // The frame's place and transparency are not read: left, top 0, no transparent index. None on
    // any mismatch; never reads outside `gif`.
    static std::optional<EncodedFrame> extractFrame(QByteArrayView gif);
    // The index after the zero-length sub-block that ends the chain starting at `from`.
    static std::optional<qsizetype> skipSubBlocks(QByteArrayView bytes, qsizetype from);

private:
    StreamingGIFWriter(const QString& path, Encoder encoder);
    std::expected<void, GIFConversionError> write(const QByteArray& bytes);

    QFile m_file;
    const Encoder m_encoder;
    QByteArray m_globalColorTable;
    bool m_isFinished = false;
};

// Appends the low byte of `value`, then the next one; no range check.
void appendLittleEndian16(QByteArray& bytes, int value);
