#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>
#include <system_error>

// A bookmark of one file: a few bytes that find the file again after it was renamed or moved on
// its file system. It records the file's identity (device and inode numbers, and its birth time
// where the file system keeps one) and its path when the bookmark was made.
//
// Resolving never mounts anything and never asks the user; it only reads directories. Any thread.
namespace FileBookmark {

// Where resolve() looks for a file that left its recorded path: breadth first below each root,
// at most `maxDepth` folders down and `maxDirectories` folders in all, only on the bookmarked
// file's own device, without following links or entering hidden folders.
struct SearchScope {
    QStringList roots;
    int maxDepth = 4;
    int maxDirectories = 2000;
};

// The bookmark of the file at `path` (links followed); the stat error when there is no such file.
std::expected<QByteArray, std::error_code> create(const QString& path);

// Whether the file at `path` is the bookmarked one (same identity), whatever its name. No search.
bool refersTo(const QByteArray& bookmark, const QString& path);

// The bookmarked file's path now: the recorded path while it still holds that file, else the
// first file of the recorded name with the same identity found in `scope`; none when neither
// holds it or the bookmark cannot be read.
std::optional<QString> resolve(const QByteArray& bookmark, const SearchScope& scope = {});

}  // namespace FileBookmark
