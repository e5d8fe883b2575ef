#pragma once

#include <QString>

#include <system_error>

// Copies of whole files that keep the file system's own error: a full disk is ENOSPC, a
// read-only one EROFS (the standard library's copy reports EIO for either).
//
// Blocks on the disk: call it off the GUI thread for files of any size. Any thread.
namespace FileCopy {

// Copies the open file `source` from its first byte into a new file at `to`, which must not
// exist yet, with the source's permission bits; the copy is synced before it counts. On failure
// the error of the first call that failed, with nothing left at `to`. `source` stays open and
// its offset unchanged.
std::error_code copyContents(int source, const QString& to);

// copyContents() of the regular file at `from` (symbolic links followed).
std::error_code copyFile(const QString& from, const QString& to);

}  // namespace FileCopy
