#include "Platform/Core/AtomicFileWriter.h"

#include "support/MountedFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& contents)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(contents), contents.size());
}

QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

using Write = std::function<std::expected<void, FileWriteError>(const QString& path, const QByteArray& contents)>;

std::expected<void, FileWriteError> writeWhole(const QString& path, const QByteArray& contents)
{
    return writeFileAtomically(path, contents);
}

// As an image writer or a copy does: many small writes into the device.
std::expected<void, FileWriteError> writeStreamed(const QString& path, const QByteArray& contents)
{
    AtomicFileWriter file(path);
    if (!file.open())
        return std::unexpected(*file.error());
    for (qsizetype at = 0; at < contents.size(); at += 1000)
        file.write(contents.mid(at, 1000));
    return file.commit();
}

}  // namespace

// Under and over the 16 KiB a buffered file device holds back, whole or streamed: on a full
// volume the old file stays byte for byte, no temporary file is left and the error says why;
// with room again the same write replaces the file.
TEST(AtomicFileWriter, AFullVolumeKeepsTheOldFileAndSaysWhy)
{
    const struct { const char* name; Write write; } writers[] = {{"whole", writeWhole}, {"streamed", writeStreamed}};
    for (const qsizetype size : {qsizetype(9807), qsizetype(40000)}) {
        for (const auto& writer : writers) {
            SCOPED_TRACE(std::string(writer.name) + " " + std::to_string(size));
            MountedFolder volume(u"512k"_s);
            const QString file = volume.path(u"picture.png"_s);
            const QByteArray old = noise(9748);
            put(file, old);
            DZ_REQUIRE_FULL_VOLUME(volume);
            const QByteArray payload = noise(size);

            const auto written = writer.write(file, payload);

            ASSERT_FALSE(written.has_value());
            EXPECT_EQ(written.error().code, ENOSPC);
            EXPECT_EQ(written.error().description(), u"no space left on the device"_s);
            EXPECT_EQ(contentsOf(file), old);
            EXPECT_EQ(volume.entries(), QStringList{u"picture.png"_s});

            volume.makeRoom();
            ASSERT_TRUE(writer.write(file, payload).has_value());
            EXPECT_EQ(contentsOf(file), payload);
            EXPECT_EQ(volume.entries(), QStringList{u"picture.png"_s});
        }
    }
}

// Written through a symbolic link, the link stays and its target is replaced, keeping the
// target's permissions.
TEST(AtomicFileWriter, ReplacesALinksTargetKeepingItsPermissions)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"config.toml"_s), link = dir.filePath(u"linked.toml"_s);
    put(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(target, link));

    ASSERT_TRUE(writeFileAtomically(link, "new").has_value());

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentsOf(target), "new");
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), (QStringList{u"config.toml"_s, u"linked.toml"_s}));
}

// A link in a folder that other users can write into may have been planted by one of them to
// make us write over a file of ours: it is not followed, the write fails and says why, and the
// file it points at stays as it was. The folders: shared like /tmp (the link another user's),
// writable by a group not ours, owned by another user.
TEST(AtomicFileWriter, ALinkInAFolderOthersCanWriteIsNotFollowed)
{
    QTemporaryDir mine;
    const QString victim = mine.filePath(u"notes.txt"_s);
    const struct {
        const char* name;
        mode_t mode;
        uid_t owner;
        gid_t group;
    } folders[] = {
        {"shared", 01777, 0, 0},
        {"a foreign group's", 0770, 0, 65534},
        {"another user's", 0755, 65534, 65534},
    };
    for (const auto& f : folders) {
        SCOPED_TRACE(f.name);
        put(victim, "the user's own");
        QTemporaryDir shared;
        const QString link = shared.filePath(u"pic_annotated.png"_s);
        ASSERT_TRUE(QFile::link(victim, link));
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65534, 65534), 0);
        ASSERT_EQ(::chown(QFile::encodeName(shared.path()).constData(), f.owner, f.group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), f.mode), 0);

        const auto written = writeFileAtomically(link, "a shared picture");

        ASSERT_FALSE(written.has_value());
        EXPECT_EQ(written.error().code, ELOOP);
        EXPECT_FALSE(written.error().description().isEmpty());
        EXPECT_EQ(contentsOf(victim), "the user's own");
        EXPECT_EQ(QDir(shared.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{u"pic_annotated.png"_s});
    }
    // Permissions asked for are the new file's.
    const QString own = mine.filePath(u"own.png"_s);
    ASSERT_TRUE(writeFileAtomically(own, "picture", QFileDevice::ReadOwner | QFileDevice::WriteOwner).has_value());
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// A file whose name takes the file system's whole limit is replaced too: the temporary name
// beside it is cut to fit.
TEST(AtomicFileWriter, ReplacesAFileWhoseNameTakesTheWholeLimit)
{
    QTemporaryDir dir;
    for (const QString& name : {QString(255, u'n'), QString(127, u'ö') + u'x'}) {
        ASSERT_EQ(QFile::encodeName(name).size(), 255);
        const QString file = dir.filePath(name);
        put(file, "old");
        for (const Write& write : {Write(writeWhole), Write(writeStreamed)}) {
            const auto written = write(file, "new");
            ASSERT_TRUE(written.has_value()) << written.error().description().toStdString();
            EXPECT_EQ(contentsOf(file), "new");
            put(file, "old");
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{name});
        QFile::remove(file);
    }
}

// A write that is cancelled or abandoned before commit() leaves the old file and nothing else.
TEST(AtomicFileWriter, AnUncommittedWriteLeavesTheOldFile)
{
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "abandoned");
        QTemporaryDir dir;
        const QString file = dir.filePath(u"session.json"_s);
        put(file, "old");
        {
            AtomicFileWriter writer(file);
            ASSERT_TRUE(writer.open());
            EXPECT_EQ(writer.write("new contents"), 12);
            if (cancel)
                writer.cancelWriting();
        }
        EXPECT_EQ(contentsOf(file), "old");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{u"session.json"_s});
    }
}
