#pragma once

#include "Services/FileAccess/SandboxFileAccessing.h"

#include <QByteArray>
#include <QtEndian>

#include <map>
#include <optional>

// File access that grants every file.
struct OpenFileAccess final : SandboxFileAccessing {
    QString resolvedExportDirectoryURL() override { return {}; }
    ScopedAccess beginAccessingURL(const QString& path) override { return ScopedAccess(path, path, false, {}); }
};

// What the clipboard tests read of a TIFF: the first directory's tags, each with its first value
// (a rational as numerator / denominator).
struct TiffTags {
    std::map<quint16, double> values;
    std::optional<double> operator[](quint16 tag) const
    {
        const auto it = values.find(tag);
        return it == values.end() ? std::nullopt : std::optional<double>(it->second);
    }
};

// Reads a little-endian TIFF's first directory; none when the header is not TIFF's.
inline std::optional<TiffTags> readTiffTags(const QByteArray& tiff)
{
    if (tiff.size() < 8 || !tiff.startsWith("II") || qFromLittleEndian<quint16>(tiff.constData() + 2) != 42)
        return std::nullopt;
    const auto at16 = [&](qsizetype o) { return qFromLittleEndian<quint16>(tiff.constData() + o); };
    const auto at32 = [&](qsizetype o) { return qFromLittleEndian<quint32>(tiff.constData() + o); };
    const quint32 ifd = at32(4);
    if (ifd + 2 > quint32(tiff.size()))
        return std::nullopt;
    TiffTags tags;
    const quint16 count = at16(ifd);
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype e = ifd + 2 + i * 12;
        if (e + 12 > tiff.size())
            return std::nullopt;
        const quint16 tag = at16(e), type = at16(e + 2);
        const quint32 n = at32(e + 4);
        double value = 0;
        if (type == 3)
            value = n == 1 ? at16(e + 8) : at16(at32(e + 8));
        else if (type == 4)
            value = at32(e + 8);
        else if (type == 5)
            value = double(at32(at32(e + 8))) / double(at32(at32(e + 8) + 4));
        tags.values[tag] = value;
    }
    return tags;
}

enum TiffTag : quint16 { tiffWidth = 256, tiffHeight = 257, tiffXResolution = 282, tiffYResolution = 283, tiffResolutionUnit = 296, tiffStripOffsets = 273 };
