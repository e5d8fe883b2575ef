#pragma once

#include <QString>

// Path comparisons of the file-access code.
namespace FilePaths {

// Absolute, with "." and ".." components and doubled slashes removed; links untouched.
QString standardized(const QString& path);
// `standardized` with symbolic links resolved as far as the path exists; the rest appended.
QString resolvingSymlinks(const QString& path);
// Whether `path` lies below `folder` (not `folder` itself); both standardized already.
bool liesInside(const QString& path, const QString& folder);

} // namespace FilePaths
