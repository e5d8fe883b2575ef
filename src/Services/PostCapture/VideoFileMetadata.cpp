#include "Services/PostCapture/VideoFileMetadata.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

constexpr quint32 fourcc(const char (&s)[5])
{
    return quint32(uchar(s[0])) << 24 | quint32(uchar(s[1])) << 16 | quint32(uchar(s[2])) << 8 | quint32(uchar(s[3]));
}

// A box of an ISO base media file inside `data`: its type and the range of its payload.
struct Box {
    quint32 type = 0;
    qsizetype start = 0;
    qsizetype end = 0;
};

// The boxes directly inside data[from, to), in order; stops at the first malformed one.
QList<Box> children(const QByteArray& data, qsizetype from, qsizetype to)
{
    QList<Box> out;
    qsizetype pos = from;
    while (pos + 8 <= to) {
        quint64 size = qFromBigEndian<quint32>(data.constData() + pos);
        const quint32 type = qFromBigEndian<quint32>(data.constData() + pos + 4);
        qsizetype header = 8;
        if (size == 1) {
            if (pos + 16 > to)
                break;
            size = qFromBigEndian<quint64>(data.constData() + pos + 8);
            header = 16;
        } else if (size == 0) {
            size = quint64(to - pos);
        }
        if (size < quint64(header) || size > quint64(to - pos))
            break;
        out.append({type, pos + header, pos + qsizetype(size)});
        pos += qsizetype(size);
    }
    return out;
}

std::optional<Box> child(const QByteArray& data, const Box& parent, quint32 type)
{
    for (const Box& box : children(data, parent.start, parent.end))
        if (box.type == type)
            return box;
    return std::nullopt;
}

// The top-level "moov" box of the file, read whole; the media data around it is skipped.
std::optional<QByteArray> readMovieBox(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 fileSize = file.size();
    qint64 pos = 0;
    while (pos + 8 <= fileSize) {
        if (!file.seek(pos))
            return std::nullopt;
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            return std::nullopt;
        quint64 size = qFromBigEndian<quint32>(head.constData());
        const quint32 type = qFromBigEndian<quint32>(head.constData() + 4);
        qint64 header = 8;
        if (size == 1) {
            if (head.size() < 16)
                return std::nullopt;
            size = qFromBigEndian<quint64>(head.constData() + 8);
            header = 16;
        } else if (size == 0) {
            size = quint64(fileSize - pos);
        }
        if (size < quint64(header) || size > quint64(fileSize - pos))
            return std::nullopt;
        if (type == fourcc("moov")) {
            constexpr qint64 kLimit = 256 * 1024 * 1024;
            if (qint64(size) > kLimit || !file.seek(pos + header))
                return std::nullopt;
            QByteArray movie = file.read(qint64(size) - header);
            if (movie.size() != qint64(size) - header)
                return std::nullopt;
            return movie;
        }
        pos += qint64(size);
    }
    return std::nullopt;
}

std::optional<double> movieDuration(const QByteArray& movie, const Box& mvhd)
{
    const char* p = movie.constData() + mvhd.start;
    const qsizetype length = mvhd.end - mvhd.start;
    if (length < 4)
        return std::nullopt;
    const bool v1 = p[0] == 1;
    if (length < (v1 ? 32 : 20))
        return std::nullopt;
    const quint32 timescale = qFromBigEndian<quint32>(p + (v1 ? 20 : 12));
    const quint64 duration = v1 ? qFromBigEndian<quint64>(p + 24) : qFromBigEndian<quint32>(p + 16);
    const bool indefinite = v1 ? duration == std::numeric_limits<quint64>::max() : duration == 0xFFFFFFFFu;
    if (timescale == 0 || indefinite)
        return std::nullopt;
    const double seconds = double(duration) / double(timescale);
    if (!std::isfinite(seconds) || seconds <= 0)
        return std::nullopt;
    return seconds;
}

} // namespace

VideoFileMetadata VideoFileMetadata::read(const QString& path)
{
    VideoFileMetadata out;
    const auto movie = readMovieBox(path);
    if (!movie)
        return out;
    const Box root{fourcc("moov"), 0, movie->size()};
    if (const auto mvhd = child(*movie, root, fourcc("mvhd")))
        out.duration = movieDuration(*movie, *mvhd);
    for (const Box& trak : children(*movie, root.start, root.end)) {
        if (trak.type != fourcc("trak"))
            continue;
        const auto mdia = child(*movie, trak, fourcc("mdia"));
        const auto hdlr = mdia ? child(*movie, *mdia, fourcc("hdlr")) : std::nullopt;
        if (!hdlr || hdlr->end - hdlr->start < 12
            || qFromBigEndian<quint32>(movie->constData() + hdlr->start + 8) != fourcc("vide"))
            continue;
        // The first video track decides, also when its size cannot be read (then 0 by 0).
        out.width = 0;
        out.height = 0;
        const auto minf = child(*movie, *mdia, fourcc("minf"));
        const auto stbl = minf ? child(*movie, *minf, fourcc("stbl")) : std::nullopt;
        const auto stsd = stbl ? child(*movie, *stbl, fourcc("stsd")) : std::nullopt;
        // stsd: version and flags, entry count, then the first visual sample entry, whose width
        // and height follow 24 bytes of fields after its 8-byte header.
        if (stsd && stsd->end - stsd->start >= 8 + 36) {
            const char* entry = movie->constData() + stsd->start + 8;
            out.width = qFromBigEndian<quint16>(entry + 32);
            out.height = qFromBigEndian<quint16>(entry + 34);
        }
        break;
    }
    return out;
}
