#include "Features/PostCapture/PostCaptureActionHandler.h"
#include "Features/Annotate/Models/AnnotationSessionData.h"

#include "Services/PostCapture/PostCaptureTestSupport.h"

#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Clipboard/ClipboardTempFiles.h"

#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/FeatureAvailability.h"

#include "support/TestLogger.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using A = AfterCaptureAction;

// Each reading a millisecond later, so records keep the order they were added in.
struct TickingClock final : Clock {
    mutable QDateTime t{QDate(2026, 12, 16), QTime(23, 50)};
    QDateTime now() const override { return t = t.addMSecs(1); }
};

const QMimeData* clipboardData() { return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard); }

struct PostCaptureActionHandlerTest : testing::Test {
    TempHome home;
    TickingClock clock;
    DatabaseRegistry registry{home.paths().applicationSupport(), clock};
    UserDefaults defaults{home.path() + u"/defaults.json"_s};
    CrashSentinel sentinel{defaults};
    DiagnosticLogger logger{home.paths().logs(), defaults, clock, sentinel};
    CaptureHistoryStore history{registry, defaults, clock, logger, CaptureHistoryStore::Delivery::immediate};
    TestLogger testLogger;
    FeatureAvailability availability{testLogger, [](const QString&) {}};

    MatrixPreferences preferences;
    RecordingQuickAccess quickAccess;
    CountingFileAccess fileAccess;
    CountingFileAccess clipboardFileAccess;
    ClipboardTempFiles clipboardFiles{home.paths().applicationSupport() + u"/Captures"_s, {}};
    ClipboardHelper clipboard{testLogger, defaults, clipboardFileAccess, clipboardFiles};
    QStringList editor;  // "item:<path>", "file:<path>"
    QStringList tempFiles;

    std::unique_ptr<PostCaptureActionHandler> handler;

    // The default preset's stand-in: rewrites the file, answers a session; what was stored.
    std::function<PostCaptureServices::Session(const QUrl&)> applyDefaultPreset = [](const QUrl&) { return nullptr; };
    QStringList persisted;  // "<path>:<original bytes>"
    QSet<QString> sessionsNotKept;  // files whose sessions the session store would not keep
    QStringList sessionsSaved;  // "<card id>"

    void SetUp() override
    {
        QGuiApplication::clipboard()->setText(u"before"_s);
        PostCaptureServices services;
        services.applyDefaultPreset = [this](const QUrl& url) { return applyDefaultPreset(url); };
        services.persistSession = [this](PostCaptureServices::Session session, const QString& path) {
            persisted.append(path + u":"_s + QString::fromLatin1(session->originalImageData));
            return true;
        };
        services.shouldPersistSession = [this](const QString& path) { return !sessionsNotKept.contains(path); };
        services.saveSessionData = [this](PostCaptureServices::Session, const QUuid& id) { sessionsSaved.append(id.toString()); };
        services.openAnnotationForItem = [this](const QuickAccessItem& item) { editor.append(u"item:"_s + item.url); };
        services.openAnnotationForFile = [this](const QString& path, PostCaptureServices::Session) {
            editor.append(u"file:"_s + path);
        };
        services.isTempFile = [this](const QString& path) { return tempFiles.contains(path); };
        services.history = &history;
        services.clipboard = &clipboard;
        services.logger = &testLogger.logger();
        services.availability = &availability;
        handler = std::make_unique<PostCaptureActionHandler>(preferences, quickAccess, fileAccess, services);
    }

    QString writeImage(const QString& name, QSize size = {30, 20}, const char* format = "png")
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = home.path() + u"/"_s + name;
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        return home.writeFile(name, bytes);
    }
    QList<CaptureHistoryRecord> records()
    {
        history.refreshRecords();
        auto list = history.records();
        std::reverse(list.begin(), list.end());  // oldest first
        return list;
    }
    QStringList recordNames()
    {
        QStringList out;
        for (const auto& r : records())
            out.append(r.fileName);
        return out;
    }
    std::optional<QuickAccessItem> runScreenshot(const QString& path, bool pin)
    {
        bool done = false;
        std::optional<QuickAccessItem> result;
        handler->handleDadevovizaCapture(QUrl::fromLocalFile(path), pin, [&](std::optional<QuickAccessItem> item) {
            result = item;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }));
        return result;
    }
    void runVideo(const QString& path, bool skipQuickAccess)
    {
        bool done = false;
        handler->handleVideoCapture(QUrl::fromLocalFile(path), skipQuickAccess, [&] { done = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }));
    }
    void runBatch(const QStringList& paths)
    {
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls.append(QUrl::fromLocalFile(p));
        bool done = false;
        handler->handleDadevovizaCaptures(urls, [&] { done = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }));
    }
};

// One screenshot through every combination that matters of the matrix and the card service.
TEST_F(PostCaptureActionHandlerTest, ScreenshotActionsFollowTheMatrix)
{
    const struct {
        const char* what;
        bool copy, card, annotate, pin, quickAccessOn;
        QStringList quickAccessCalls;  // with %1 for the path, %2 for the card's id
        QString editorCall;            // "item" or "file" or ""
        bool returnsItem;
    } cases[] = {
        {"nothing on", false, false, false, false, true, {}, u""_s, false},
        {"copy only", true, false, false, false, true, {}, u""_s, false},
        {"card and editor", false, true, true, false, true, {u"card:%1"_s}, u"item"_s, true},
        {"card asked, quick access off, editor by file", false, true, true, false, false, {u"card:%1"_s}, u"file"_s, false},
        {"pin with a card pins the card", false, true, false, true, true, {u"card:%1"_s, u"pin-id:%2"_s}, u""_s, true},
        {"pin without a card pins the file", true, false, true, true, true, {u"pin-url:%1"_s}, u"item"_s, true},
        {"pin with quick access off", false, false, false, true, false, {u"pin-url:%1"_s}, u""_s, false},
        {"everything on", true, true, true, true, true, {u"card:%1"_s, u"pin-id:%2"_s}, u"item"_s, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QGuiApplication::clipboard()->setText(u"before"_s);
        quickAccess.calls.clear();
        quickAccess.made.clear();
        quickAccess.enabled = c.quickAccessOn;
        editor.clear();
        preferences.cells.clear();
        preferences.set(A::copyFile, CaptureType::screenshot, c.copy);
        preferences.set(A::showQuickAccess, CaptureType::screenshot, c.card);
        preferences.set(A::openAnnotate, CaptureType::screenshot, c.annotate);
        const QString path = writeImage(u"shot-%1.png"_s.arg(++n));

        const auto item = runScreenshot(path, c.pin);

        QStringList expected;
        for (const QString& call : c.quickAccessCalls)
            expected.append(QString(call).replace(u"%1"_s, path).replace(
                u"%2"_s, quickAccess.made.isEmpty() ? QString() : quickAccess.made.front().id.toString()));
        EXPECT_EQ(quickAccess.calls, expected);
        EXPECT_EQ(item.has_value(), c.returnsItem);
        if (item) {
            EXPECT_EQ(item->url, path);
        }
        EXPECT_EQ(editor, c.editorCall.isEmpty() ? QStringList{} : QStringList{c.editorCall + u":"_s + path});
        if (c.copy) {
            EXPECT_EQ(clipboardData()->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
            EXPECT_TRUE(clipboardData()->hasFormat(u"image/png"_s));
        } else {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
        }
        // The history record comes after the actions, whatever they were.
        ASSERT_FALSE(records().isEmpty());
        EXPECT_EQ(records().back().filePath, path);
        EXPECT_EQ(records().back().width, 30);
        EXPECT_EQ(records().back().height, 20);
        EXPECT_EQ(records().back().duration, std::nullopt);
    }
    EXPECT_EQ(fileAccess.begun, fileAccess.stopped);
    EXPECT_EQ(fileAccess.begun, int(std::size(cases)));
}

TEST_F(PostCaptureActionHandlerTest, MissingScreenshotSkipsEveryActionAndTheRecord)
{
    for (const AfterCaptureAction action : kAfterCaptureActions)
        preferences.set(action, CaptureType::screenshot, true);
    const QString path = home.path() + u"/vanished-shot.png"_s;
    EXPECT_EQ(runScreenshot(path, true), std::nullopt);
    EXPECT_TRUE(quickAccess.calls.isEmpty());
    EXPECT_TRUE(editor.isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
    EXPECT_TRUE(records().isEmpty());
    EXPECT_EQ(fileAccess.begun, 1);
    EXPECT_EQ(fileAccess.stopped, 1);
    const QStringList log = testLogger.lines().filter(u"vanished-shot.png"_s);
    const auto lineOf = [&](const QString& text) {
        for (qsizetype i = 0; i < log.size(); ++i)
            if (log[i].contains(text))
                return i;
        return qsizetype(-1);
    };
    const auto skipped = lineOf(u"Post-capture actions skipped; file missing"_s);
    const auto history = lineOf(u"Dezavovuru history add skipped; file missing"_s);
    EXPECT_GE(skipped, 0);
    EXPECT_GT(history, skipped);
}

TEST_F(PostCaptureActionHandlerTest, StartEntryNamesTheLocationAndTheSkipFlag)
{
    const QString temp = writeImage(u"in-temp.png"_s);
    const QString exported = writeImage(u"exported.png"_s);
    tempFiles.append(temp);
    runScreenshot(temp, false);
    runScreenshot(exported, false);
    const QStringList started = testLogger.lines().filter(u"Post-capture actions started"_s);
    EXPECT_FALSE(started.filter(u"fileName=in-temp.png"_s).filter(u"location=temp"_s).isEmpty());
    EXPECT_FALSE(started.filter(u"fileName=exported.png"_s).filter(u"location=export"_s).filter(u"skipQuickAccess=false"_s).isEmpty());
}

// Recordings: never a pin or an editor; a card only when allowed; the clipboard gets the file.
TEST_F(PostCaptureActionHandlerTest, RecordingActionsAndRecords)
{
    const QByteArray movie = mp4File(600, 600 * 4 + 300, mp4Track("vide", 1920, 1080));
    const struct {
        const char* what;
        QString name;
        QByteArray bytes;
        bool skipQuickAccess, copy, card;
        bool expectCard;
        CaptureHistoryType type;
        std::optional<double> duration;
        std::optional<int> width, height;
    } cases[] = {
        {"from the result window", u"rec-1.mp4"_s, movie, true, true, true, false, CaptureHistoryType::video, 4.5, 1920, 1080},
        {"card allowed", u"rec-2.mov"_s, movie, false, false, true, true, CaptureHistoryType::video, 4.5, 1920, 1080},
        {"GIF in capitals", u"rec-3.GIF"_s, "GIF89a", false, true, false, false, CaptureHistoryType::gif, {}, {}, {}},
        {"audio only", u"rec-4.m4a"_s, mp4File(1000, 2500, mp4Track("soun", 0, 0)), true, false, false, false,
         CaptureHistoryType::video, 2.5, {}, {}},
        {"zero duration", u"rec-5.mp4"_s, mp4File(600, 0, mp4Track("vide", 640, 480)), true, false, false, false,
         CaptureHistoryType::video, {}, 640, 480},
        {"not a movie", u"rec-6.webm"_s, "\x1a\x45\xdf\xa3", true, false, false, false, CaptureHistoryType::video, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QGuiApplication::clipboard()->setText(u"before"_s);
        quickAccess.calls.clear();
        preferences.cells.clear();
        // The screenshot column is on throughout and must not leak into recordings.
        for (const AfterCaptureAction action : kAfterCaptureActions)
            preferences.set(action, CaptureType::screenshot, true);
        preferences.set(A::copyFile, CaptureType::recording, c.copy);
        preferences.set(A::showQuickAccess, CaptureType::recording, c.card);
        const QString path = writeFile(c.name, c.bytes);

        runVideo(path, c.skipQuickAccess);

        EXPECT_EQ(quickAccess.calls, c.expectCard ? QStringList{u"video:"_s + path} : QStringList{});
        EXPECT_TRUE(editor.isEmpty());
        if (c.copy) {
            EXPECT_EQ(clipboardData()->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
            EXPECT_EQ(clipboardData()->text(), path);
            EXPECT_FALSE(clipboardData()->hasImage());
        } else {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
        }
        const auto list = records();
        ASSERT_FALSE(list.isEmpty());
        EXPECT_EQ(list.back().filePath, path);
        EXPECT_EQ(list.back().captureType, c.type);
        EXPECT_EQ(list.back().duration, c.duration);
        EXPECT_EQ(list.back().width, c.width);
        EXPECT_EQ(list.back().height, c.height);
    }
    const QStringList log = testLogger.lines();
    EXPECT_FALSE(log.filter(u"Video queued for history"_s).filter(u"fileName=rec-3.GIF"_s).filter(u"duration=unknown"_s)
                     .filter(u"type=gif"_s).filter(u"width=unknown"_s).isEmpty());
    EXPECT_FALSE(log.filter(u"Post-capture quick access action skipped"_s).filter(u"rec-1.mp4"_s)
                     .filter(u"skipQuickAccess=true"_s).isEmpty());
    EXPECT_FALSE(log.filter(u"Video queued for history"_s).filter(u"rec-1.mp4"_s).filter(u"duration=4.5"_s).isEmpty());
}

TEST_F(PostCaptureActionHandlerTest, MissingRecordingAddsNoRecord)
{
    preferences.set(A::copyFile, CaptureType::recording, true);
    runVideo(home.path() + u"/gone-rec.mp4"_s, true);
    EXPECT_TRUE(records().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
    EXPECT_FALSE(testLogger.lines().filter(u"Video history add skipped; file missing"_s).filter(u"gone-rec.mp4"_s).isEmpty());
}

// Several displays: file URLs only, a card each, the editor for the first, a record each, in order.
TEST_F(PostCaptureActionHandlerTest, BatchesOfSeveralFiles)
{
    for (const AfterCaptureAction action : kAfterCaptureActions)
        preferences.set(action, CaptureType::screenshot, true);
    const QString one = writeImage(u"display-1.png"_s, {40, 30});
    const QString three = writeImage(u"display-3.png"_s, {50, 20});
    const QString missing = home.path() + u"/display-2.png"_s;

    runBatch({one, missing, three});

    EXPECT_EQ(clipboardData()->urls(), (QList<QUrl>{QUrl::fromLocalFile(one), QUrl::fromLocalFile(three)}));
    EXPECT_FALSE(clipboardData()->hasFormat(u"image/png"_s));
    EXPECT_EQ(quickAccess.calls, (QStringList{u"card:"_s + one, u"card:"_s + three}));
    EXPECT_EQ(editor, QStringList{u"file:"_s + one});
    EXPECT_EQ(recordNames(), (QStringList{u"display-1.png"_s, u"display-3.png"_s}));
    EXPECT_EQ(records().front().width, 40);
    EXPECT_EQ(fileAccess.begun, 0);  // no bracket around a batch
    const QStringList log = testLogger.lines();
    EXPECT_FALSE(log.filter(u"Dezavovuru batch opened first capture in Annotate"_s).filter(u"fileName=display-1.png"_s)
                     .filter(u"skippedCount=1"_s).isEmpty());
    EXPECT_FALSE(log.filter(u"Dezavovuru batch post-capture started"_s).filter(u"count=2"_s).isEmpty());
}

TEST_F(PostCaptureActionHandlerTest, BatchWithOneOrNoFileLeft)
{
    preferences.set(A::copyFile, CaptureType::screenshot, true);
    runBatch({home.path() + u"/x1.png"_s, home.path() + u"/x2.png"_s, home.path() + u"/x3.png"_s});
    EXPECT_TRUE(records().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
    EXPECT_FALSE(testLogger.lines().filter(u"Dezavovuru batch post-capture skipped; no files"_s)
                     .filter(u"requestedCount=3"_s).isEmpty());

    // One file left is a single screenshot: its image goes to the clipboard, with the bracket.
    const QString only = writeImage(u"only-display.png"_s);
    runBatch({home.path() + u"/x4.png"_s, only});
    EXPECT_TRUE(clipboardData()->hasFormat(u"image/png"_s));
    EXPECT_EQ(recordNames(), QStringList{u"only-display.png"_s});
    EXPECT_EQ(fileAccess.begun, 1);
}

TEST_F(PostCaptureActionHandlerTest, HistorySwitchedOffRefusesTheRecordButTheActionsRun)
{
    defaults.set(u"history.enabled"_s, false);
    preferences.set(A::copyFile, CaptureType::screenshot, true);
    const QString path = writeImage(u"no-history.png"_s);
    runScreenshot(path, false);
    EXPECT_EQ(clipboardData()->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_TRUE(records().isEmpty());
    EXPECT_FALSE(testLogger.lines().filter(u"Dezavovuru queued for history"_s).filter(u"no-history.png"_s).isEmpty());
}

TEST_F(PostCaptureActionHandlerTest, ImageSizesComeFromTheFileHeader)
{
    const struct {
        QString name;
        QByteArray bytes;
        std::optional<int> width, height;
    } cases[] = {
        {u"big.png"_s, {}, 2880, 1800},
        {u"photo.jpg"_s, {}, 64, 48},
        {u"broken.png"_s, "not an image", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QString path;
        if (c.bytes.isEmpty())
            path = writeImage(c.name, QSize(*c.width, *c.height), c.name.endsWith(u"jpg"_s) ? "jpeg" : "png");
        else
            path = writeFile(c.name, c.bytes);
        runScreenshot(path, false);
        EXPECT_EQ(records().back().width, c.width);
        EXPECT_EQ(records().back().height, c.height);
    }
    EXPECT_FALSE(testLogger.lines().filter(u"Dezavovuru queued for history"_s).filter(u"fileName=broken.png"_s)
                     .filter(u"height=unknown"_s).isEmpty());
}

// Edited re-saves: copied again in call order, so the last save ends on the clipboard.
TEST_F(PostCaptureActionHandlerTest, EditedScreenshotsReachTheClipboardInSaveOrder)
{
    preferences.set(A::copyFile, CaptureType::screenshot, true);
    QList<QUrl> saves;
    for (int i = 1; i <= 3; ++i)
        saves.append(QUrl::fromLocalFile(writeImage(u"edit-%1.png"_s.arg(i), QSize(10 * i, 10))));
    const qint64 before = ClipboardHelper::changeCount();
    for (const QUrl& url : saves)
        handler->copyEditedCaptureToClipboardIfEnabled(CaptureType::screenshot, url);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !handler->hasPendingEditedClipboardCopy(); }));
    EXPECT_EQ(ClipboardHelper::changeCount(), before + 3);
    EXPECT_EQ(clipboardData()->urls(), QList<QUrl>{saves.back()});
    const QStringList copies = testLogger.lines().filter(u"Copy image from file (off-main)"_s).filter(u"edit-"_s);
    ASSERT_EQ(copies.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(copies[i].contains(u"edit-%1.png"_s.arg(i + 1)));
}

TEST_F(PostCaptureActionHandlerTest, EditedCapturesWithCopyOffOrAsRecordings)
{
    const QString shot = writeImage(u"edit-off.png"_s);
    handler->copyEditedCaptureToClipboardIfEnabled(CaptureType::screenshot, QUrl::fromLocalFile(shot));
    EXPECT_FALSE(handler->hasPendingEditedClipboardCopy());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
    EXPECT_FALSE(testLogger.lines().filter(u"Edited capture clipboard copy skipped by preference"_s)
                     .filter(u"edit-off.png"_s).isEmpty());

    preferences.set(A::copyFile, CaptureType::recording, true);
    const QString video = writeFile(u"edited.mp4"_s, "movie");
    handler->copyEditedCaptureToClipboardIfEnabled(CaptureType::recording, QUrl::fromLocalFile(video));
    EXPECT_EQ(clipboardData()->urls(), QList<QUrl>{QUrl::fromLocalFile(video)});
    EXPECT_EQ(clipboardData()->text(), video);
}

} // namespace

// The default preset runs first: the card, the clipboard and the record see the rewritten file,
// and its session is stored and handed to the card.
TEST_F(PostCaptureActionHandlerTest, DefaultPresetRunsBeforeEveryActionAndItsSessionIsKept)
{
    using A = AfterCaptureAction;
    preferences.set(A::copyFile, CaptureType::screenshot, true);
    preferences.set(A::showQuickAccess, CaptureType::screenshot, true);
    const QString path = writeImage(u"framed.png"_s);
    applyDefaultPreset = [this](const QUrl& url) -> PostCaptureServices::Session {
        EXPECT_TRUE(quickAccess.calls.isEmpty());
        EXPECT_TRUE(records().isEmpty());
        writeImage(QFileInfo(url.toLocalFile()).fileName(), {50, 40});
        auto session = std::make_shared<AnnotationSessionData>();
        session->originalImageData = "original";
        return session;
    };

    const auto item = runScreenshot(path, false);
    ASSERT_TRUE(item);
    EXPECT_EQ(persisted, QStringList{path + u":original"_s});
    EXPECT_EQ(sessionsSaved, QStringList{item->id.toString()});
    ASSERT_FALSE(records().isEmpty());
    EXPECT_EQ(records().back().width, 50);
    EXPECT_EQ(records().back().height, 40);
}

// The preset's session is written only where the session store keeps sessions, for a single
// screenshot and in a batch; the card is handed it either way.
TEST_F(PostCaptureActionHandlerTest, PresetSessionsAreStoredOnlyWhereTheSessionStoreKeepsThem)
{
    preferences.set(AfterCaptureAction::showQuickAccess, CaptureType::screenshot, true);
    applyDefaultPreset = [](const QUrl&) -> PostCaptureServices::Session {
        auto session = std::make_shared<AnnotationSessionData>();
        session->originalImageData = "original";
        return session;
    };
    const QString dropped = writeImage(u"not-kept.png"_s), kept = writeImage(u"kept.png"_s);
    const QString batchDropped = writeImage(u"batch-not-kept.png"_s), batchKept = writeImage(u"batch-kept.png"_s);
    sessionsNotKept = {dropped, batchDropped};

    runScreenshot(dropped, false);
    runScreenshot(kept, false);
    runBatch({batchDropped, batchKept});

    EXPECT_EQ(persisted, (QStringList{kept + u":original"_s, batchKept + u":original"_s}));
    EXPECT_EQ(sessionsSaved.size(), 4);
}
