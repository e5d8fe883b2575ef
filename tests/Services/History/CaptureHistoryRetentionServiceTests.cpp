#include "Services/History/CaptureHistoryRetentionService.h"

#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/History/HistoryThumbnailGenerator.h"
#include "Services/Preferences/PreferencesProviding.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"

#include "support/CountingFileAccess.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every after-capture action off: captures go to the temporary captures folder.
struct NoActions final : PreferencesProviding {
    bool isActionEnabled(AfterCaptureAction, CaptureType) const override { return false; }
};

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The sweep over a real database, temporary captures folder, thumbnail folder and annotation
// session store, all in a temporary home.
struct RetentionSweep {
    TempHome home;
    TestLogger log;
    ManualClock clock{QDateTime(QDate(2026, 3, 1), QTime(12, 0))};
    UserDefaults defaults{QString()};
    DatabaseRegistry registry{home.paths().applicationSupport(), clock};
    CaptureHistoryStore store{registry, defaults, clock, log};
    NoActions preferences;
    CountingFileAccess access;
    TempCaptureManager temp{preferences, access, defaults, home.paths(), log};
    HistoryThumbnailGenerator thumbnails{HistoryThumbnailGenerator::defaultThumbnailsDirectory(home.paths()), log};
    AnnotationSessionStore sessions{{.rootDirectory = AnnotationSessionStore::defaultRootDirectory(home.paths()),
                                     .logger = log,
                                     .fileAccess = access,
                                     .clock = clock,
                                     .isHistoryEnabled = [] { return true; },
                                     .hasHistoryRecord = {},
                                     .swapDirectory = {}}};
    CaptureHistoryRetentionService service{{
        .store = store,
        .defaults = defaults,
        .logger = log,
        .clock = clock,
        .thumbnailsDirectory = thumbnails.thumbnailsDirectory(),
        .isTempFile = [this](const QString& path) { return temp.isTempFile(path); },
        .cleanupAnnotationSessions = [this](const QSet<QString>& kept, std::optional<QDateTime> keptAtQuitSince) {
            sessions.cleanup(kept, keptAtQuitSince);
        },
    }};

    // A capture file in the temporary folder (or the export folder) recorded `age` ago.
    CaptureHistoryRecord capture(const QString& name, std::chrono::seconds age, bool inTempFolder = true,
                                 CaptureHistoryType type = CaptureHistoryType::dadevoviza)
    {
        const QString folder = inTempFolder ? temp.tempCaptureDirectory() : home.path() + u"/Exports"_s;
        const QString path = folder + u"/"_s + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pixels");
        f.close();
        CaptureHistoryRecord r{QUuid::createUuid(), path, name, type, 6, clock.now().addSecs(-age.count()), {}, {}, {}, {}, false};
        store.add(r);
        return r;
    }
    QString thumbnail(const QString& name)
    {
        const QString path = thumbnails.thumbnailsDirectory() + u"/"_s + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpg");
        return path;
    }
    bool hasSession(const QString& path) { return sessions.load(path).has_value(); }
    void session(const QString& path)
    {
        AnnotationSessionData data;
        data.originalImageData = "original";
        ASSERT_TRUE(sessions.persist(data, path)) << path;
    }
    QStringList paths()
    {
        QStringList out;
        for (const CaptureHistoryRecord& r : store.readRecords().value_or(QList<CaptureHistoryRecord>()))
            out.append(r.fileName);
        return out;
    }
    bool logged(const QString& text) { return log.lines().join(u'\n').contains(text); }
};

constexpr std::chrono::seconds days(int n)
{
    return std::chrono::seconds(qint64(n) * 86'400);
}

} // namespace

TEST(CaptureHistoryRetentionService, TheLimitsRemoveRecordsAndTheTemporaryFilesNoRecordNeeds)
{
    using std::chrono::seconds;
    const QStringList everyRecord{u"new.png"_s,      u"shared.png"_s,   u"at-cutoff.png"_s,
                                  u"old.png"_s,      u"exported.png"_s, u"shared.png"_s};
    const struct {
        const char* name;
        std::optional<qint64> retentionDays, maxCount;
        QStringList kept;       // records left, newest first
        QStringList filesGone;  // capture files deleted
    } cases[] = {
        {"30 days", 30, 500, {u"new.png"_s, u"shared.png"_s, u"at-cutoff.png"_s}, {u"old.png"_s}},
        {"2 records", 0, 2, {u"new.png"_s, u"shared.png"_s}, {u"at-cutoff.png"_s, u"old.png"_s}},
        {"both limits", 30, 2, {u"new.png"_s, u"shared.png"_s}, {u"at-cutoff.png"_s, u"old.png"_s}},
        {"as many records as allowed", 0, 6, everyRecord, {}},
        {"no limits", 0, 0, everyRecord, {}},
        {"negative limits", -1, -5, everyRecord, {}},
        {"settings absent", std::nullopt, std::nullopt, everyRecord, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RetentionSweep s;
        if (c.retentionDays)
            s.defaults.set(u"history.retentionDays"_s, *c.retentionDays);
        if (c.maxCount)
            s.defaults.set(u"history.maxCount"_s, *c.maxCount);
        const QList<CaptureHistoryRecord> files{
            s.capture(u"new.png"_s, seconds(10)),
            s.capture(u"shared.png"_s, days(1)),
            s.capture(u"at-cutoff.png"_s, days(30)),             // exactly at the cut-off: kept by age
            s.capture(u"old.png"_s, days(30) + seconds(1)),
            s.capture(u"exported.png"_s, days(35), false),        // outside the temporary folder: never deleted
        };
        s.capture(u"shared.png"_s, days(40));  // the same temporary file: it stays for the newer record

        s.service.sweep();

        EXPECT_EQ(s.paths(), c.kept);
        for (const CaptureHistoryRecord& r : files)
            EXPECT_EQ(QFile::exists(r.filePath), !c.filesGone.contains(r.fileName)) << r.fileName;
        for (const QString& gone : c.filesGone)
            EXPECT_TRUE(s.logged(u"Capture history retention deleted temp file {fileName=%1}"_s.arg(gone))) << gone;
        EXPECT_TRUE(s.logged(u"Capture history retention sweep completed"_s));
    }
}

TEST(CaptureHistoryRetentionService, ThumbnailsAndSessionsOfNoRecordAreRemoved)
{
    const struct {
        const char* name;
        bool historyOn;
        bool orphansGo;
    } cases[] = {
        {"history on", true, true},
        {"history off: nothing is removed", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RetentionSweep s;
        s.defaults.set(u"history.retentionDays"_s, qint64(30));
        s.defaults.set(u"history.maxCount"_s, qint64(500));
        const CaptureHistoryRecord shot = s.capture(u"shot.png"_s, days(2));
        const CaptureHistoryRecord video = s.capture(u"clip.mp4"_s, days(2), true, CaptureHistoryType::video);
        const QString key = HistoryThumbnailGenerator::recordKey(shot.id);
        const QStringList owned{s.thumbnail(key + u"-preview-v2-1772280000000-6.jpg"_s), s.thumbnail(key + u".jpg"_s),
                                s.thumbnail(HistoryThumbnailGenerator::recordKey(video.id) + u"-x.jpg"_s)};
        const QStringList orphans{s.thumbnail(HistoryThumbnailGenerator::recordKey(QUuid::createUuid()) + u"-preview-v2-1-6.jpg"_s),
                                  s.thumbnail(key + u"x.jpg"_s), s.thumbnail(u"notes.txt"_s), s.thumbnail(u".hidden"_s)};
        QDir().mkpath(s.thumbnails.thumbnailsDirectory() + u"/folder"_s);
        const QString elsewhere = s.home.writeFile(u"Pictures/opened.png"_s, "png");
        for (const QString& path : {shot.filePath, video.filePath, elsewhere})
            s.session(path);
        if (!c.historyOn)
            s.defaults.set(u"history.enabled"_s, false);
        // Right after launch the store has not published its rows yet.
        ASSERT_TRUE(s.store.records().isEmpty());

        s.service.sweep();

        for (const QString& path : owned)
            EXPECT_TRUE(QFile::exists(path)) << path;
        for (const QString& path : orphans)
            EXPECT_EQ(QFile::exists(path), !c.orphansGo) << path;
        EXPECT_EQ(QFile::exists(s.thumbnails.thumbnailsDirectory() + u"/folder"_s), !c.orphansGo);
        EXPECT_TRUE(s.hasSession(shot.filePath));
        EXPECT_EQ(s.hasSession(video.filePath), !c.orphansGo) << "only screenshots keep sessions";
        EXPECT_EQ(s.hasSession(elsewhere), !c.orphansGo) << "a file history never recorded";
        EXPECT_EQ(s.logged(u"Capture history orphan thumbnails cleaned {thumbnailCount=5}"_s), c.orphansGo);
        EXPECT_EQ(s.logged(u"Capture history retention sweep skipped; history disabled"_s), !c.historyOn);
    }
}

// The unsaved edits of a file from elsewhere, kept when the program quit, stay as long as a capture
// of that age would, while the file is unchanged.
TEST(CaptureHistoryRetentionService, EditsKeptAtQuitStayAsLongAsACaptureWould)
{
    const struct {
        const char* name;
        qint64 retentionDays;
        std::chrono::seconds age;
        bool fileEdited;
        bool stays;
    } cases[] = {
        {"younger than the retention age", 30, days(10), false, true},
        {"older than the retention age", 30, days(31), false, false},
        {"no retention age", 0, days(400), false, true},
        {"the file edited since", 30, days(1), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RetentionSweep s;
        s.defaults.set(u"history.retentionDays"_s, c.retentionDays);
        const QString opened = s.home.writeFile(u"Pictures/opened.png"_s, "png");
        AnnotationSessionData data;
        data.originalImageData = "original";
        ASSERT_TRUE(s.sessions.persist(data, opened, AnnotationSessionStore::PersistReason::keptAtQuit));
        if (c.fileEdited)
            s.home.writeFile(u"Pictures/opened.png"_s, "png, edited");
        s.clock.advance(std::chrono::duration_cast<std::chrono::milliseconds>(c.age).count());

        s.service.sweep();

        EXPECT_EQ(s.hasSession(opened), c.stays);
        EXPECT_EQ(QFile::exists(s.sessions.sessionDirectory(
                      AnnotationSessionStore::pathHash(AnnotationSessionStore::normalizedPath(opened)))),
                  c.stays);
    }
}

TEST(CaptureHistoryRetentionService, AnUnavailableDatabaseSkipsTheSweep)
{
    RetentionSweep s;
    const CaptureHistoryRecord shot = s.capture(u"shot.png"_s, days(2));
    const QString orphan = s.thumbnail(u"stray.jpg"_s);
    s.session(shot.filePath);
    TempHome broken;
    broken.writeFile(u".local/share/Vuro Dezavovuru"_s, "in the way");
    DatabaseRegistry unavailable{broken.paths().applicationSupport(), s.clock};
    CaptureHistoryStore store{unavailable, s.defaults, s.clock, s.log};
    CaptureHistoryRetentionService service{{
        .store = store,
        .defaults = s.defaults,
        .logger = s.log,
        .clock = s.clock,
        .thumbnailsDirectory = s.thumbnails.thumbnailsDirectory(),
        .isTempFile = [&](const QString& path) { return s.temp.isTempFile(path); },
        .cleanupAnnotationSessions = [&](const QSet<QString>& kept, std::optional<QDateTime> keptAtQuitSince) {
            s.sessions.cleanup(kept, keptAtQuitSince);
        },
    }};
    service.sweep();
    EXPECT_TRUE(QFile::exists(orphan));
    EXPECT_TRUE(s.hasSession(shot.filePath));
    EXPECT_TRUE(s.logged(u"Capture history retention sweep skipped; database unavailable"_s));
}

TEST(CaptureHistoryRetentionService, StartSweepsOnTheNextTurnOfTheEventLoopOnce)
{
    RetentionSweep s;
    s.defaults.set(u"history.maxCount"_s, qint64(1));
    s.capture(u"a.png"_s, days(1));
    s.capture(u"b.png"_s, days(2));
    s.service.start();
    EXPECT_EQ(s.paths().size(), 2) << "not inside start()";
    EXPECT_TRUE(s.service.isStarted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.paths().size() == 1; }, 5000));
    EXPECT_TRUE(s.logged(u"Capture history retention service started"_s));
    s.service.start();  // once per process: a second call starts nothing
    EXPECT_EQ(s.log.lines().filter(u"Capture history retention service started"_s).size(), 1);
}
