#include "Services/ScreenRecording/RecordingOutputFinalizer.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Preferences/PreferencesProviding.h"
#include "support/CountingFileAccess.h"
#include "support/MountedFolder.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct FinalizerNoActions final : PreferencesProviding {
    bool isActionEnabled(AfterCaptureAction, CaptureType) const override { return false; }
};

void writeFinalizerFile(const QString& path, const QByteArray& contents = "movie")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// A real temporary captures manager in a temporary home, a save folder and one recording's
// processing folder with the writer's file in it.
struct FinalizerRig {
    TempHome home;
    TestLogger log;
    UserDefaults defaults{QString()};
    FinalizerNoActions preferences;
    CountingFileAccess access;
    TempCaptureManager temp{preferences, access, defaults, home.paths(), log};
    RecordingOutputFinalizer finalizer{temp, log};
    QString saveFolder = home.path() + u"/Videos"_s;
    QString processing = temp.makeRecordingSavePlan(saveFolder).value().processingDirectory;
    QString writer = processing + u"/clip.mov"_s;

    FinalizerRig() { writeFinalizerFile(writer, "recorded"); }

    RecordingOutputFinalizer::Outcome finalize(const QString& destination, int writerFile = -1)
    {
        return finalizer.finalizeRecordingOutput({writer, destination, saveFolder, processing, writerFile});
    }
    QStringList linesWith(const QString& text) { return log.lines().filter(text); }
};

} // namespace

TEST(RecordingOutputFinalizer, UniqueDestinationTakesTheFirstFreeNumber)
{
    QTemporaryDir dir;
    const auto at = [&](const QString& name) { return dir.filePath(name); };
    struct Case {
        QStringList taken;
        QString expected;
    };
    for (const Case& c : {Case{{}, u"clip.mov"_s}, Case{{u"clip.mov"_s}, u"clip_2.mov"_s},
                          Case{{u"clip.mov"_s, u"clip_2.mov"_s}, u"clip_3.mov"_s},
                          Case{{u"clip.mov/"_s}, u"clip_2.mov"_s}}) {  // a folder of that name is taken too
        SCOPED_TRACE(c.taken.join(u',').toStdString());
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        for (const QString& name : c.taken)
            name.endsWith(u'/') ? void(QDir().mkpath(at(name))) : writeFinalizerFile(at(name));
        EXPECT_EQ(RecordingOutputFinalizer::uniqueDestinationURL(at(u"clip.mov"_s)), at(c.expected));
    }
}

TEST(RecordingOutputFinalizer, PathsCompareWithLinksResolved)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(u"real/sub"_s));
    ASSERT_TRUE(QFile::link(dir.filePath(u"real"_s), dir.filePath(u"link"_s)));
    const auto at = [&](const QString& name) { return dir.filePath(name); };
    EXPECT_TRUE(RecordingOutputFinalizer::sameFilePath(at(u"real/a.mov"_s), at(u"link/a.mov"_s)));
    EXPECT_TRUE(RecordingOutputFinalizer::sameFilePath(at(u"real/sub/../a.mov"_s), at(u"real/a.mov"_s)));
    EXPECT_FALSE(RecordingOutputFinalizer::sameFilePath(at(u"real/a.mov"_s), at(u"real/b.mov"_s)));
    EXPECT_TRUE(RecordingOutputFinalizer::isURL(at(u"link/sub/a.mov"_s), at(u"real"_s)));
    EXPECT_FALSE(RecordingOutputFinalizer::isURL(at(u"real"_s), at(u"real"_s)));
    EXPECT_FALSE(RecordingOutputFinalizer::isURL(at(u"realm/a.mov"_s), at(u"real"_s)));  // a prefix is not a parent
    EXPECT_FALSE(RecordingOutputFinalizer::isURL(at(u"real/../a.mov"_s), at(u"real"_s)));
}

TEST(RecordingOutputFinalizer, MovesIntoTheSaveFolderUnderAFreeName)
{
    struct Case {
        const char* name;
        QString destination;  // relative to the save folder
        QStringList taken;
        QString expected;
    };
    for (const Case& c : {Case{"free", u"clip.mov"_s, {}, u"clip.mov"_s},
                          Case{"taken twice", u"clip.mov"_s, {u"clip.mov"_s, u"clip_2.mov"_s}, u"clip_3.mov"_s},
                          Case{"template subfolders", u"2026/03/clip.mov"_s, {}, u"2026/03/clip.mov"_s},
                          Case{"leaves the folder", u"../x.mov"_s, {}, u"x.mov"_s}}) {
        SCOPED_TRACE(c.name);
        FinalizerRig rig;
        for (const QString& name : c.taken)
            writeFinalizerFile(rig.saveFolder + u'/' + name, "earlier");

        const auto outcome = rig.finalize(rig.saveFolder + u'/' + c.destination);

        const QString expected = QDir::cleanPath(rig.saveFolder + u'/' + c.expected);
        EXPECT_EQ(outcome, (RecordingOutputFinalizer::Outcome{expected, true, false}));
        QFile moved(expected);
        ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
        EXPECT_EQ(moved.readAll(), "recorded");
        EXPECT_FALSE(QFileInfo::exists(rig.processing));
        for (const QString& name : c.taken) {  // nothing replaced
            QFile earlier(rig.saveFolder + u'/' + name);
            ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
            EXPECT_EQ(earlier.readAll(), "earlier");
        }
        EXPECT_EQ(rig.linesWith(u"Recording output moved to final directory"_s).size(), 1);
    }
}

TEST(RecordingOutputFinalizer, AWriterFileThatIsTheDestinationOrMissingIsNotMoved)
{
    {
        FinalizerRig rig;  // no writer file: nothing comes out, nothing is cleaned
        const auto outcome = rig.finalizer.finalizeRecordingOutput({std::nullopt, rig.saveFolder + u"/clip.mov"_s,
                                                                    rig.saveFolder, rig.processing});
        EXPECT_EQ(outcome, RecordingOutputFinalizer::Outcome{});
        EXPECT_TRUE(QFileInfo::exists(rig.processing));
    }
    {
        FinalizerRig rig;  // the writer wrote straight into the save folder, reached through a link
        const QString direct = rig.saveFolder + u"/direct.mov"_s;
        writeFinalizerFile(direct);
        ASSERT_TRUE(QFile::link(rig.saveFolder, rig.home.path() + u"/linked"_s));
        const auto outcome = rig.finalizer.finalizeRecordingOutput(
            {direct, rig.home.path() + u"/linked/direct.mov"_s, rig.saveFolder, std::nullopt});
        EXPECT_EQ(outcome, (RecordingOutputFinalizer::Outcome{direct, true, false}));
        EXPECT_TRUE(QFileInfo::exists(direct));
    }
    {
        FinalizerRig rig;
        QFile::remove(rig.writer);
        EXPECT_EQ(rig.finalize(rig.saveFolder + u"/clip.mov"_s), (RecordingOutputFinalizer::Outcome{std::nullopt, true, false}));
        EXPECT_EQ(rig.linesWith(u"Recording writer output missing before final move"_s).size(), 1);
        EXPECT_FALSE(QFileInfo::exists(rig.processing));
    }
}

// A save folder that cannot take the file: the recording is kept in the recovered recordings
// folder, and the outcome says why it is not where it should be, in the file system's words.
TEST(RecordingOutputFinalizer, AnUnusableSaveFolderKeepsTheRecordingAndSaysWhy)
{
    enum class Folder { blocked, full, readOnly };
    const struct {
        const char* name;
        Folder folder;
        std::optional<int> error;  // none: any
    } cases[] = {
        {"a file where the folder should be", Folder::blocked, std::nullopt},
        {"a full disk", Folder::full, ENOSPC},
        {"a read-only folder", Folder::readOnly, EROFS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FinalizerRig rig;
        const QByteArray recorded(256 * 1024, 'r');  // more than the full volume holds
        QFile::remove(rig.writer);
        writeFinalizerFile(rig.writer, recorded);
        std::optional<MountedFolder> mounted;
        QString destination = rig.saveFolder + u"/blocked/clip.mov"_s;
        if (c.folder == Folder::blocked) {
            writeFinalizerFile(rig.saveFolder + u"/blocked"_s);
        } else {
            c.folder == Folder::full ? mounted.emplace(u"64k"_s) : mounted.emplace();
            if (c.folder == Folder::readOnly)
                mounted->makeReadOnly();
            DZ_REQUIRE_MOUNTED(*mounted);
            rig.saveFolder = mounted->path();
            destination = mounted->path(u"clip.mov"_s);
        }

        const auto outcome = rig.finalize(destination);

        const QString recovered = rig.temp.tempCaptureDirectory() + u"/Recovered Recordings/clip.mov"_s;
        EXPECT_EQ(outcome.finalURL, recovered);
        ASSERT_TRUE(outcome.notSavedError.has_value());
        if (c.error)
            EXPECT_EQ(outcome.notSavedError->value(), *c.error) << outcome.notSavedError->message();
        EXPECT_TRUE(outcome.processingDirectoryHandled);
        EXPECT_FALSE(outcome.shouldPreserveProcessingOutputOnCleanup);
        QFile kept(recovered);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), recorded);
        EXPECT_FALSE(QFileInfo::exists(rig.processing));
        if (mounted)  // no partial copy left behind
            EXPECT_EQ(QDir(mounted->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        EXPECT_FALSE(rig.temp.isTempFile(recovered));
        EXPECT_EQ(rig.linesWith(u"Recording final move failed; attempting temp recovery"_s).size(), 1);
        EXPECT_EQ(rig.linesWith(u"Recording output recovered to temp captures"_s).size(), 1);
    }
}

// The processing folder removed while the writer still had its file open: the descriptor held on
// the file brings the whole recording to its save folder, or where the recovery keeps it.
TEST(RecordingOutputFinalizer, AWriterFileRemovedWithItsFolderIsRestoredFromTheOpenFile)
{
    for (const bool fullSaveFolder : {false, true}) {
        SCOPED_TRACE(fullSaveFolder ? "full save folder" : "save folder");
        FinalizerRig rig;
        const QByteArray recorded(256 * 1024, 'r');
        QFile::remove(rig.writer);
        writeFinalizerFile(rig.writer, recorded);
        std::optional<MountedFolder> full;
        if (fullSaveFolder) {
            full.emplace(u"64k"_s);
            DZ_REQUIRE_MOUNTED(*full);
            rig.saveFolder = full->path();
        }
        const int held = ::open(QFile::encodeName(rig.writer).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_TRUE(QDir(rig.processing).removeRecursively());

        const auto outcome = rig.finalize(rig.saveFolder + u"/clip.mov"_s, held);
        ::close(held);

        const QString expected = fullSaveFolder ? rig.temp.tempCaptureDirectory() + u"/Recovered Recordings/clip.mov"_s
                                                : rig.saveFolder + u"/clip.mov"_s;
        EXPECT_EQ(outcome.finalURL, expected);
        EXPECT_EQ(outcome.notSavedError.has_value(), fullSaveFolder);
        QFile restored(expected);
        ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
        EXPECT_EQ(restored.readAll(), recorded);
        EXPECT_FALSE(QFileInfo::exists(rig.processing));
        EXPECT_EQ(rig.linesWith(u"Recording writer output missing before final move"_s).size(), 0);
    }
}

TEST(RecordingOutputFinalizer, ThePreservedProcessingFolderSurvivesCleanUpOnlyWhileItHoldsTheOutput)
{
    FinalizerRig rig;
    rig.finalizer.cleanupRecordingProcessingDirectoryIfNeeded(rig.processing, true, rig.writer);
    EXPECT_TRUE(QFileInfo::exists(rig.writer));
    EXPECT_EQ(rig.linesWith(u"Recording processing directory preserved because final output still lives there"_s).size(), 1);

    rig.finalizer.cleanupRecordingProcessingDirectoryIfNeeded(rig.processing, false, rig.writer);
    EXPECT_FALSE(QFileInfo::exists(rig.processing));
}

TEST(RecordingOutputFinalizer, AnApplicationNameNeverLeadsOutOfTheSaveFolder)
{
    QTemporaryDir dir;
    const QDateTime date(QDate(2026, 3, 1), QTime(12, 0));
    for (const QString& app : {u"../x"_s, u".."_s, u"/etc/x"_s, u"a/../../x"_s}) {
        SCOPED_TRACE(app.toStdString());
        const QString base = CaptureOutputNaming::parseTemplate(u"{appName}-clip"_s, CaptureOutputKind::recording, date,
                                                                CaptureContext{app, std::nullopt});
        const QString url = CaptureOutputNaming::makeUniqueFileURL(dir.path(), CaptureOutputNaming::sanitizeBaseName(base),
                                                                   u"mov"_s);
        EXPECT_TRUE(RecordingOutputFinalizer::isURL(url, dir.path())) << url.toStdString();
    }
}
