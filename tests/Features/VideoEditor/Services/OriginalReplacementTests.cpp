#include "Features/VideoEditor/Services/OriginalReplacement.h"

#include "Services/Recording/RecordingMetadataStore.h"

#include "support/CountingFileAccess.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Step = OriginalReplacementError::Step;

// The real calls, with one rename made to fail as the file system would.
struct FaultyFileSystem : PosixReplacementFileSystem {
    // Fails the rename whose source ends with `failFrom` and destination with `failTo`.
    QString failFrom;
    QString failTo;
    int failWith = 0;

    std::error_code rename(const QString& from, const QString& to) override
    {
        if (failWith != 0 && from.endsWith(failFrom) && to.endsWith(failTo))
            return {failWith, std::generic_category()};
        return PosixReplacementFileSystem::rename(from, to);
    }

    // Fails every removal.
    int failRemoveWith = 0;

    std::error_code remove(const QString& path) override
    {
        if (failRemoveWith != 0)
            return {failRemoveWith, std::generic_category()};
        return PosixReplacementFileSystem::remove(path);
    }
};

class OriginalReplacementTest : public testing::Test {
protected:
    QString folder() const { return m_dir.path(); }
    QString original() const { return m_dir.filePath(u"Clip.MOV"_s); }
    QString backup() const { return m_dir.filePath(u".Clip.MOV.backup"_s); }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Every name in the folder, hidden ones included.
    QStringList names() const
    {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::unique_ptr<OriginalReplacement> begin()
    {
        return std::make_unique<OriginalReplacement>(
            OriginalReplacement::Dependencies {access, log, store, files}, original(), u"mov");
    }
    QString logged() { return log.lines().join(u'\n'); }

    QTemporaryDir m_dir;
    QTemporaryDir m_support;
    CountingFileAccess access;
    TestLogger log;
    RecordingMetadataStore store {{.applicationSupport = m_support.filePath(u"support"_s), .searchRoots = {}}};
    FaultyFileSystem files;
};

} // namespace

TEST(OriginalReplacementPaths, HiddenSiblingsOfTheOriginal)
{
    const auto paths = originalReplacementPaths(u"/videos/Clip.MOV"_s, u"MOV");
    EXPECT_EQ(paths.target, u"/videos/Clip.MOV"_s);
    EXPECT_EQ(paths.backup, u"/videos/.Clip.MOV.backup"_s);
    const QFileInfo temporary(paths.temporary);
    EXPECT_EQ(temporary.absolutePath(), u"/videos"_s);
    EXPECT_TRUE(temporary.fileName().startsWith(u'.')) << temporary.fileName().toStdString();
    EXPECT_EQ(temporary.suffix(), u"mov"_s);

    EXPECT_EQ(originalReplacementPaths(u"/videos/Demo.mov"_s, u"mov").backup, u"/videos/.Demo.mov.backup"_s);
    EXPECT_NE(originalReplacementPaths(u"/videos/Demo.mov"_s, u"mov").temporary,
              originalReplacementPaths(u"/videos/Demo.mov"_s, u"mov").temporary);
    EXPECT_EQ(QFileInfo(originalReplacementPaths(u"/videos/Demo"_s, u"").temporary).fileName().count(u'.'), 1)
        << "no extension without one";
}

TEST_F(OriginalReplacementTest, SwapsTheExportInAndLeavesOnlyTheOriginalsName)
{
    write(original(), "old");
    ASSERT_TRUE(store.save(RecordingMetadata {}, original()));
    ASSERT_TRUE(store.load(original()));
    {
        auto replacement = begin();
        EXPECT_EQ(QFileInfo(replacement->temporaryPath()).absolutePath(), folder());
        write(replacement->temporaryPath(), QByteArray(5'242'880, 'n'));
        ASSERT_TRUE(replacement->commit());
    }
    EXPECT_EQ(names(), QStringList {u"Clip.MOV"_s});
    EXPECT_EQ(read(original()).size(), 5'242'880);
    EXPECT_FALSE(store.load(original())) << "the old recording's metadata is forgotten";
    EXPECT_EQ(access.begun, 1);
    EXPECT_EQ(access.stopped, 1);
    const QString text = logged();
    EXPECT_TRUE(text.contains(u"Replace original started"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Clip.MOV"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Replace original completed"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"5242880 bytes"_s)) << text.toStdString();
}

TEST_F(OriginalReplacementTest, StaleBackupBesideTheOriginalIsRemovedFirst)
{
    write(original(), "old");
    write(backup(), "stale");
    auto replacement = begin();
    write(replacement->temporaryPath(), "new");
    ASSERT_TRUE(replacement->commit());
    EXPECT_EQ(names(), QStringList {u"Clip.MOV"_s});
    EXPECT_EQ(read(original()), "new");
}

TEST_F(OriginalReplacementTest, LeftoverBackupOfAMissingOriginalIsMovedBackNotDeleted)
{
    write(backup(), "only copy");
    {
        // The export cannot be moved into place: the leftover's content is the original again.
        files.failFrom = u".mov"_s;
        files.failTo = u"/Clip.MOV"_s;
        files.failWith = EIO;
        auto replacement = begin();
        write(replacement->temporaryPath(), "new");
        const auto result = replacement->commit();
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().step(), Step::moveExportIntoPlace);
    }
    EXPECT_EQ(names(), QStringList {u"Clip.MOV"_s});
    EXPECT_EQ(read(original()), "only copy");

    // The same leftover when the swap succeeds: the new content takes the name, no backup stays.
    QFile::rename(original(), backup());
    files.failWith = 0;
    auto replacement = begin();
    write(replacement->temporaryPath(), "new");
    ASSERT_TRUE(replacement->commit());
    EXPECT_EQ(names(), QStringList {u"Clip.MOV"_s});
    EXPECT_EQ(read(original()), "new");
}

TEST_F(OriginalReplacementTest, LeftoverBackupThatCannotTakeItsNameBackStays)
{
    write(backup(), "only copy");
    files.failFrom = u".Clip.MOV.backup"_s;
    files.failTo = u"/Clip.MOV"_s;
    files.failWith = EACCES;
    {
        auto replacement = begin();
        write(replacement->temporaryPath(), "new");
        const auto result = replacement->commit();
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().step(), Step::restoreLeftoverBackup);
        EXPECT_TRUE(result.error().isPermissionDenied());
    }
    EXPECT_EQ(names(), QStringList {u".Clip.MOV.backup"_s});
    EXPECT_EQ(read(backup()), "only copy");
}

TEST_F(OriginalReplacementTest, StaleBackupThatCannotBeRemovedNeverTakesTheOriginalsName)
{
    write(original(), "old");
    write(backup(), "stale");
    files.failRemoveWith = EACCES;
    files.failFrom = u"/Clip.MOV"_s;
    files.failTo = u".Clip.MOV.backup"_s;
    files.failWith = EACCES;
    auto replacement = begin();
    write(replacement->temporaryPath(), "new");
    const auto result = replacement->commit();
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().step(), Step::moveOriginalToBackup);
    EXPECT_EQ(read(original()), "old");
    EXPECT_EQ(read(backup()), "stale");
}

TEST_F(OriginalReplacementTest, FailedExportLeavesTheFolderAsItWas)
{
    write(original(), "old");
    {
        auto replacement = begin();
        // The export wrote part of its file, then failed: the caller lets the replacement go.
        write(replacement->temporaryPath(), "partial");
    }
    EXPECT_EQ(names(), QStringList {u"Clip.MOV"_s});
    EXPECT_EQ(read(original()), "old");
    EXPECT_EQ(access.stopped, 1);

    auto replacement = begin();
    write(replacement->temporaryPath(), "partial");
    replacement->abandon();
    EXPECT_EQ(names(), QStringList {u"Clip.MOV"_s});
    EXPECT_EQ(access.stopped, 2);
}

TEST_F(OriginalReplacementTest, MissingExportIsTheExportFailedError)
{
    write(original(), "old");
    auto replacement = begin();
    const auto result = replacement->commit();
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().step(), Step::exportedFileMissing);
    EXPECT_EQ(result.error().exportError(), VideoEditorExporter::ExportError::exportFailed);
    EXPECT_EQ(result.error().description(), u"Video export failed"_s);
    EXPECT_FALSE(result.error().isPermissionDenied());
    EXPECT_EQ(names(), QStringList {u"Clip.MOV"_s});
    EXPECT_EQ(read(original()), "old");
    EXPECT_TRUE(logged().contains(u"Temp file missing after export"_s));
}

TEST_F(OriginalReplacementTest, OriginalThatCannotBeMovedAsideStaysAndOurTemporaryGoes)
{
    const struct { int errnoValue; bool permissionDenied; } cases[] = {
        {EACCES, true}, {EPERM, true}, {EROFS, true}, {EIO, false}, {ENOSPC, false},
    };
    write(original(), "old");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.errnoValue));
        files.failFrom = u"/Clip.MOV"_s;
        files.failTo = u".Clip.MOV.backup"_s;
        files.failWith = c.errnoValue;
        auto replacement = begin();
        write(replacement->temporaryPath(), "new");
        const auto result = replacement->commit();
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().step(), Step::moveOriginalToBackup);
        EXPECT_EQ(result.error().error(), std::error_code(c.errnoValue, std::generic_category()));
        EXPECT_EQ(result.error().isPermissionDenied(), c.permissionDenied);
        EXPECT_EQ(result.error().description(), QString::fromLocal8Bit(std::strerror(c.errnoValue)));
        EXPECT_EQ(names(), QStringList {u"Clip.MOV"_s});
        EXPECT_EQ(read(original()), "old");
    }
    const QString text = logged();
    EXPECT_TRUE(text.contains(u"File replacement failed: Permission denied"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"File replacement failed: Read-only file system"_s)) << text.toStdString();
}

TEST_F(OriginalReplacementTest, ExportThatCannotTakeThePlacePutsTheOriginalBack)
{
    write(original(), "old");
    files.failFrom = u".mov"_s;
    files.failTo = u"/Clip.MOV"_s;
    files.failWith = EIO;
    {
        auto replacement = begin();
        write(replacement->temporaryPath(), "new");
        const auto result = replacement->commit();
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().step(), Step::moveExportIntoPlace);
        EXPECT_EQ(result.error().error(), std::error_code(EIO, std::generic_category()));
    }
    EXPECT_EQ(names(), QStringList {u"Clip.MOV"_s});
    EXPECT_EQ(read(original()), "old");
    EXPECT_EQ(access.begun, 1);
    EXPECT_EQ(access.stopped, 1);
}

TEST_F(OriginalReplacementTest, FailedRestoreKeepsTheOriginalsContentInTheBackup)
{
    // Both the export's move into place and the move back fail.
    struct BothFail : FaultyFileSystem {
        std::error_code rename(const QString& from, const QString& to) override
        {
            if (to.endsWith(u"/Clip.MOV"_s))
                return {EIO, std::generic_category()};
            return PosixReplacementFileSystem::rename(from, to);
        }
    } bothFail;
    write(original(), "old");
    {
        OriginalReplacement replacement({access, log, store, bothFail}, original(), u"mov");
        write(replacement.temporaryPath(), "new");
        ASSERT_FALSE(replacement.commit());
    }
    EXPECT_EQ(names(), QStringList {u".Clip.MOV.backup"_s});
    EXPECT_EQ(read(backup()), "old");
}

namespace {

// What the process writes to its standard output while it lives.
class StandardOutputCapture {
public:
    StandardOutputCapture()
    {
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        m_file = std::tmpfile();
        ::dup2(::fileno(m_file), STDOUT_FILENO);
    }
    ~StandardOutputCapture()
    {
        restore();
        std::fclose(m_file);
    }
    QStringList lines()
    {
        restore();
        std::rewind(m_file);
        QByteArray bytes;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
            bytes.append(buffer, qsizetype(n));
        return QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    int m_saved = -1;
    std::FILE* m_file = nullptr;
};

} // namespace

TEST_F(OriginalReplacementTest, ReportsEachStepOnStandardOutput)
{
    const struct {
        const char* name;
        bool exported;
        QStringList lines;
    } cases[] = {
        {"replaced", true,
         {u"📹 [ReplaceOriginal] Temp file size: 7 bytes"_s, u"📹 [ReplaceOriginal] Moved original to backup"_s,
          u"📹 [ReplaceOriginal] Moved temp to original location"_s, u"📹 [ReplaceOriginal] Cleanup complete"_s,
          u"📹 [ReplaceOriginal] Final file size: 7 bytes"_s}},
        {"no export", false, {u"❌ [ReplaceOriginal] Temp file not found after export!"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(original(), "old");
        auto replacement = begin();
        if (c.exported)
            write(replacement->temporaryPath(), "edited!");
        StandardOutputCapture output;
        EXPECT_EQ(bool(replacement->commit()), c.exported);
        EXPECT_EQ(output.lines(), c.lines);
    }
}
