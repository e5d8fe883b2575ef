#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstdint>

// A PNG of `width` x `height` pixels of the given bit depth and colour type whose one data chunk
// holds `zlibStream` (the zlib stream alone, as the chunk wants it).
inline QByteArray pngOfOneDataChunk(uint32_t width, uint32_t height, char bitDepth, char colourType, const QByteArray& zlibStream)
{
    const auto crc32 = [](const QByteArray& bytes) {
        uint32_t crc = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            crc ^= uint8_t(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xFFFFFFFFu;
    };
    const auto be32 = [](uint32_t value) {
        QByteArray out(4, '\0');
        qToBigEndian(value, out.data());
        return out;
    };
    const auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray typed = QByteArray(type) + data;
        return be32(uint32_t(data.size())) + typed + be32(crc32(typed));
    };
    QByteArray header = be32(width) + be32(height);
    header.append(bitDepth).append(colourType).append(char(0)).append(char(0)).append(char(0));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlibStream) + chunk("IEND", {});
}

// A valid PNG of a few dozen bytes whose header declares `width` x `height` RGBA pixels: its one
// data chunk holds a single empty row, so a reader that trusts the header allocates the full size.
inline QByteArray declaredSizePng(uint32_t width, uint32_t height)
{
    // qCompress prefixes the zlib stream with its length; the chunk holds the stream alone.
    return pngOfOneDataChunk(width, height, 8, 6, qCompress(QByteArray(1 + 16, '\0')).mid(4));
}
