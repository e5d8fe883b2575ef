#include "Platform/Core/AtomicDirectorySwap.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>

using namespace Qt::StringLiterals;

namespace {

int systemRenameAt2(const char* from, const char* to, unsigned int flags)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
}

DirectorySwapError errorFor(int code, const QString& from, const QString& to)
{
    return {code, u"\u201c%1\u201d could not be moved to \u201c%2\u201d: %3"_s.arg(from, to,
                                                                                 QString::fromLocal8Bit(std::strerror(code)))};
}

bool refusesExchange(int code)
{
    return code == EINVAL || code == ENOSYS || code == EOPNOTSUPP;
}

} // namespace

std::expected<DirectorySwapOutcome, DirectorySwapError> swapDirectoryIntoPlace(const QString& source, const QString& target)
{
    return swapDirectoryIntoPlace(source, target, systemRenameAt2);
}

std::expected<DirectorySwapOutcome, DirectorySwapError> swapDirectoryIntoPlace(const QString& source, const QString& target,
                                                                              const RenameAt2Function& renameAt2)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    if (renameAt2(from.constData(), to.constData(), RENAME_EXCHANGE) == 0)
        return DirectorySwapOutcome::exchanged;
    const int exchangeError = errno;
    if (exchangeError == ENOENT && QFile::exists(source) && !QFile::exists(target)) {
        if (renameAt2(from.constData(), to.constData(), 0) == 0)
            return DirectorySwapOutcome::moved;
        return std::unexpected(errorFor(errno, source, target));
    }
    if (!refusesExchange(exchangeError))
        return std::unexpected(errorFor(exchangeError, source, target));

    // Three renames; only the moment between the first two has no folder at `target`.
    const QByteArray aside = QFile::encodeName(target + u".replaced."_s + QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (renameAt2(to.constData(), aside.constData(), 0) != 0) {
        const int code = errno;
        if (code != ENOENT)
            return std::unexpected(errorFor(code, target, QFile::decodeName(aside)));
        if (renameAt2(from.constData(), to.constData(), 0) == 0)
            return DirectorySwapOutcome::moved;
        return std::unexpected(errorFor(errno, source, target));
    }
    if (renameAt2(from.constData(), to.constData(), 0) != 0) {
        const int code = errno;
        renameAt2(aside.constData(), to.constData(), 0);
        return std::unexpected(errorFor(code, source, target));
    }
    // The new folder is in place; the old one goes where `source` was, or away here.
    if (renameAt2(aside.constData(), from.constData(), 0) != 0) {
        QDir(QFile::decodeName(aside)).removeRecursively();
        return DirectorySwapOutcome::moved;
    }
    return DirectorySwapOutcome::exchanged;
}
