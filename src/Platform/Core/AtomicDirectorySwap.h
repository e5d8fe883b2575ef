#pragma once

#include <QString>

#include <expected>
#include <functional>

struct DirectorySwapError {
    int code = 0;  // errno
    QString message;

    QString description() const { return message; }
    QString domain() const { return QStringLiteral("AtomicDirectorySwap"); }
};

// What the swap did: `target` now holds what `source` held; after an exchange, `source` holds
// what `target` held before (the caller removes it), after a move it is gone.
enum class DirectorySwapOutcome { moved, exchanged };

// renameat2(2) on two paths of the current directory's namespace; returns 0 or -1 with errno set.
using RenameAt2Function = std::function<int(const char* from, const char* to, unsigned int flags)>;

// Puts the folder `source` at `target` in one step when the file system can exchange the two
// (RENAME_EXCHANGE), so that a reader of `target` always sees a whole folder. Where the file
// system refuses the exchange (EINVAL, ENOSYS, EOPNOTSUPP), `target` is moved aside next to
// itself, `source` moved in and the old folder moved to `source`; a failed move-in moves the old
// folder back. When `target` does not exist, `source` is renamed to it. Both paths must lie on one
// file system. Any thread.
std::expected<DirectorySwapOutcome, DirectorySwapError> swapDirectoryIntoPlace(const QString& source, const QString& target);
// The same over a given renameat2 (tests make the exchange fail).
std::expected<DirectorySwapOutcome, DirectorySwapError> swapDirectoryIntoPlace(const QString& source, const QString& target,
                                                                              const RenameAt2Function& renameAt2);
