#pragma once

#include <QByteArray>
#include <QString>

#include <expected>

// Why a file from outside the program was not read.
struct BoundedFileReadError {
    enum class Kind { missing, notRegularFile, tooLarge, failed };
    Kind kind = Kind::failed;
    qint64 limit = 0;      // tooLarge: the cap in bytes
    QString systemText;    // missing, failed: the system's reason

    // English, lower-case start, ends with a full stop: "it is not a regular file."
    QString description() const;
    bool operator==(const BoundedFileReadError&) const = default;
};

// Reads a whole file that came from outside the program (a user's file, a chosen backup): only a
// regular file, a symbolic link followed, of at most `maxBytes`. The file is opened without
// waiting for a pipe's writer or a device, so a FIFO, a device, a socket or a folder in its place
// is refused at once and never read. Any thread; blocking only on the regular file's own read.
std::expected<QByteArray, BoundedFileReadError> readBoundedRegularFile(const QString& path, qint64 maxBytes);
