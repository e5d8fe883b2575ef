#pragma once

#include <QString>
#include <QStringView>

// How long a file's name may be, and names cut to fit. A limit counts the bytes of the name as
// the file system stores it (QFile::encodeName: UTF-8), not characters.
//
// File system only; any thread.
namespace FileNameLimit {

// The name limit where no file system says one (NAME_MAX of Linux's own file systems).
inline constexpr int usualLimit = 255;

// The longest name, in bytes, of a new entry in `folder`, as its file system says (pathconf
// _PC_NAME_MAX), asked of the nearest folder above it that exists when it does not yet;
// usualLimit where none answers.
int bytesIn(const QString& folder);

// The bytes `text` takes in a file name.
qsizetype encodedSize(QStringView text);

// `head`, `stem` and `tail` in at most `limit` bytes: `head` and `tail` whole, `stem` cut after
// its last whole character (a letter with its marks, a whole emoji) that fits, with the blanks
// that the cut leaves at its end dropped. Unchanged when it fits; the stem is lost entirely
// when `head` and `tail` alone take the room.
QString fitted(QStringView head, QStringView stem, QStringView tail, int limit);

// `fitted` against the limit of `folder`, as a path in `folder`.
QString fittedPath(const QString& folder, QStringView head, QStringView stem, QStringView tail);

}  // namespace FileNameLimit
