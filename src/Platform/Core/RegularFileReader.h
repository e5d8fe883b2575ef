#pragma once

#include <QByteArray>
#include <QString>

#include <expected>

// Why a file from outside was not read.
struct RegularFileReadError {
    enum class Kind {
        missing,         // no file at the path (or a link to nothing)
        notRegularFile,  // a folder, a device, a pipe, a socket …
        tooLarge,        // more bytes than the cap
        unreadable,      // permission denied or a read error
    };
    Kind kind;
    qint64 size = 0;       // the file's size, for tooLarge
    qint64 maxBytes = 0;   // the cap, for tooLarge
    int systemError = 0;   // errno, for unreadable

    // The reason in a sentence for the user ("It is not a regular file."), without the file's name.
    QString description() const;
    // The same reason as a clause to follow a colon ("it is not a regular file.").
    QString clause() const;
};

// Reads a whole file that the program did not write itself: only a regular file (symbolic links
// followed) of at most `maxBytes` bytes. Opening never waits: a pipe or a device is refused
// before a byte is read, and a file that grows past the cap while it is read is refused too.
// Blocks on the disk while it reads: call it off the GUI thread for files of any size. Any thread.
std::expected<QByteArray, RegularFileReadError> readRegularFile(const QString& path, qint64 maxBytes);

// The checks of readRegularFile that the file's status answers, without opening it: a regular
// file (symbolic links followed) of at most `maxBytes` bytes. Whether it can be read shows only
// when it is read. One stat: any thread.
std::expected<void, RegularFileReadError> checkRegularFile(const QString& path, qint64 maxBytes);
