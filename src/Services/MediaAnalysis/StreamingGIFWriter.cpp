#include "Services/MediaAnalysis/StreamingGIFWriter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

using Error = GIFConversionError;
using Code = GIFConversionError::Code;

namespace {

constexpr int kMax16 = 65535;

bool fits16(int value) { return value >= 0 && value <= kMax16; }

qsizetype colorTableBytes(uint8_t packed) { return 3 * (qsizetype(2) << (packed & 7)); }

}  // namespace

void appendLittleEndian16(QByteArray& bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
}

StreamingGIFWriter::StreamingGIFWriter(const QString& path, Encoder encoder) : m_file(path), m_encoder(std::move(encoder)) {}

StreamingGIFWriter::~StreamingGIFWriter() = default;  // QFile closes, ignoring errors

std::expected<std::unique_ptr<StreamingGIFWriter>, Error>
StreamingGIFWriter::open(const QString& path, int width, int height, int loopCount, Encoder encoder,
                         const QByteArray& globalColorTable)
{
    if (!fits16(width) || !fits16(height) || !fits16(loopCount))
        return std::unexpected(Error{Code::sizeOutOfRange, u"%1 x %2, loop %3"_s.arg(width).arg(height).arg(loopCount)});
    int tableBits = -1;  // N: the table holds 2^(N+1) entries
    for (int bits = 0; bits < 8; ++bits)
        if (globalColorTable.size() == colorTableBytes(uint8_t(bits)))
            tableBits = bits;
    if (!globalColorTable.isEmpty() && tableBits < 0)
        return std::unexpected(Error{Code::sizeOutOfRange, u"colour table of %1 bytes"_s.arg(globalColorTable.size())});
    std::unique_ptr<StreamingGIFWriter> writer(new StreamingGIFWriter(path, std::move(encoder)));
    writer->m_globalColorTable = globalColorTable;
    QFile::remove(path);
    if (!writer->m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return std::unexpected(Error{Code::destinationCreationFailed, writer->m_file.errorString()});

    QByteArray header;
    header.reserve(32);
    header.append("GIF89a");
    appendLittleEndian16(header, width);
    appendLittleEndian16(header, height);
    if (tableBits >= 0) {
        header.append(char(0xF0 | tableBits));  // global table, 8 bits per primary
        header.append("\x00\x00", 2);          // background 0, aspect ratio 0
        header.append(globalColorTable);
    } else {
        header.append("\x00\x00\x00", 3);  // no global colour table, background 0, aspect ratio 0
    }
    header.append("\x21\xFF\x0B", 3);
    header.append("NETSCAPE2.0");
    header.append("\x03\x01", 2);
    appendLittleEndian16(header, loopCount);
    header.append('\0');
    if (auto written = writer->write(header); !written)
        return std::unexpected(written.error());
    return writer;
}

std::expected<void, Error> StreamingGIFWriter::write(const QByteArray& bytes)
{
    if (m_file.write(bytes) != bytes.size())
        return std::unexpected(Error{Code::fileFailed, m_file.errorString()});
    return {};
}

std::expected<StreamingGIFWriter::EncodedFrame, Error> StreamingGIFWriter::encode(const QImage& image) const
{
    const auto encoded = m_encoder(image);
    if (!encoded)
        return std::unexpected(Error{encoded.error() == GIFImageEncodeError::encoderUnavailable ? Code::destinationCreationFailed
                                                                                                : Code::finalizationFailed});
    std::optional<EncodedFrame> frame = extractFrame(*encoded);
    if (!frame)
        return std::unexpected(Error{Code::finalizationFailed});
    return std::move(*frame);
}

std::expected<void, Error> StreamingGIFWriter::append(const QImage& image, int delayCentiseconds)
{
    const auto frame = encode(image);
    if (!frame)
        return std::unexpected(frame.error());
    return append(*frame, delayCentiseconds);
}

std::expected<void, Error> StreamingGIFWriter::append(const EncodedFrame& frame, int delayCentiseconds)
{
    const bool isTransparent = frame.transparentIndex >= 0 && frame.transparentIndex <= 255;
    const bool hasLocalTable = m_globalColorTable.isEmpty() || frame.colorTable != m_globalColorTable;
    QByteArray block;
    block.reserve(frame.colorTable.size() + frame.imageData.size() + 18);
    block.append("\x21\xF9\x04", 3);             // graphic control
    block.append(char(0x04 | (isTransparent ? 1 : 0)));  // do not dispose
    appendLittleEndian16(block, std::clamp(delayCentiseconds, 0, kMax16));
    block.append(char(isTransparent ? frame.transparentIndex : 0));
    block.append("\x00\x2C", 2);  // terminator, image descriptor
    appendLittleEndian16(block, std::clamp(frame.left, 0, kMax16));
    appendLittleEndian16(block, std::clamp(frame.top, 0, kMax16));
    appendLittleEndian16(block, frame.width);
    appendLittleEndian16(block, frame.height);
    block.append(char((hasLocalTable ? 0x80 | (frame.colorTableSizeBits & 7) : 0) | (frame.isInterlaced ? 0x40 : 0)));
    if (hasLocalTable)
        block.append(frame.colorTable);
    block.append(frame.imageData);
    return write(block);
}

std::expected<void, Error> StreamingGIFWriter::finish()
{
    if (m_isFinished)
        return {};
    m_isFinished = true;
    if (auto written = write(QByteArray(1, '\x3B')); !written)
        return written;
    m_file.close();  // records the system's close error, if any
    if (m_file.error() != QFileDevice::NoError)
        return std::unexpected(Error{Code::fileFailed, m_file.errorString()});
    return {};
}

std::optional<StreamingGIFWriter::EncodedFrame> StreamingGIFWriter::extractFrame(QByteArrayView gif)
{
    const auto byte = [&](qsizetype i) { return uint8_t(gif[i]); };
    if (gif.size() <= 13 || !gif.startsWith("GIF8"))
        return std::nullopt;
    std::optional<QByteArray> globalTable;
    uint8_t globalBits = 0;
    qsizetype i = 13;
    if (const uint8_t packed = byte(10); packed & 0x80) {
        const qsizetype size = colorTableBytes(packed);
        if (gif.size() <= 13 + size)
            return std::nullopt;
        globalTable = gif.sliced(13, size).toByteArray();
        globalBits = packed & 7;
        i = 13 + size;
    }
    while (i < gif.size()) {
        if (byte(i) == 0x21) {
            const std::optional<qsizetype> next = skipSubBlocks(gif, i + 2);
            if (!next || *next >= gif.size())
                return std::nullopt;
            i = *next;
        } else if (byte(i) == 0x2C) {
            if (gif.size() - i < 10)
                return std::nullopt;
            EncodedFrame frame;
            frame.width = byte(i + 5) | (byte(i + 6) << 8);
            frame.height = byte(i + 7) | (byte(i + 8) << 8);
            const uint8_t packed = byte(i + 9);
            qsizetype data = i + 10;
            if (packed & 0x80) {
                const qsizetype size = colorTableBytes(packed);
                if (gif.size() - data < size)
                    return std::nullopt;
                frame.colorTable = gif.sliced(data, size).toByteArray();
                frame.colorTableSizeBits = packed & 7;
                data += size;
            } else if (globalTable) {
                frame.colorTable = *globalTable;
                frame.colorTableSizeBits = globalBits;
            } else {
                return std::nullopt;
            }
            if (data >= gif.size())
                return std::nullopt;
            const std::optional<qsizetype> end = skipSubBlocks(gif, data + 1);
            if (!end)
                return std::nullopt;
            frame.imageData = gif.sliced(data, *end - data).toByteArray();
            frame.isInterlaced = packed & 0x40;
            return frame;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<qsizetype> StreamingGIFWriter::skipSubBlocks(QByteArrayView bytes, qsizetype from)
{
    qsizetype i = from;
    while (i >= 0 && i < bytes.size()) {
        const uint8_t length = uint8_t(bytes[i]);
        if (length == 0)
            return i + 1;
        i += qsizetype(length) + 1;
    }
    return std::nullopt;
}
