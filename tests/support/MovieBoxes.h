#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// The top-level box types of an MP4 or MOV file, in order.
inline QStringList movieTopLevelBoxes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    QStringList boxes;
    qsizetype at = 0;
    while (at + 8 <= data.size()) {
        const auto byte = [&](qsizetype i) { return quint64(uchar(data[at + i])); };
        quint64 size = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        boxes.append(QString::fromLatin1(data.mid(at + 4, 4)));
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
