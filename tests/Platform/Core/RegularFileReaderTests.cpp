#include "Platform/Core/RegularFileReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Only regular files within the cap are read; a pipe without a writer and a device are refused
// before a byte is read (this test would hang or run out of memory otherwise). The status check
// answers the same without opening anything.
TEST(RegularFileReader, ReadsOnlyRegularFilesWithinTheCap)
{
    using Kind = RegularFileReadError::Kind;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString small = write(u"small.bin"_s, "0123456789");
    const QString empty = write(u"empty.bin"_s, {});
    QFile sparse(dir.filePath(u"sparse.bin"_s));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(qint64(3) << 30));
    sparse.close();
    const QString fifo = dir.filePath(u"pipe"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zeroLink = dir.filePath(u"zero"_s);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, zeroLink));
    const QString dangling = dir.filePath(u"dangling"_s);
    ASSERT_TRUE(QFile::link(dir.filePath(u"nothing"_s), dangling));
    const QString smallLink = dir.filePath(u"small-link"_s);
    ASSERT_TRUE(QFile::link(small, smallLink));

    const struct {
        const char* what;
        QString path;
        qint64 cap;
        std::optional<QByteArray> bytes;
        Kind kind = Kind::unreadable;
        QString reasonPart = {};
    } cases[] = {
        {"a small file", small, 1024, QByteArray("0123456789")},
        {"exactly the cap", small, 10, QByteArray("0123456789")},
        {"an empty file", empty, 10, QByteArray()},
        {"a link to a file", smallLink, 1024, QByteArray("0123456789")},
        {"one byte over the cap", small, 9, std::nullopt, Kind::tooLarge, u"more than the"_s},
        {"3 GiB", sparse.fileName(), qint64(512) << 20, std::nullopt, Kind::tooLarge, u"GiB"_s},
        {"a pipe without a writer", fifo, 1024, std::nullopt, Kind::notRegularFile, u"not a regular file"_s},
        {"/dev/zero", u"/dev/zero"_s, 1024, std::nullopt, Kind::notRegularFile, u"not a regular file"_s},
        {"a link to /dev/zero", zeroLink, 1024, std::nullopt, Kind::notRegularFile, u"not a regular file"_s},
        {"a folder", dir.path(), 1024, std::nullopt, Kind::notRegularFile, u"not a regular file"_s},
        {"no file", dir.filePath(u"nothing"_s), 1024, std::nullopt, Kind::missing, u"does not exist"_s},
        {"a link to nothing", dangling, 1024, std::nullopt, Kind::missing, u"does not exist"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The status check alone refuses the same files for the same reasons.
        const auto checked = checkRegularFile(c.path, c.cap);
        EXPECT_EQ(checked.has_value(), c.bytes.has_value());
        if (!checked)
            EXPECT_EQ(checked.error().kind, c.kind);
        const auto read = readRegularFile(c.path, c.cap);
        ASSERT_EQ(read.has_value(), c.bytes.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.bytes);
            continue;
        }
        EXPECT_EQ(read.error().kind, c.kind);
        EXPECT_TRUE(read.error().description().contains(c.reasonPart)) << read.error().description().toStdString();
    }
}
