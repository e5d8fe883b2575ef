#include "Features/QuickAccess/QuickAccessCardOperations.h"

#include "Features/Preferences/PreferencesManager.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowManaging.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Platform/Core/Clock.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString& path, const QByteArray& contents = "pixels")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
}

QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The stack as a list, and what was asked of it.
struct FakeHost final : QuickAccessCardOperationsHost {
    QList<QuickAccessItem> items;
    bool autoDismiss = true;
    QList<QUuid> started, cancelled, released, removed;
    QList<std::pair<QUuid, bool>> windowOpen;
    int copySounds = 0;

    std::optional<QuickAccessItem> item(const QUuid& id) const override
    {
        const auto it = std::ranges::find(items, id, &QuickAccessItem::id);
        return it == items.end() ? std::nullopt : std::optional(*it);
    }
    std::optional<QuickAccessItem> item(const QString& path) const override
    {
        const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        for (const QuickAccessItem& i : items)
            if (QDir::cleanPath(QFileInfo(i.url).absoluteFilePath()) == clean)
                return i;
        return std::nullopt;
    }
    void replaceItem(const QuickAccessItem& item) override
    {
        for (QuickAccessItem& i : items)
            if (i.id == item.id)
                i = item;
    }
    void removeFromStack(const QUuid& id) override
    {
        removed << id;
        items.removeIf([&](const QuickAccessItem& i) { return i.id == id; });
    }
    void startDismissTimer(const QUuid& id) override { started << id; }
    void cancelDismissTimer(const QUuid& id) override { cancelled << id; }
    void releaseHolds(const QUuid& id) override { released << id; }
    void pauseCountdownForActivity(const QUuid&) override { }
    void resumeCountdownForActivity(const QUuid&) override { }
    void setWindowOpen(const QUuid& id, bool isOpen) override { windowOpen.append({id, isOpen}); }
    void setCloudURL(const QUuid&, const QUrl&, const QString&) override { }
    bool autoDismissEnabled() const override { return autoDismiss; }
    void playCopySound(bool reduceMotion) override
    {
        EXPECT_FALSE(reduceMotion);
        ++copySounds;
    }
};

// The operations over real temporary captures and export folder in a temporary home, with the
// history and session stores kept as lists here.
struct Fixture {
    TempHome home;
    TestLogger log;
    UserDefaults defaults{QString()};
    TestLogger preferencesLog;
    PreferencesManager preferences{defaults, preferencesLog};
    OpenFileAccess access;
    TempCaptureManager temp{preferences, access, defaults, home.paths(), log};
    ClipboardTempFiles clipboardFiles{home.path() + u"/Clipboard"_s, {}};
    ClipboardHelper clipboard{log, defaults, access, clipboardFiles};
    FakeHost host;
    RecordingPinWindows pins;
    RecordingReveal reveal;

    bool historyOn = true;
    QStringList historyPaths, removedHistory, deletedSessions, deletedMetadata, errors;
    QList<std::pair<QString, QString>> historyMoves, sessionMoves;
    QList<std::pair<CaptureType, QString>> copiedAfterSave;
    QList<QUuid> clearedSessions;
    QImage madeThumbnail;

    std::unique_ptr<QuickAccessCardOperations> ops;

    Fixture()
    {
        access.exportFolder = home.path() + u"/Exports"_s;
        ops = makeOps({
            .isEnabled = [this] { return historyOn; },
            .hasRecord = [this](const QString& p) { return historyPaths.contains(p); },
            .removeByFilePath = [this](const QString& p) { removedHistory << p; historyPaths.removeAll(p); },
            .updateFilePath = [this](const QString& a, const QString& b) { historyMoves.append({a, b}); },
        });
    }

    // Operations over the given history and everything else of the fixture.
    std::unique_ptr<QuickAccessCardOperations> makeOps(QuickAccessCardOperations::History history)
    {
        QuickAccessCardOperations::Dependencies deps{
            .logger = log,
            .tempCaptures = temp,
            .fileAccess = access,
            .clipboard = clipboard,
            .pinWindows = pins,
            .reveal = reveal,
            .history = std::move(history),
            .sessions = {
                .deleteSession = [this](const QString& p) { deletedSessions << p; },
                .moveSession = [this](const QString& a, const QString& b) { sessionMoves.append({a, b}); return true; },
                .shouldPersist = {},
                .persist = {},
                .cachedSession = {},
                .clearCachedSession = [this](const QUuid& id) { clearedSessions << id; },
            },
            .copyEditedCaptureIfEnabled = [this](CaptureType t, const QString& p) { copiedAfterSave.append({t, p}); },
            .deleteRecordingMetadata = [this](const QString& p) { deletedMetadata << p; },
            .makeThumbnail = [this](const QString&, double, QObject*, std::function<void(ThumbnailResult)> done) {
                done({madeThumbnail.isNull() ? std::nullopt : std::optional(madeThumbnail), std::nullopt});
            },
            .placeholderThumbnail = [](int size) { QImage i(size, size, QImage::Format_ARGB32); i.fill(Qt::gray); return i; },
            .showError = [this](const QString& m) { errors << m; },
        };
        return std::make_unique<QuickAccessCardOperations>(host, std::move(deps));
    }

    QString tempFile(const QString& name, const QByteArray& contents = "pixels")
    {
        const QString path = temp.tempCaptureDirectory() + u'/' + name;
        writeFile(path, contents);
        return path;
    }
    QString savedFile(const QString& name)
    {
        const QString path = access.exportFolder + u'/' + name;
        writeFile(path);
        return path;
    }
    QuickAccessItem add(const QString& path, bool video = false)
    {
        QuickAccessItem item = video ? QuickAccessItem::video(path, QImage(), 3.0) : QuickAccessItem::dadevoviza(path, QImage());
        host.items.prepend(item);
        return item;
    }
    // Runs the work the operations left for later turns of the GUI thread.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    int logged(const QString& text)
    {
        const QStringList lines = log.lines();
        return int(std::ranges::count_if(lines, [&](const QString& l) { return l.contains(text); }));
    }
    QString trashed(const QString& name) const { return home.path() + u"/.local/share/Trash/files/"_s + name; }
};

// Points the process's XDG data folder (and so the Trash) into the fixture's home for one test.
class ScopedDataHome {
public:
    explicit ScopedDataHome(const TempHome& home) : m_old(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", (home.path() + u"/.local/share"_s).toLocal8Bit());
    }
    ~ScopedDataHome()
    {
        if (m_old.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_old);
    }

private:
    QByteArray m_old;
};

} // namespace

TEST(QuickAccessCardOperations, RemovingACardRunsTheRemovalStepsAndCleansUpItsFile)
{
    Fixture f;
    const QString shot = f.tempFile(u"2026/01/shot.png"_s);
    const QuickAccessItem card = f.add(shot);
    f.ops->removeItem(card.id);

    EXPECT_TRUE(f.host.items.isEmpty());
    EXPECT_EQ(f.host.cancelled, QList<QUuid>{card.id});
    EXPECT_EQ(f.pins.closed, QList<QUuid>{card.id});
    EXPECT_EQ(f.host.released, QList<QUuid>{card.id});
    EXPECT_EQ(f.clearedSessions, QList<QUuid>{card.id});
    EXPECT_TRUE(QFile::exists(shot)) << "the clean-up waits for the next turn";
    Fixture::settle();
    EXPECT_FALSE(QFile::exists(shot));
    EXPECT_EQ(f.deletedSessions, QStringList{shot});
    EXPECT_EQ(f.logged(u"Quick access item dismissed; temp file auto-delete requested"_s), 1);
}

TEST(QuickAccessCardOperations, TheFileOfARemovedCardIsKeptWhileSomethingNeedsIt)
{
    const struct {
        const char* name;
        bool saved, historyOn, hasRecord, onClipboard, kept;
        QString message;
    } cases[] = {
        {"saved file", true, true, false, false, true, u"saved file retained"_s},
        {"history record", false, true, true, false, true, u"temp file preserved for history"_s},
        {"record, history off", false, false, true, false, false, u"temp file auto-delete requested"_s},
        {"on the clipboard", false, false, false, true, true, u"temp file preserved while referenced by pasteboard"_s},
        {"nothing", false, true, false, false, false, u"temp file auto-delete requested"_s},
    };
    for (const auto& c : cases) {
        Fixture f;
        const QString file = c.saved ? f.savedFile(u"a.png"_s) : f.tempFile(u"a.png"_s, pngBytes());
        f.historyOn = c.historyOn;
        if (c.hasRecord)
            f.historyPaths << file;
        if (c.onClipboard)
            f.clipboard.copyImage(QUrl::fromLocalFile(file));
        f.ops->removeItem(f.add(file).id);
        Fixture::settle();
        EXPECT_EQ(QFile::exists(file), c.kept) << c.name;
        EXPECT_EQ(f.logged(c.message), 1) << c.name;
    }
}

TEST(QuickAccessCardOperations, AnIdWithoutACardChangesNothingAndIsLogged)
{
    const struct {
        const char* name;
        void (QuickAccessCardOperations::*op)(const QUuid&);
        QString message;
        QString level;
    } cases[] = {
        {"remove", &QuickAccessCardOperations::removeItem, u"Quick access remove requested for missing item"_s, u"[DBG]"_s},
        {"dismiss", &QuickAccessCardOperations::dismissCard, u"Quick access card dismissed without deleting file"_s, u"[DBG]"_s},
        {"delete", &QuickAccessCardOperations::deleteItem, u"Quick access delete missed item"_s, u"[WRN]"_s},
        {"copy", &QuickAccessCardOperations::copyToClipboard, u"Quick access clipboard copy missed item"_s, u"[WRN]"_s},
        {"save", &QuickAccessCardOperations::saveItem, u"Quick access save missed item"_s, u"[WRN]"_s},
        {"reveal", &QuickAccessCardOperations::openInFinder, u"Quick access reveal in Finder missed item"_s, u"[WRN]"_s},
        {"pin", &QuickAccessCardOperations::togglePin, u"Quick access toggle pin missed item"_s, u"[WRN]"_s},
    };
    for (const auto& c : cases) {
        Fixture f;
        const QString shot = f.tempFile(u"kept.png"_s);
        const QuickAccessItem other = f.add(shot);
        const QUuid missing = QUuid::createUuid();
        (f.ops.get()->*c.op)(missing);
        Fixture::settle();
        EXPECT_EQ(f.host.items.size(), 1) << c.name;
        EXPECT_TRUE(QFile::exists(shot)) << c.name;
        EXPECT_TRUE(f.pins.shown.isEmpty() && f.reveal.revealed.isEmpty() && f.removedHistory.isEmpty()) << c.name;
        const QStringList lines = f.log.lines();
        const auto line = std::ranges::find_if(lines, [&](const QString& l) { return l.contains(c.message); });
        ASSERT_NE(line, lines.end()) << c.name;
        EXPECT_TRUE(line->contains(c.level)) << c.name << " " << line->toStdString();
        EXPECT_TRUE(line->contains(missing.toString(QUuid::WithoutBraces).toUpper())) << c.name;
        EXPECT_FALSE(f.host.removed.contains(other.id)) << c.name;
    }
}

TEST(QuickAccessCardOperations, DismissingLeavesTheFileAlone)
{
    Fixture f;
    const QString shot = f.tempFile(u"shot.png"_s);
    const QuickAccessItem card = f.add(shot);
    f.ops->dismissCard(card.id);
    Fixture::settle();
    EXPECT_TRUE(f.host.items.isEmpty());
    EXPECT_TRUE(QFile::exists(shot));
    EXPECT_EQ(f.logged(u"Quick access card dismissed without deleting file"_s), 1);
    EXPECT_EQ(f.logged(u"Quick access item dismissed"_s), 0) << "no clean-up";
}

TEST(QuickAccessCardOperations, DeletingASavedFileMovesItToTheTrash)
{
    Fixture f;
    ScopedDataHome dataHome(f.home);
    const struct { const char* name; bool video; } cases[] = {{"screenshot", false}, {"video", true}};
    for (const auto& c : cases) {
        const QString name = c.video ? u"clip.mp4"_s : u"shot.png"_s;
        const QString file = f.savedFile(name);
        f.historyPaths << file;
        f.ops->deleteItem(f.add(file, c.video).id);
        EXPECT_EQ(f.removedHistory.last(), file) << "history goes at once: " << c.name;
        EXPECT_EQ(f.deletedSessions.last(), file) << c.name;
        Fixture::settle();
        EXPECT_FALSE(QFile::exists(file)) << c.name;
        EXPECT_TRUE(QFile::exists(f.trashed(name))) << c.name;
        EXPECT_EQ(f.deletedMetadata.contains(file), c.video) << c.name;
    }
    EXPECT_TRUE(f.host.items.isEmpty());
    EXPECT_EQ(f.logged(u"Quick access delete requested"_s), 2);
}

TEST(QuickAccessCardOperations, ATrashFailureIsLoggedAndTheCardIsGone)
{
    Fixture f;
    ScopedDataHome dataHome(f.home);
    const QString file = f.access.exportFolder + u"/vanished.mp4"_s;  // never written
    f.ops->deleteItem(f.add(file, true).id);
    Fixture::settle();
    EXPECT_TRUE(f.host.items.isEmpty());
    EXPECT_TRUE(f.deletedMetadata.isEmpty()) << "metadata kept when the trash fails";
    const QStringList lines = f.log.lines();
    const auto line = std::ranges::find_if(lines, [](const QString& l) { return l.contains(u"Quick access delete failed: "_s); });
    ASSERT_NE(line, lines.end());
    EXPECT_TRUE(line->contains(u"[ERR]"_s) && line->contains(u"domain"_s) && line->contains(u"vanished.mp4"_s)) << line->toStdString();
}

TEST(QuickAccessCardOperations, DeletingATemporaryCaptureOnTheClipboardKeepsItAndTheClipboard)
{
    Fixture f;
    ScopedDataHome dataHome(f.home);
    const QString shot = f.tempFile(u"copied.png"_s, pngBytes());
    f.clipboard.copyImage(QUrl::fromLocalFile(shot));
    ASSERT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(QUrl::fromLocalFile(shot)));
    f.ops->deleteItem(f.add(shot).id);
    Fixture::settle();
    EXPECT_TRUE(f.host.items.isEmpty());
    EXPECT_TRUE(QFile::exists(shot)) << "the clipboard still refers to it";
    EXPECT_FALSE(QFile::exists(f.trashed(u"copied.png"_s)));
    EXPECT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(QUrl::fromLocalFile(shot)));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->urls().contains(QUrl::fromLocalFile(shot)) && data->hasFormat(u"image/png"_s));
    EXPECT_EQ(f.logged(u"Quick access item dismissed; temp file preserved while referenced by pasteboard"_s), 1);
}

TEST(QuickAccessCardOperations, CopyingPutsTheLinkOrTheFileOnTheClipboardAndDismisses)
{
    const struct {
        const char* name;
        bool video;
        std::optional<QUrl> link;
        bool stale;
        QString message;
    } cases[] = {
        {"link", false, QUrl(u"https://cdn.example.com/a.png"_s), false, u"Quick access copied cloud link to clipboard"_s},
        {"stale link", true, QUrl(u"https://cdn.example.com/b.mp4"_s), true, u"Quick access copied cloud link to clipboard"_s},
        {"video", true, std::nullopt, false, u"Quick access copied video file to clipboard"_s},
        {"screenshot", false, std::nullopt, false, u"Quick access copied image to clipboard"_s},
    };
    for (const auto& c : cases) {
        Fixture f;
        const QString file = f.tempFile(c.video ? u"c.mp4"_s : u"c.png"_s, c.video ? QByteArray("video") : pngBytes());
        QuickAccessItem card = f.add(file, c.video);
        f.host.items.front().cloudURL = c.link;
        f.host.items.front().isCloudStale = c.stale;
        f.ops->copyToClipboard(card.id);
        Fixture::settle();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr) << c.name;
        if (c.link) {
            EXPECT_EQ(data->text(), c.link->toString()) << c.name;
            EXPECT_TRUE(data->urls().isEmpty()) << c.name;
        } else {
            EXPECT_TRUE(data->urls().contains(QUrl::fromLocalFile(file))) << c.name;
            EXPECT_EQ(data->hasFormat(u"image/png"_s), !c.video) << c.name;
        }
        EXPECT_TRUE(f.host.items.isEmpty()) << c.name;
        EXPECT_TRUE(QFile::exists(file)) << "dismissed, not removed: " << c.name;
        EXPECT_EQ(f.host.copySounds, 1) << c.name;
        EXPECT_EQ(f.logged(c.message), 1) << c.name;
    }
}

TEST(QuickAccessCardOperations, SavingMovesTheFileThenTakesTheCardAwayAndRevealsIt)
{
    const struct { const char* name; bool video; CaptureType type; } cases[] = {
        {"screenshot", false, CaptureType::screenshot}, {"video", true, CaptureType::recording}};
    for (const auto& c : cases) {
        Fixture f;
        const QString from = f.tempFile(u"2026/02/s.bin"_s);
        const QString to = f.access.exportFolder + u"/2026/02/s.bin"_s;
        const QuickAccessItem card = f.add(from, c.video);
        f.ops->saveItem(card.id);
        EXPECT_TRUE(f.host.items.isEmpty()) << c.name;
        EXPECT_TRUE(f.clearedSessions.isEmpty()) << "the cached session stays until the save ends: " << c.name;
        Fixture::settle();
        EXPECT_FALSE(QFile::exists(from)) << c.name;
        EXPECT_TRUE(QFile::exists(to)) << c.name;
        EXPECT_EQ(f.historyMoves, (QList<std::pair<QString, QString>>{{from, to}})) << c.name;
        EXPECT_EQ(f.sessionMoves, (QList<std::pair<QString, QString>>{{from, to}})) << c.name;
        EXPECT_EQ(f.copiedAfterSave, (QList<std::pair<CaptureType, QString>>{{c.type, to}})) << c.name;
        EXPECT_EQ(f.reveal.revealed, QStringList{to}) << c.name;
        EXPECT_EQ(f.clearedSessions, QList<QUuid>{card.id}) << c.name;
        EXPECT_EQ(f.logged(u"Quick access manual save completed"_s), 1) << c.name;
        EXPECT_EQ(f.logged(u"Quick access item dismissed"_s), 0) << "no clean-up after a save: " << c.name;
        EXPECT_TRUE(f.errors.isEmpty()) << c.name;
    }
}

TEST(QuickAccessCardOperations, AFailedSaveKeepsTheCardAndTheFileAndTellsTheUser)
{
    const struct { const char* name; bool inExportFolder; bool taken; } cases[] = {
        {"already in the export folder", true, false},
        {"a file of that name in the export folder", false, true},
    };
    for (const auto& c : cases) {
        Fixture f;
        const QString file = c.inExportFolder ? f.savedFile(u"x.png"_s) : f.tempFile(u"x.png"_s, "temp");
        if (c.taken)
            writeFile(f.access.exportFolder + u"/x.png"_s, "older");
        const QuickAccessItem card = f.add(file);
        f.ops->saveItem(card.id);
        Fixture::settle();
        EXPECT_EQ(f.host.items.size(), 1) << c.name;
        EXPECT_TRUE(f.host.cancelled.isEmpty() && f.pins.closed.isEmpty()) << c.name;
        EXPECT_TRUE(QFile::exists(file)) << c.name;
        EXPECT_TRUE(f.clearedSessions.isEmpty()) << "the card keeps its editing session: " << c.name;
        EXPECT_TRUE(f.reveal.revealed.isEmpty()) << c.name;
        EXPECT_EQ(f.errors.size(), 1) << c.name;
        EXPECT_TRUE(!f.errors.isEmpty() && f.errors.front().contains(u"x.png"_s)) << c.name;
        EXPECT_EQ(f.logged(u"Quick access manual save failed"_s), 1) << c.name;
    }
}

// The history as the process builds it, over a real database in the fixture's home.
TEST(QuickAccessCardOperations, SavingACardPointsItsHistoryRecordsAtTheSavedFile)
{
    Fixture f;
    ManualClock clock{QDateTime::currentDateTime()};
    DatabaseRegistry database{f.home.paths().applicationSupport(), clock};
    CaptureHistoryStore history{database, f.defaults, clock, f.log, CaptureHistoryStore::Delivery::immediate};
    f.ops = f.makeOps(QuickAccessCardOperations::historyOver([&]() -> CaptureHistoryStore& { return history; }, f.defaults));
    const QString from = f.tempFile(u"2026/02/shot.png"_s);
    const QString other = f.tempFile(u"2026/02/other.png"_s);
    history.addCapture(from, CaptureHistoryType::dadevoviza);
    history.addCapture(other, CaptureHistoryType::dadevoviza);
    const QuickAccessItem card = f.add(from);

    f.ops->saveItem(card.id);
    Fixture::settle();

    const QString to = f.access.exportFolder + u"/2026/02/shot.png"_s;
    ASSERT_TRUE(QFile::exists(to));
    EXPECT_TRUE(history.hasRecord(to));
    EXPECT_FALSE(history.hasRecord(from));
    EXPECT_TRUE(history.hasRecord(other));
    const auto records = history.readRecords();
    ASSERT_TRUE(records);
    const auto saved = std::ranges::find(*records, to, &CaptureHistoryRecord::filePath);
    ASSERT_NE(saved, records->end());
    EXPECT_EQ(saved->fileName, u"shot.png"_s);
    EXPECT_EQ(records->size(), 2);
}

TEST(QuickAccessCardOperations, RevealingRemovesTheCardAndShowsTheFile)
{
    Fixture f;
    const QString file = f.savedFile(u"r.png"_s);
    f.ops->openInFinder(f.add(file).id);
    EXPECT_TRUE(f.host.items.isEmpty());
    EXPECT_TRUE(f.reveal.revealed.isEmpty()) << "revealed on a later turn";
    Fixture::settle();
    EXPECT_EQ(f.reveal.revealed, QStringList{file});
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(f.logged(u"Quick access item dismissed; saved file retained"_s), 1);
    EXPECT_EQ(f.logged(u"Quick access reveal in Finder requested"_s), 1);
}

TEST(QuickAccessCardOperations, TogglingPinOpensAndClosesThePinnedWindow)
{
    for (const bool autoDismiss : {true, false}) {
        Fixture f;
        f.host.autoDismiss = autoDismiss;
        const QuickAccessItem card = f.add(f.tempFile(u"p.png"_s));
        f.ops->togglePin(card.id);
        ASSERT_EQ(f.pins.shown.size(), 1);
        EXPECT_TRUE(f.pins.shown.front().isPinned);
        EXPECT_TRUE(f.host.item(card.id)->isPinned);
        EXPECT_EQ(f.host.cancelled, QList<QUuid>{card.id});
        EXPECT_EQ(f.host.windowOpen, (QList<std::pair<QUuid, bool>>{{card.id, true}}));

        f.ops->togglePin(card.id);
        EXPECT_FALSE(f.host.item(card.id)->isPinned);
        EXPECT_EQ(f.pins.closed, QList<QUuid>{card.id});
        EXPECT_EQ(f.host.started, autoDismiss ? QList<QUuid>{card.id} : QList<QUuid>{}) << autoDismiss;
        EXPECT_EQ(f.logged(u"Quick access item pinned"_s), 1);
        EXPECT_EQ(f.logged(u"Quick access item unpinned"_s), 1);
    }
}

TEST(QuickAccessCardOperations, CardsThatCannotBePinnedStayUnpinned)
{
    const struct { const char* name; bool video; bool canShow; } cases[] = {
        {"video", true, true}, {"window not shown", false, false}};
    for (const auto& c : cases) {
        Fixture f;
        f.pins.canShow = c.canShow;
        const QuickAccessItem card = f.add(f.tempFile(u"v.bin"_s), c.video);
        f.ops->togglePin(card.id);
        f.ops->pinDadevoviza(card.id);
        EXPECT_FALSE(f.host.item(card.id)->isPinned) << c.name;
        EXPECT_TRUE(f.pins.shown.isEmpty()) << c.name;
        EXPECT_TRUE(f.host.cancelled.isEmpty() && f.host.windowOpen.isEmpty()) << c.name;
        EXPECT_EQ(f.logged(u"Quick access item pinned"_s), 0) << c.name;
    }
}

TEST(QuickAccessCardOperations, ClosingAPinnedWindowUnpinsTheCard)
{
    Fixture f;
    const QuickAccessItem card = f.add(f.tempFile(u"p.png"_s));
    f.ops->pinDadevoviza(card.id);
    ASSERT_TRUE(f.pins.lastOnClose);
    f.pins.lastOnClose(card.id);
    EXPECT_FALSE(f.host.item(card.id)->isPinned);
    EXPECT_EQ(f.host.started, QList<QUuid>{card.id});
    EXPECT_EQ(f.logged(u"Pin window closed, item unpinned"_s), 1);

    f.host.items.clear();
    f.pins.lastOnClose(card.id);  // the card has gone since
    EXPECT_EQ(f.logged(u"Pin window closed, item unpinned"_s), 1);
}

TEST(QuickAccessCardOperations, PinningAFile)
{
    Fixture f;
    const QString withCard = f.tempFile(u"carded.png"_s);
    const QuickAccessItem card = f.add(withCard);
    std::optional<QuickAccessItem> answer;
    f.ops->pinDadevoviza(withCard, [&](std::optional<QuickAccessItem> i) { answer = i; });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->id, card.id);
    EXPECT_TRUE(answer->isPinned);

    const QString loose = f.tempFile(u"loose.png"_s);
    for (const bool madeThumbnail : {true, false}) {
        f.madeThumbnail = madeThumbnail ? QImage(8, 8, QImage::Format_ARGB32) : QImage();
        answer.reset();
        f.ops->pinDadevoviza(loose, [&](std::optional<QuickAccessItem> i) { answer = i; });
        ASSERT_TRUE(answer) << madeThumbnail;
        EXPECT_EQ(answer->url, loose);
        EXPECT_FALSE(f.host.item(answer->id)) << "a transient pin is not in the stack";
        EXPECT_EQ(answer->thumbnail.width(), madeThumbnail ? 8 : QuickAccessCardOperations::thumbnailSize);
        f.pins.lastOnClose(answer->id);
        EXPECT_EQ(f.logged(u"Transient pinned screenshot closed"_s), madeThumbnail ? 1 : 2);
    }
    EXPECT_EQ(f.host.items.size(), 1);
    EXPECT_EQ(f.logged(u"Dezavovuru URL pinned directly"_s), 2);

    bool called = false;
    f.ops->pinDadevoviza(f.home.path() + u"/missing.png"_s, [&](std::optional<QuickAccessItem> i) {
        called = true;
        EXPECT_FALSE(i);
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(f.logged(u"Quick access direct pin skipped; file missing"_s), 1);

    f.pins.canShow = false;
    answer = card;
    f.ops->pinDadevoviza(loose, [&](std::optional<QuickAccessItem> i) { answer = i; });
    EXPECT_FALSE(answer) << "no window, no pin";
}
