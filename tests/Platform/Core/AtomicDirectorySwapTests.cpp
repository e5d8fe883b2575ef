#include "Platform/Core/AtomicDirectorySwap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>

using namespace Qt::StringLiterals;

namespace {

void makeFolder(const QString& folder, const QByteArray& marker)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + u"/marker"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(marker);
}

QByteArray markerOf(const QString& folder)
{
    QFile file(folder + u"/marker"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

int realRename(const char* from, const char* to, unsigned int flags)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
}

// A file system without RENAME_EXCHANGE; `failMoveIn` makes the move of the new folder fail too.
RenameAt2Function withoutExchange(QString failingSource = {})
{
    return [failingSource](const char* from, const char* to, unsigned int flags) {
        if (flags & RENAME_EXCHANGE) {
            errno = EINVAL;
            return -1;
        }
        if (!failingSource.isEmpty() && QFile::decodeName(from) == failingSource) {
            errno = EIO;
            return -1;
        }
        return realRename(from, to, flags);
    };
}

} // namespace

TEST(AtomicDirectorySwap, ExchangesOrMovesWithAndWithoutKernelSupport)
{
    for (const bool exchangeSupported : {true, false}) {
        SCOPED_TRACE(exchangeSupported ? "RENAME_EXCHANGE" : "fallback");
        const RenameAt2Function rename = exchangeSupported ? RenameAt2Function(realRename) : withoutExchange();
        QTemporaryDir root;
        const QString source = root.filePath(u".staged"_s);
        const QString target = root.filePath(u"session"_s);

        makeFolder(source, "first");
        const auto moved = swapDirectoryIntoPlace(source, target, rename);
        ASSERT_TRUE(moved) << moved.error().description();
        EXPECT_EQ(*moved, DirectorySwapOutcome::moved);
        EXPECT_EQ(markerOf(target), "first");
        EXPECT_FALSE(QFile::exists(source));

        makeFolder(source, "second");
        const auto swapped = swapDirectoryIntoPlace(source, target, rename);
        ASSERT_TRUE(swapped) << swapped.error().description();
        EXPECT_EQ(*swapped, DirectorySwapOutcome::exchanged);
        EXPECT_EQ(markerOf(target), "second");
        EXPECT_EQ(markerOf(source), "first");
        EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
    }
}

TEST(AtomicDirectorySwap, TheRealFileSystemSwapsInOneStep)
{
    // The temporary folder's file system supports the exchange on the kernels we build on; where it
    // does not, the fallback above is what runs.
    QTemporaryDir root;
    makeFolder(root.filePath(u"a"_s), "a");
    makeFolder(root.filePath(u"b"_s), "b");
    const auto swapped = swapDirectoryIntoPlace(root.filePath(u"a"_s), root.filePath(u"b"_s));
    ASSERT_TRUE(swapped) << swapped.error().description();
    EXPECT_EQ(markerOf(root.filePath(u"b"_s)), "a");
    EXPECT_EQ(markerOf(root.filePath(u"a"_s)), "b");
}

TEST(AtomicDirectorySwap, AFailedMoveInKeepsTheOldFolder)
{
    QTemporaryDir root;
    const QString source = root.filePath(u".staged"_s);
    const QString target = root.filePath(u"session"_s);
    makeFolder(source, "new");
    makeFolder(target, "old");
    const auto result = swapDirectoryIntoPlace(source, target, withoutExchange(source));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, EIO);
    EXPECT_FALSE(result.error().description().isEmpty());
    EXPECT_EQ(markerOf(target), "old");
    EXPECT_EQ(markerOf(source), "new");
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

TEST(AtomicDirectorySwap, AMissingSourceIsAnError)
{
    QTemporaryDir root;
    makeFolder(root.filePath(u"session"_s), "old");
    const auto result = swapDirectoryIntoPlace(root.filePath(u"missing"_s), root.filePath(u"session"_s));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, ENOENT);
    EXPECT_EQ(markerOf(root.filePath(u"session"_s)), "old");
}
