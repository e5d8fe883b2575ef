#include "Features/History/HistoryWindowController.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/History/HistoryThumbnailGenerator.h"
#include "support/CountingFileAccess.h"
#include "support/DataHomeOverride.h"
#include "support/HistoryRecordNames.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The record actions over a real history database, thumbnail folder and annotation sessions in a
// temporary home, and the desktop Trash inside it; toasts, alerts and clipboard calls recorded.
struct RecordActionsTest : ::testing::Test {
    TempHome home;
    DataHomeOverride dataHome{home.path() + u"/.local/share"_s};
    ManualClock clock{QDateTime(QDate(2026, 12, 18), QTime(9, 0))};
    TestLogger log;
    DatabaseRegistry registry{home.paths().applicationSupport(), clock};
    UserDefaults defaults{{}};
    CountingFileAccess fileAccess;
    HistoryThumbnailGenerator thumbnails{home.path() + u"/HistoryThumbnails"_s, log};
    CaptureHistoryStore store{registry, defaults, clock, log, CaptureHistoryStore::FileChanges{}, CaptureHistoryStore::Delivery::immediate};
    AnnotationSessionStore sessions{{.rootDirectory = home.path() + u"/AnnotationSessions"_s,
                                     .logger = log,
                                     .fileAccess = fileAccess,
                                     .clock = clock}};
    QList<std::pair<QString, AppToastStyle>> toasts;
    QList<int> alerts;
    bool confirm = true;
    QStringList untrashable;
    QStringList clipboard;  // "image:", "media:", "files:" and the paths
    int hidden = 0;
    QList<QUuid> annotated, videoEdited;

    HistoryWindowController actions{{
        .logger = &log.logger(),
        .fileAccess = &fileAccess,
        .showToast = [this](const QString& m, AppToastStyle s, double) { toasts.append({m, s}); },
        .confirmDelete = [this](int count) { alerts.append(count); return confirm; },
        .hidePanel = [this] { ++hidden; },
        .restoreHistoryItem = [](const CaptureHistoryRecord& r, std::function<void(std::optional<QUuid>)> done) {
            done(QFileInfo::exists(r.filePath) ? std::optional(r.id) : std::nullopt);
        },
        .openAnnotation = [this](const QUuid& id) { annotated.append(id); },
        .openVideoEditor = [this](const QUuid& id) { videoEdited.append(id); },
        .copyImage = [this](const QUrl& f) { clipboard << u"image:"_s + f.toLocalFile(); },
        .copyMediaFile = [this](const QUrl& f) { clipboard << u"media:"_s + f.toLocalFile(); },
        .copyFileURLs = [this](const QList<QUrl>& fs) {
            QStringList paths;
            for (const QUrl& f : fs)
                paths << f.toLocalFile();
            clipboard << u"files:"_s + paths.join(u'|');
        },
        .moveToTrash = [this](const QString& path) { return !untrashable.contains(path) && QFile::moveToTrash(path); },
        .removeRecords = [this](const QList<QUuid>& ids) { store.remove(ids); },
        .deleteThumbnail = [this](const QUuid& id) { thumbnails.deleteThumbnail(id); },
        .deleteAnnotationSession = [this](const QString& path) { sessions.deleteSession(path); },
    }};

    // A record of a file written here (or only named, when `onDisk` is false), with a thumbnail
    // file and, for a picture, a session folder.
    CaptureHistoryRecord add(const QString& name, CaptureHistoryType type, bool onDisk = true)
    {
        const QString path = home.path() + u"/Captures/"_s + name;
        if (onDisk)
            home.writeFile(u"Captures/"_s + name, "capture");
        CaptureHistoryRecord r{QUuid::createUuid(), path, name, type, 7, clock.now(), {}, {}, {}, {}, false};
        store.add(r);
        home.writeFile(QDir(home.path()).relativeFilePath(thumbnails.thumbnailsDirectory()) + u"/"_s
                           + HistoryThumbnailGenerator::recordKey(r.id) + u"-preview-v2-1-7.jpg"_s,
                       "jpg");
        if (type == CaptureHistoryType::dadevoviza)
            QDir().mkpath(sessionFolder(path));
        return r;
    }
    QString sessionFolder(const QString& path) const
    {
        return sessions.sessionDirectory(AnnotationSessionStore::pathHash(AnnotationSessionStore::normalizedPath(path)));
    }
    QStringList trashed() const { return trashedFileNames(home.path() + u"/.local/share"_s); }
    QStringList storedNames() { return sortedRecordNames(store); }
    bool hasThumbnail(const QUuid& id) const
    {
        return !QDir(thumbnails.thumbnailsDirectory()).entryList({HistoryThumbnailGenerator::recordKey(id) + u"*"_s}).isEmpty();
    }
};

}  // namespace

// Confirmed: each file to the Trash, then rows, thumbnails and picture sessions go; a missing file's
// record goes too; the same record twice counts once.
TEST_F(RecordActionsTest, ConfirmedDeleteTrashesFilesAndRemovesEverythingOfThem)
{
    const CaptureHistoryRecord a = add(u"a.png"_s, CaptureHistoryType::dadevoviza);
    const CaptureHistoryRecord b = add(u"b.mp4"_s, CaptureHistoryType::video);
    const CaptureHistoryRecord gone = add(u"gone.png"_s, CaptureHistoryType::dadevoviza, false);
    const CaptureHistoryRecord other = add(u"other.png"_s, CaptureHistoryType::dadevoviza);

    EXPECT_EQ(actions.deleteRecords({a, b, a, gone}, true), 3);
    EXPECT_EQ(alerts, QList<int>{3});
    EXPECT_EQ(trashed(), (QStringList{u"a.png"_s, u"b.mp4"_s}));
    EXPECT_EQ(storedNames(), QStringList{u"other.png"_s});
    EXPECT_FALSE(hasThumbnail(a.id) || hasThumbnail(b.id) || hasThumbnail(gone.id));
    EXPECT_TRUE(hasThumbnail(other.id));
    EXPECT_FALSE(QDir(sessionFolder(a.filePath)).exists());
    EXPECT_FALSE(QDir(sessionFolder(gone.filePath)).exists()) << "a picture's session goes even when its file is gone";
    EXPECT_TRUE(QDir(sessionFolder(other.filePath)).exists());
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts[0], std::pair(u"Deleted 3 capture item(s)"_s, AppToastStyle::success));
    const QStringList done = log.lines().filter(u"History records deleted"_s);
    ASSERT_EQ(done.size(), 1);
    EXPECT_TRUE(done[0].contains(u"recordCount=3"_s) && done[0].contains(u"fileCount=2"_s)) << done[0].toStdString();
    EXPECT_EQ(fileAccess.begun, 3);
    EXPECT_EQ(fileAccess.stopped, 3);
}

// A file that cannot go to the Trash keeps its record, thumbnail and session, with an error toast;
// the others go; the count is of records removed.
TEST_F(RecordActionsTest, AFileThatStaysKeepsItsRecord)
{
    const CaptureHistoryRecord stuck = add(u"stuck.png"_s, CaptureHistoryType::dadevoviza);
    const CaptureHistoryRecord movable = add(u"movable.png"_s, CaptureHistoryType::dadevoviza);
    untrashable << stuck.filePath;

    EXPECT_EQ(actions.deleteRecords({stuck, movable}, false), 1);
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_TRUE(QFile::exists(stuck.filePath));
    EXPECT_EQ(trashed(), QStringList{u"movable.png"_s});
    EXPECT_EQ(storedNames(), QStringList{u"stuck.png"_s});
    EXPECT_TRUE(hasThumbnail(stuck.id));
    EXPECT_TRUE(QDir(sessionFolder(stuck.filePath)).exists());
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts[0].second, AppToastStyle::error);
    EXPECT_EQ(toasts[0].first, u"1 capture item(s) could not be moved to Trash and stay in History"_s);
    EXPECT_EQ(log.lines().filter(u"History delete kept a record"_s).size(), 1);
}

// Cancelled or empty: nothing changes; cancelled writes its debug entry, empty writes nothing.
TEST_F(RecordActionsTest, CancelledAndEmptyDeletesChangeNothing)
{
    const CaptureHistoryRecord a = add(u"a.png"_s, CaptureHistoryType::dadevoviza);
    EXPECT_EQ(actions.deleteRecords({}, true), 0);
    EXPECT_TRUE(alerts.isEmpty());
    confirm = false;
    EXPECT_EQ(actions.deleteRecords({a}, true), 0);
    EXPECT_EQ(alerts, QList<int>{1});
    EXPECT_TRUE(QFile::exists(a.filePath));
    EXPECT_EQ(storedNames(), QStringList{u"a.png"_s});
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_EQ(log.lines().filter(u"History delete cancelled by user"_s).size(), 1);
    EXPECT_TRUE(log.lines().filter(u"History records deleted"_s).isEmpty());
}

// Copy: existing files only; one by its kind, several as files; none leaves the clipboard alone.
TEST_F(RecordActionsTest, CopyChoosesByKindAndCount)
{
    const CaptureHistoryRecord pic = add(u"pic.png"_s, CaptureHistoryType::dadevoviza);
    const CaptureHistoryRecord gif = add(u"clip.gif"_s, CaptureHistoryType::gif);
    const CaptureHistoryRecord video = add(u"rec.mp4"_s, CaptureHistoryType::video);
    const CaptureHistoryRecord gone = add(u"gone.png"_s, CaptureHistoryType::dadevoviza, false);

    actions.copyToClipboard({gif});
    actions.copyToClipboard({video});
    actions.copyToClipboard({gone, pic});
    actions.copyToClipboard({video, gone, pic});
    actions.copyToClipboard({gone});
    EXPECT_EQ(clipboard, (QStringList{u"image:"_s + gif.filePath, u"media:"_s + video.filePath, u"image:"_s + pic.filePath,
                                      u"files:"_s + video.filePath + u"|"_s + pic.filePath}));
    EXPECT_EQ(toasts.size(), 4);
    const QStringList copied = log.lines().filter(u"History copied selection to clipboard"_s);
    ASSERT_EQ(copied.size(), 4);
    EXPECT_TRUE(copied[2].contains(u"requestedCount=2"_s) && copied[2].contains(u"copiedCount=1"_s)
                && copied[2].contains(u"multiItem=false"_s))
        << copied[2].toStdString();
    EXPECT_EQ(log.lines().filter(u"History clipboard copy skipped; no existing files"_s).size(), 1);
}

// Open: a missing file is only logged and the panel stays; otherwise the panel hides and the card
// opens in the editor of its kind (a GIF in the video editor).
TEST_F(RecordActionsTest, OpenReachesTheEditorOfTheKind)
{
    const CaptureHistoryRecord pic = add(u"pic.png"_s, CaptureHistoryType::dadevoviza);
    const CaptureHistoryRecord gif = add(u"clip.gif"_s, CaptureHistoryType::gif);
    const CaptureHistoryRecord gone = add(u"gone.png"_s, CaptureHistoryType::dadevoviza, false);
    actions.openItem(gone);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(log.lines().filter(u"History open skipped; file missing"_s).size(), 1);
    actions.openItem(pic);
    actions.openItem(gif);
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(annotated, QList<QUuid>{pic.id});
    EXPECT_EQ(videoEdited, QList<QUuid>{gif.id});
}
