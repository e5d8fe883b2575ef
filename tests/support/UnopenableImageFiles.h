#pragma once

#include "support/DeclaredSizePng.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <cstdint>

#include <sys/stat.h>
#include <unistd.h>

// A complete, valid black PNG of `width` x `height` one-bit grey pixels: a few hundred kilobytes
// even when it decodes to gigabytes.
inline QByteArray wholeBlackPng(uint32_t width, uint32_t height)
{
    // Bit depth 1, grey; a data chunk of every row.
    const qsizetype rowBytes = 1 + qsizetype((width + 7) / 8);
    return pngOfOneDataChunk(width, height, 1, 0, qCompress(QByteArray(rowBytes * qsizetype(height), '\0'), 9).mid(4));
}

// One file the editor must refuse to open, and what it was before.
struct UnopenableImageFile {
    QString name;
    QString path;
    QString reasonPart;  // a part of the reason the refusal gives
    bool regular = true; // a regular file whose bytes must stay as they are
    QByteArray bytes;    // the regular file's bytes

    // Whether the file is still what it was: the same bytes, or the same kind of non-file.
    bool unchanged() const
    {
        const QFileInfo info(path);
        if (!regular)
            return !info.isFile();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
    }
};

// Writes into `folder` one file of each kind the editor cannot open: text named .png, a truncated
// PNG, random bytes named .jpg, a header claiming 65535 x 65535, valid PNGs of 30000 x 30000 and
// 16000 x 16000 (977 MiB decoded), a pipe, a link to /dev/zero, a folder and a name with no file.
inline QList<UnopenableImageFile> writeUnopenableImageFiles(const QString& folder)
{
    QList<UnopenableImageFile> files;
    const auto regular = [&](const QString& name, const QByteArray& bytes, const QString& reason) {
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        files.append({name, path, reason, true, bytes});
    };
    const QString notAPicture = QStringLiteral("not a picture in a format");
    const QString tooManyPixels = QStringLiteral("megapixels");
    const QString notAFile = QStringLiteral("not a regular file");
    regular(QStringLiteral("hello.png"), "hello\n", notAPicture);
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    regular(QStringLiteral("truncated.png"), png.left(60), notAPicture);
    QByteArray noise(4096, '\0');
    QRandomGenerator generator(55);
    for (char& byte : noise)
        byte = char(generator.bounded(256));
    regular(QStringLiteral("random.jpg"), noise, notAPicture);
    regular(QStringLiteral("claims-65535.png"), declaredSizePng(65535, 65535), tooManyPixels);
    regular(QStringLiteral("black-30000.png"), wholeBlackPng(30000, 30000), tooManyPixels);
    regular(QStringLiteral("black-16000.png"), wholeBlackPng(16000, 16000), tooManyPixels);

    const QString fifo = QDir(folder).filePath(QStringLiteral("pipe.png"));
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    files.append({QStringLiteral("pipe.png"), fifo, notAFile, false, {}});
    const QString zero = QDir(folder).filePath(QStringLiteral("zero.png"));
    QFile::link(QStringLiteral("/dev/zero"), zero);
    files.append({QStringLiteral("zero.png"), zero, notAFile, false, {}});
    const QString directory = QDir(folder).filePath(QStringLiteral("folder.png"));
    QDir().mkpath(directory);
    files.append({QStringLiteral("folder.png"), directory, notAFile, false, {}});
    files.append({QStringLiteral("missing.png"), QDir(folder).filePath(QStringLiteral("missing.png")),
                  QStringLiteral("does not exist"), false, {}});
    return files;
}
