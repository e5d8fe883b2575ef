#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

// A top-level box of an MP4 or MOV file: its type and where it starts.
struct MovieTopLevelBox {
    QString type;
    qsizetype offset = 0;
};

// The top-level boxes of an MP4 or MOV file's bytes, in order.
inline QList<MovieTopLevelBox> movieTopLevelBoxList(const QByteArray& data)
{
    QList<MovieTopLevelBox> boxes;
    qsizetype at = 0;
    while (at + 8 <= data.size()) {
        const auto byte = [&](qsizetype i) { return quint64(uchar(data[at + i])); };
        quint64 size = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        boxes.append({QString::fromLatin1(data.mid(at + 4, 4)), at});
        if (size == 1 && at + 16 <= data.size()) {
            size = 0;
            for (int i = 8; i < 16; ++i)
                size = size << 8 | byte(i);
        }
        if (size < 8)
            break;
        at += qsizetype(size);
    }
    return boxes;
}

// The top-level box types of an MP4 or MOV file, in order.
inline QStringList movieTopLevelBoxes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList types;
    for (const MovieTopLevelBox& box : movieTopLevelBoxList(file.readAll()))
        types.append(box.type);
    return types;
}

// Sets the time scale of the movie header ("mvhd", the first box in "moov") of an MP4 or MOV file
// to 0, as some writers leave it; false when the file has no such header.
inline bool zeroMovieHeaderTimescale(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray data = file.readAll();
    for (const MovieTopLevelBox& box : movieTopLevelBoxList(data)) {
        if (box.type != u"moov")
            continue;
        const qsizetype mvhd = box.offset + 8;
        if (data.mid(mvhd + 4, 4) != "mvhd")
            return false;
        // Size and type, version and flags, two times of 4 bytes (8 in version 1), the time scale.
        const qsizetype timescale = mvhd + 12 + (data[mvhd + 8] == 1 ? 16 : 8);
        data.replace(timescale, 4, QByteArray(4, '\0'));
        return file.seek(0) && file.write(data) == data.size();
    }
    return false;
}
