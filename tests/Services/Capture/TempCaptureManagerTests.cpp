#include "Services/Capture/TempCaptureManager.h"

#include "Features/Preferences/PreferencesManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "support/TestLogger.h"
#include "support/TestLogger.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void write(const QString& path, const QByteArray& contents = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The export folder and the access brackets taken on it.
class RecordingFileAccess final : public SandboxFileAccessing {
public:
    QString exportFolder;
    int begun = 0, stopped = 0;

    QString resolvedExportDirectoryURL() override { return exportFolder; }
    ScopedAccess beginAccessingURL(const QString& path) override
    {
        ++begun;
        return ScopedAccess(path, path, true, [this](const QString&) { ++stopped; });
    }
};

struct TempFixture {
    TempHome home;
    UserDefaults defaults{QString()};
    TestLogger preferencesLog;
    PreferencesManager preferences{defaults, preferencesLog};
    RecordingFileAccess access;
    QMap<QString, QByteArray> metadata;
    // What the managers made here log, and only that.
    TestLogger log;

    TempFixture() { access.exportFolder = home.path() + u"/Desktop/Vuro Dezavovuru"_s; }

    TempCaptureManager make(std::optional<QString> applicationSupport = std::nullopt)
    {
        TempCaptureManager::Options o;
        o.applicationSupport = std::move(applicationSupport);
        o.metadata.move = [this](const QString& from, const QString& to) -> std::expected<bool, RecordingMetadataStoreError> {
            if (!metadata.contains(from))
                return false;
            metadata.insert(to, metadata.take(from));
            return true;
        };
        o.metadata.remove = [this](const QString& p) -> std::expected<void, RecordingMetadataStoreError> {
            metadata.remove(p);
            return {};
        };
        return TempCaptureManager(preferences, access, defaults, home.paths(), log, std::move(o));
    }

    int logCount(const QString& text) { return int(log.lines().filter(text).size()); }
};

// Writes a file whose contents were last changed `daysAgo` days ago.
void writeAged(const QString& path, double daysAgo)
{
    write(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(qint64(-daysAgo * 86400)),
                              QFileDevice::FileModificationTime));
}

// Runs the launch sweep and waits for its removals on this thread.
TempCaptureSweepResult sweep(const TempCaptureManager& m, TempCaptureSweepSources sources)
{
    QFuture<TempCaptureSweepResult> done = m.cleanupOrphanedFiles(std::move(sources));
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, 30000));
    return done.isFinished() ? done.result() : TempCaptureSweepResult{-1, -1, -1, -1};
}

} // namespace

TEST(TempCaptureManager, FoldersAreMadeUnderApplicationSupportOrTheTemporaryFolder)
{
    TempFixture f;
    const TempCaptureManager m = f.make();
    EXPECT_EQ(m.tempCaptureDirectory(), f.home.paths().applicationSupport() + u"/Captures"_s);
    EXPECT_TRUE(QFileInfo(m.tempCaptureDirectory()).isDir());
    EXPECT_TRUE(QFileInfo(m.tempCaptureDirectory() + u"/RecordingProcessing"_s).isDir());

    const TempCaptureManager fallback = f.make(u""_s);
    EXPECT_EQ(fallback.tempCaptureDirectory(), f.home.paths().temporary() + u"/DidoRazozavoru_Captures"_s);
    EXPECT_EQ(fallback.recordingProcessingDirectory(), fallback.tempCaptureDirectory() + u"/RecordingProcessing"_s);
    EXPECT_TRUE(QFileInfo(fallback.recordingProcessingDirectory()).isDir());
}

TEST(TempCaptureManager, SaveFolderFollowsTheAfterCaptureMatrix)
{
    const struct {
        bool saveScreenshots, saveRecordings;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        TempFixture f;
        f.preferences.setAction(AfterCaptureAction::save, CaptureType::screenshot, c.saveScreenshots);
        f.preferences.setAction(AfterCaptureAction::save, CaptureType::recording, c.saveRecordings);
        // Other actions do not matter.
        f.preferences.setAction(AfterCaptureAction::copyFile, CaptureType::screenshot, !c.saveScreenshots);
        const TempCaptureManager m = f.make();
        const QString exportFolder = f.access.exportFolder;
        const QString message = c.saveScreenshots ? u"Temp capture resolved to export directory {autoSave=true, captureType=dadevoviza}"_s
                                                  : u"Temp capture resolved to temp directory {autoSave=false, captureType=dadevoviza}"_s;
        const int before = f.logCount(message);

        EXPECT_EQ(m.resolveSaveDirectory(CaptureType::screenshot, exportFolder),
                  c.saveScreenshots ? exportFolder : m.tempCaptureDirectory());
        EXPECT_EQ(m.resolveSaveDirectory(CaptureType::recording, exportFolder),
                  c.saveRecordings ? exportFolder : m.tempCaptureDirectory());
        EXPECT_EQ(f.logCount(message), before + 1);

        const auto plan = m.makeRecordingSavePlan(exportFolder);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->autoSaveEnabled, c.saveRecordings);
        EXPECT_EQ(plan->finalDirectory, c.saveRecordings ? exportFolder : m.tempCaptureDirectory());
        EXPECT_EQ(QFileInfo(plan->processingDirectory).absolutePath(), m.recordingProcessingDirectory());
        const QString uuid = QFileInfo(plan->processingDirectory).fileName();
        EXPECT_EQ(uuid.size(), 36);
        EXPECT_EQ(uuid, uuid.toUpper());
        EXPECT_TRUE(QFileInfo(plan->processingDirectory).isDir());
    }
    // Nothing stored: save is on for both.
    TempFixture f;
    EXPECT_EQ(f.make().resolveSaveDirectory(CaptureType::screenshot, u"/x"_s), u"/x"_s);
}

TEST(TempCaptureManager, TemporaryMeansTheFolderOrBelowIt)
{
    TempFixture f;
    const TempCaptureManager m = f.make();
    const QString root = m.tempCaptureDirectory();
    const struct {
        QString path;
        bool temp;
        std::optional<QString> relative;
    } cases[] = {
        {root, true, std::nullopt},
        {root + u"/"_s, true, std::nullopt},
        {root + u"/a.png"_s, true, u"a.png"_s},
        {root + u"/2026/01/a.png"_s, true, u"2026/01/a.png"_s},
        {root + u"/x/../a.png"_s, true, u"a.png"_s},
        {root + u"2/a.png"_s, false, std::nullopt},
        // A recording its save folder could not take is the user's file.
        {root + u"/Recovered Recordings/take.mp4"_s, false, u"Recovered Recordings/take.mp4"_s},
        {root + u"/Recovered Recordings"_s, false, u"Recovered Recordings"_s},
        {root + u"/../a.png"_s, false, std::nullopt},
        {QFileInfo(root).absolutePath(), false, std::nullopt},
        {f.access.exportFolder + u"/a.png"_s, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m.isTempFile(c.path), c.temp) << c.path.toStdString();
        EXPECT_EQ(m.relativeTempPath(c.path), c.relative) << c.path.toStdString();
    }
}

// A save panel for anything in the program's hidden captures folder opens in the export folder,
// made when missing; other files keep their own folder.
TEST(TempCaptureManager, SavePanelsForTemporaryFilesProposeTheExportFolder)
{
    TempFixture f;
    const TempCaptureManager m = f.make();
    const QString root = m.tempCaptureDirectory();
    const QString exportFolder = f.access.exportFolder;
    const QString elsewhere = f.home.path() + u"/Pictures"_s;
    const struct {
        QString source;
        QString folder;
        bool madeExportFolder;
    } cases[] = {
        {root + u"/Screenshot 2026-01-02.png"_s, exportFolder, true},
        {root + u"/2026/01/shot.png"_s, exportFolder, true},
        {root + u"/AnnotateDrag/1F2E/shot_annotated.png"_s, exportFolder, true},
        {m.recordingProcessingDirectory() + u"/A1B2/Recording.mp4"_s, exportFolder, true},
        {root + u"/Recovered Recordings/take.mp4"_s, exportFolder, true},
        {root + u"/x/../shot.png"_s, exportFolder, true},
        {root + u"/../shot.png"_s, QFileInfo(root).absolutePath(), false},
        {root + u"2/shot.png"_s, root + u"2"_s, false},
        {elsewhere + u"/shot.png"_s, elsewhere, false},
        {QString(), QString(), false},
    };
    for (const auto& c : cases) {
        QDir(exportFolder).removeRecursively();
        EXPECT_EQ(m.saveProposalDirectory(c.source), c.folder) << c.source.toStdString();
        EXPECT_EQ(QFileInfo(exportFolder).isDir(), c.madeExportFolder) << c.source.toStdString();
    }
    // No export folder to go to (none set, or one that cannot be made): the panel's own choice.
    write(f.home.path() + u"/Desktop.txt"_s);
    f.access.exportFolder = f.home.path() + u"/Desktop.txt/Vuro Dezavovuru"_s;
    EXPECT_EQ(m.saveProposalDirectory(root + u"/shot.png"_s), QString());
    f.access.exportFolder.clear();
    EXPECT_EQ(m.saveProposalDirectory(root + u"/shot.png"_s), QString());
}

TEST(TempCaptureManager, SavingMovesToTheSameRelativePlaceAndPrunesEmptyFolders)
{
    TempFixture f;
    const TempCaptureManager m = f.make();
    const QString source = m.tempCaptureDirectory() + u"/year/month/shot.png"_s;
    write(source, "pixels");
    write(m.tempCaptureDirectory() + u"/keep.png"_s);
    f.metadata.insert(source, "meta");

    const std::optional<QString> saved = m.saveToExportLocation(source);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, f.access.exportFolder + u"/year/month/shot.png"_s);
    EXPECT_EQ(read(*saved), QByteArray("pixels"));
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_FALSE(QFileInfo::exists(m.tempCaptureDirectory() + u"/year"_s));
    EXPECT_TRUE(QFileInfo(m.tempCaptureDirectory()).isDir());
    EXPECT_EQ(f.metadata.value(*saved), QByteArray("meta"));
    EXPECT_FALSE(f.metadata.contains(source));
    EXPECT_EQ(f.logCount(u"Recording metadata moved with temp capture {fileName=shot.png}"_s), 1);
    EXPECT_EQ(f.access.begun, 1);
    EXPECT_EQ(f.access.stopped, 1);

    // The folder itself is never pruned, even when it is left empty. A file without a record moves no record.
    QFile::remove(m.tempCaptureDirectory() + u"/keep.png"_s);
    write(m.tempCaptureDirectory() + u"/last.png"_s);
    ASSERT_TRUE(m.saveToExportLocation(m.tempCaptureDirectory() + u"/last.png"_s));
    EXPECT_TRUE(QFileInfo(m.tempCaptureDirectory()).isDir());
    EXPECT_EQ(f.logCount(u"Recording metadata moved with temp capture"_s), 1);
}

TEST(TempCaptureManager, SavingNeverReplacesAFileInTheExportFolder)
{
    TempFixture f;
    const TempCaptureManager m = f.make();
    const QString source = m.tempCaptureDirectory() + u"/shot.png"_s;
    write(source, "new");
    write(f.access.exportFolder + u"/shot.png"_s, "old");
    f.metadata.insert(source, "meta");
    const int failures = f.logCount(u"Temp capture save to export failed: "_s);

    EXPECT_EQ(m.saveToExportLocation(source), std::nullopt);
    EXPECT_EQ(read(source), QByteArray("new"));
    EXPECT_EQ(read(f.access.exportFolder + u"/shot.png"_s), QByteArray("old"));
    EXPECT_EQ(f.metadata.value(source), QByteArray("meta"));
    EXPECT_EQ(f.logCount(u"Temp capture save to export failed: "_s), failures + 1);
    EXPECT_EQ(f.access.begun, f.access.stopped);
}

TEST(TempCaptureManager, SavingRefusesWhatIsNotATemporaryCapture)
{
    TempFixture f;
    const TempCaptureManager m = f.make();
    const QString outside = f.home.path() + u"/elsewhere.png"_s;
    write(outside);
    const int notTemp = f.logCount(u"Temp capture save skipped; source is not a temp file {fileName=elsewhere.png}"_s);
    EXPECT_EQ(m.saveToExportLocation(outside), std::nullopt);
    EXPECT_EQ(f.access.begun, 0);
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_EQ(f.logCount(u"Temp capture save skipped; source is not a temp file {fileName=elsewhere.png}"_s), notTemp + 1);

    const int noRelative = f.logCount(u"Temp capture save skipped; source has no relative temp path"_s);
    EXPECT_EQ(m.saveToExportLocation(m.tempCaptureDirectory()), std::nullopt);
    EXPECT_EQ(f.logCount(u"Temp capture save skipped; source has no relative temp path"_s), noRelative + 1);
    EXPECT_EQ(f.access.begun, 1);
    EXPECT_EQ(f.access.stopped, 1);
    EXPECT_TRUE(QFileInfo(m.tempCaptureDirectory()).isDir());
}

TEST(TempCaptureManager, DeletingTouchesOnlyTemporaryCaptures)
{
    TempFixture f;
    const TempCaptureManager m = f.make();
    const QString outside = f.home.path() + u"/mine.png"_s;
    write(outside);
    const QString deep = m.tempCaptureDirectory() + u"/a/b/shot.png"_s;
    write(deep);
    write(m.tempCaptureDirectory() + u"/a/other.png"_s);
    f.metadata.insert(deep, "meta");

    const int deletes = f.logCount(u"Temp capture deleted"_s);
    m.deleteTempFile(outside);
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_EQ(f.logCount(u"Temp capture deleted"_s), deletes);

    m.deleteTempFile(deep);
    EXPECT_FALSE(QFileInfo::exists(deep));
    EXPECT_FALSE(QFileInfo::exists(m.tempCaptureDirectory() + u"/a/b"_s));
    EXPECT_TRUE(QFileInfo::exists(m.tempCaptureDirectory() + u"/a/other.png"_s));
    EXPECT_FALSE(f.metadata.contains(deep));
    EXPECT_EQ(f.logCount(u"Temp capture deleted {fileName=shot.png}"_s), deletes + 1);

    // The folder itself holds every other capture: it is not deleted as one.
    m.deleteTempFile(m.tempCaptureDirectory());
    EXPECT_TRUE(QFileInfo::exists(m.tempCaptureDirectory() + u"/a/other.png"_s));

    const int failures = f.logCount(u"Temp capture delete failed"_s);
    m.deleteTempFile(m.tempCaptureDirectory() + u"/missing.png"_s);
    EXPECT_EQ(f.logCount(u"Temp capture delete failed"_s), failures + 1);
}

TEST(TempCaptureManager, RecoveredRecordingsTakeTheFirstFreeName)
{
    TempFixture f;
    const TempCaptureManager m = f.make();
    const QString root = m.tempCaptureDirectory() + u"/Recovered Recordings"_s;
    EXPECT_EQ(m.recoveredRecordingsDirectory(), root);
    EXPECT_EQ(m.makeRecoveredRecordingURL(u"/x/rec.mp4"_s), root + u"/rec.mp4"_s);
    write(root + u"/rec.mp4"_s);
    EXPECT_EQ(m.makeRecoveredRecordingURL(u"/x/rec.mp4"_s), root + u"/rec_2.mp4"_s);
    write(root + u"/rec_2.mp4"_s);
    EXPECT_EQ(m.makeRecoveredRecordingURL(u"/x/rec.mp4"_s), root + u"/rec_3.mp4"_s);
    EXPECT_EQ(m.makeRecoveredRecordingURL(u"/x/clip"_s), root + u"/clip.mov"_s);
    EXPECT_EQ(m.makeRecoveredRecordingURL(u"/x/a.b.mov"_s), root + u"/a.b.mov"_s);
    EXPECT_FALSE(QFileInfo::exists(root + u"/rec_3.mp4"_s));
}

TEST(TempCaptureManager, ProcessingFoldersAreRemovedOnlyBelowTheirRoot)
{
    TempFixture f;
    const TempCaptureManager m = f.make();
    const auto plan = m.makeRecordingSavePlan(f.access.exportFolder);
    ASSERT_TRUE(plan.has_value());
    write(plan->processingDirectory + u"/part.mov"_s);

    const QString skipped = u"Recording processing directory cleanup skipped; path outside processing root"_s;
    const int refusals = f.logCount(skipped);
    for (const QString& refused : {m.recordingProcessingDirectory(), m.tempCaptureDirectory(), f.home.path(),
                                   m.recordingProcessingDirectory() + u"/../x"_s}) {
        m.deleteRecordingProcessingDirectory(refused);
        EXPECT_TRUE(QFileInfo(m.recordingProcessingDirectory()).isDir()) << refused.toStdString();
    }
    EXPECT_EQ(f.logCount(skipped), refusals + 4);
    EXPECT_TRUE(QFileInfo::exists(plan->processingDirectory + u"/part.mov"_s));

    m.deleteRecordingProcessingDirectory(plan->processingDirectory);
    EXPECT_FALSE(QFileInfo::exists(plan->processingDirectory));
    EXPECT_TRUE(QFileInfo(m.recordingProcessingDirectory()).isDir());

    // Already gone: silently nothing.
    const int cleaned = f.logCount(u"Recording processing directory cleanup"_s);
    m.deleteRecordingProcessingDirectory(plan->processingDirectory);
    EXPECT_EQ(f.logCount(u"Recording processing directory cleanup"_s), cleaned);
}

TEST(TempCaptureManager, APlanFailsWhenItsFolderCannotBeMade)
{
    TempFixture f;
    const TempCaptureManager m = f.make();
    QDir(m.recordingProcessingDirectory()).removeRecursively();
    write(m.recordingProcessingDirectory(), "a file where the folder belongs");
    const auto plan = m.makeRecordingSavePlan(f.access.exportFolder);
    ASSERT_FALSE(plan.has_value());
    EXPECT_TRUE(bool(plan.error()));
}

TEST(TempCaptureManager, SavingAcrossFileSystemsCopiesThenRemoves)
{
    // The temporary captures on a memory file system, the export folder on the disk.
    QTemporaryDir memory(u"/dev/shm/dz-temp-XXXXXX"_s);
    TempFixture f;
    if (!memory.isValid() || QStorageInfo(memory.path()).device() == QStorageInfo(f.home.path()).device())
        GTEST_SKIP() << "needs a second file system at /dev/shm";
    const TempCaptureManager m = f.make(memory.path());
    const QString source = m.tempCaptureDirectory() + u"/day/clip.png"_s;
    write(source, QByteArray(200000, 'p'));

    const std::optional<QString> saved = m.saveToExportLocation(source);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(read(*saved), QByteArray(200000, 'p'));
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_FALSE(QFileInfo::exists(m.tempCaptureDirectory() + u"/day"_s));

    // A name taken on the other side stops the copy before anything is written or removed.
    write(m.tempCaptureDirectory() + u"/day/clip.png"_s, "second");
    EXPECT_EQ(m.saveToExportLocation(m.tempCaptureDirectory() + u"/day/clip.png"_s), std::nullopt);
    EXPECT_EQ(read(*saved), QByteArray(200000, 'p'));
    EXPECT_EQ(read(m.tempCaptureDirectory() + u"/day/clip.png"_s), QByteArray("second"));
}

TEST(TempCaptureManagerSweep, HistoryAndRetentionDecideWhatIsAnOrphan)
{
    const struct {
        const char* name;
        std::optional<bool> historyEnabled;
        bool databaseAvailable;
        std::optional<qint64> retentionDays;
        QStringList kept;  // of recorded.png, fresh.png, old.png
        TempCaptureSweepResult counts;
    } cases[] = {
        {"window of 30 days", true, true, 30, {u"recorded.png"_s, u"fresh.png"_s}, {1, 1, 1, 0}},
        {"history on when absent", std::nullopt, true, 30, {u"recorded.png"_s, u"fresh.png"_s}, {1, 1, 1, 0}},
        {"no age limit", true, true, 0, {u"recorded.png"_s, u"fresh.png"_s, u"old.png"_s}, {0, 1, 2, 0}},
        {"retention absent", true, true, std::nullopt, {u"recorded.png"_s, u"fresh.png"_s, u"old.png"_s}, {0, 1, 2, 0}},
        {"negative window", true, true, -1, {u"recorded.png"_s}, {2, 1, 0, 0}},
        {"window beyond the clock", true, true, std::numeric_limits<qint64>::max(),
         {u"recorded.png"_s, u"fresh.png"_s, u"old.png"_s}, {0, 1, 2, 0}},
        {"window beyond the clock, negative", true, true, std::numeric_limits<qint64>::min(), {u"recorded.png"_s},
         {2, 1, 0, 0}},
        {"history off", false, true, 30, {u"recorded.png"_s}, {2, 1, 0, 0}},
        {"no database, history on", true, false, 30, {u"recorded.png"_s, u"fresh.png"_s, u"old.png"_s}, {0, 0, 3, 0}},
        {"no database, history off", false, false, 30, {}, {3, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        TempFixture f;
        if (c.historyEnabled)
            f.defaults.set(u"history.enabled"_s, *c.historyEnabled);
        if (c.retentionDays)
            f.defaults.set(u"history.retentionDays"_s, *c.retentionDays);
        const TempCaptureManager m = f.make();
        const QString folder = m.tempCaptureDirectory() + u"/2025/05"_s;
        writeAged(folder + u"/recorded.png"_s, 400);
        writeAged(folder + u"/fresh.png"_s, 10);
        writeAged(folder + u"/old.png"_s, 40);
        f.metadata.insert(folder + u"/old.png"_s, "meta");
        QStringList lookedUp;

        const TempCaptureSweepResult result =
            sweep(m, {.isHistoryDatabaseAvailable = [&] { return c.databaseAvailable; },
                      .hasHistoryRecord =
                          [&](const QString& path) {
                              lookedUp << QFileInfo(path).fileName();
                              return path == folder + u"/recorded.png"_s;
                          },
                      .isInUse = {}});

        QStringList left = QDir(folder).entryList(QDir::Files);
        left.sort();
        QStringList expected = c.kept;
        expected.sort();
        EXPECT_EQ(left, expected) << c.name;
        EXPECT_EQ(result.removed, c.counts.removed) << c.name;
        EXPECT_EQ(result.keptForHistory, c.counts.keptForHistory) << c.name;
        EXPECT_EQ(result.keptRecent, c.counts.keptRecent) << c.name;
        EXPECT_EQ(f.metadata.contains(folder + u"/old.png"_s), expected.contains(u"old.png"_s)) << c.name;
        if (!c.databaseAvailable) {
            EXPECT_TRUE(lookedUp.isEmpty()) << c.name;
        }
        // The emptied folders go, the captures folder stays.
        EXPECT_EQ(QFileInfo::exists(m.tempCaptureDirectory() + u"/2025"_s), !expected.isEmpty()) << c.name;
        EXPECT_TRUE(QFileInfo(m.tempCaptureDirectory()).isDir());
        if (c.counts.removed > 0) {
            EXPECT_EQ(f.logCount(u"Temp capture startup cleanup removed orphaned files {fileCount=%1}"_s.arg(c.counts.removed)), 1)
                << c.name << f.log.lines().join(u'\n');
        }
    }
}

TEST(TempCaptureManagerSweep, HiddenItemsTheMetadataStoreRecordingsCutShortOrKeptAndFilesInUseStay)
{
    TempFixture f;
    f.defaults.set(u"history.enabled"_s, false);
    const TempCaptureManager m = f.make();
    const QString root = m.tempCaptureDirectory();
    writeAged(root + u"/.hidden.png"_s, 100);
    writeAged(root + u"/.cache/inside.png"_s, 100);
    writeAged(root + u"/only-hidden/.keep"_s, 100);
    writeAged(root + u"/RecordingMetadata/index.json"_s, 100);
    writeAged(root + u"/Recovered Recordings/take.mp4"_s, 100);
    writeAged(root + u"/RecordingProcessing/0A1B/left.mov"_s, 100);
    writeAged(root + u"/DidoRazozavoru_clipboard_1.png"_s, 100);
    writeAged(root + u"/on-a-card.png"_s, 100);
    QStringList asked;

    const TempCaptureSweepResult result = sweep(m, {.isHistoryDatabaseAvailable = [] { return true; },
                                                    .hasHistoryRecord = [](const QString&) { return false; },
                                                    .isInUse = [&](const QString& path) {
                                                        asked << QFileInfo(path).fileName();
                                                        return path == root + u"/on-a-card.png"_s;
                                                    }});

    EXPECT_EQ(result.removed, 1);
    EXPECT_EQ(result.keptInUse, 1);
    EXPECT_TRUE(QFileInfo::exists(root + u"/.hidden.png"_s));
    EXPECT_TRUE(QFileInfo::exists(root + u"/.cache/inside.png"_s));
    EXPECT_TRUE(QFileInfo::exists(root + u"/only-hidden/.keep"_s));
    EXPECT_TRUE(QFileInfo::exists(root + u"/RecordingMetadata/index.json"_s));
    EXPECT_TRUE(QFileInfo::exists(root + u"/Recovered Recordings/take.mp4"_s));
    EXPECT_TRUE(QFileInfo::exists(root + u"/on-a-card.png"_s));
    // A recording cut short is the start-up recovery's, with history off too.
    EXPECT_TRUE(QFileInfo::exists(root + u"/RecordingProcessing/0A1B/left.mov"_s));
    EXPECT_FALSE(QFileInfo::exists(root + u"/DidoRazozavoru_clipboard_1.png"_s));
    asked.sort();
    EXPECT_EQ(asked, (QStringList{u"DidoRazozavoru_clipboard_1.png"_s, u"on-a-card.png"_s}));
    EXPECT_EQ(f.logCount(u"Temp capture startup cleanup preserved files in use {fileCount=1}"_s), 1);
}

TEST(TempCaptureManagerSweep, WhatARecordingLeftIsJudgedItsCutShortMoviesKept)
{
    TempFixture f;
    f.defaults.set(u"history.retentionDays"_s, 30);
    const TempCaptureManager m = f.make();
    const QString processing = m.recordingProcessingDirectory();
    writeAged(processing + u"/AAAA/audio-mic.m4a"_s, 40);
    writeAged(processing + u"/AAAA/take.mov"_s, 40);
    writeAged(processing + u"/BBBB/audio-mic.m4a"_s, 40);
    writeAged(processing + u"/BBBB/camera.json"_s, 40);
    writeAged(processing + u"/CCCC/audio-mic.m4a"_s, 10);
    writeAged(processing + u"/CCCC/TAKE.MP4"_s, 40);
    writeAged(processing + u"/DDDD/audio-mic.m4a"_s, 40);
    writeAged(processing + u"/EEEE/nested/old.mp4"_s, 40);
    QStringList askedFolders;

    const TempCaptureSweepResult result =
        sweep(m, {.isHistoryDatabaseAvailable = [] { return true; },
                  .hasHistoryRecord = [](const QString&) { return false; },
                  .isInUse = {},
                  .isRecordingWritingInto = [&](const QString& folder) {
                      askedFolders << QFileInfo(folder).fileName();
                      return folder == processing + u"/DDDD"_s;
                  }});

    EXPECT_EQ(result.removed, 4);
    EXPECT_EQ(result.keptRecent, 1);
    // The old leftovers go, with the folders they emptied; the movies stay for the recovery.
    EXPECT_FALSE(QFileInfo::exists(processing + u"/AAAA/audio-mic.m4a"_s));
    EXPECT_TRUE(QFileInfo::exists(processing + u"/AAAA/take.mov"_s));
    EXPECT_FALSE(QFileInfo::exists(processing + u"/BBBB"_s));
    EXPECT_TRUE(QFileInfo::exists(processing + u"/CCCC/audio-mic.m4a"_s));
    EXPECT_TRUE(QFileInfo::exists(processing + u"/CCCC/TAKE.MP4"_s));
    // A folder a recording still writes into is left whole.
    EXPECT_TRUE(QFileInfo::exists(processing + u"/DDDD/audio-mic.m4a"_s));
    // The recovery finishes only the movies directly in a processing folder.
    EXPECT_FALSE(QFileInfo::exists(processing + u"/EEEE"_s));
    askedFolders.sort();
    EXPECT_EQ(askedFolders, (QStringList{u"AAAA"_s, u"BBBB"_s, u"CCCC"_s, u"DDDD"_s, u"EEEE"_s}));
}

TEST(TempCaptureManagerSweep, FilesWrittenSinceTheSweepBeganStay)
{
    TempFixture f;
    f.defaults.set(u"history.enabled"_s, false);
    const TempCaptureManager m = f.make();
    // Changed a minute from now: after the sweep's start, whatever the file system's clock grain.
    writeAged(m.tempCaptureDirectory() + u"/just-captured.png"_s, -1.0 / 1440);

    const TempCaptureSweepResult result = sweep(m, {.isHistoryDatabaseAvailable = [] { return true; },
                                                    .hasHistoryRecord = [](const QString&) { return false; },
                                                    .isInUse = {}});

    EXPECT_EQ(result.removed, 0);
    EXPECT_EQ(result.keptRecent, 1);
    EXPECT_TRUE(QFileInfo::exists(m.tempCaptureDirectory() + u"/just-captured.png"_s));
}

TEST(TempCaptureManagerSweep, AnEmptyFolderLogsNothing)
{
    TempFixture f;
    const TempCaptureManager m = f.make();
    const int before = int(f.log.lines().size());
    const TempCaptureSweepResult result = sweep(m, {});
    EXPECT_EQ(result.removed + result.keptForHistory + result.keptRecent + result.keptInUse, 0);
    EXPECT_EQ(int(f.log.lines().size()), before) << f.log.lines().join(u'\n');
}
