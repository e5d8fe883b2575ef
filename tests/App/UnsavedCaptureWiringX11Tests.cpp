#include "App/AppEnvironment.h"
#include "App/Wiring/HistoryWiring.h"
#include "App/Wiring/UnsavedCaptureWiring.h"
#include "Common/Components/AppToastManager.h"
#include "Common/Components/AppToastPresentation.h"
#include "Common/Components/AppToastView.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Shared/Localization/Texts/CaptureHistory.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "support/TempHome.h"
#include "support/CaptureManagerFixture.h"
#include "support/FakeFileManager.h"
#include "support/ShownToast.h"
#include "support/FakeNotificationServer.h"
#include "support/MountedFolder.h"
#include "support/ReadOnlyDatabaseFolder.h"
#include "support/Session.h"
#include "support/SyntheticTopologies.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

// The classes of the shown top-level widgets, for a failure's message.
QString shownWindows()
{
    QStringList names;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            names << QString::fromLatin1(widget->metaObject()->className());
    return names.join(u", "_s);
}

// A home that takes no capture: its save folder and the temporary captures folder bound
// read-only (real mounts), and a runtime folder of its own for the wiring to keep captures in.
struct ReadOnlyCaptureHome {
    MountedFolder saveFolder;
    MountedFolder readOnlyTemp;
    QTemporaryDir runtime;
    QString tempFolder = QDir(TempCaptureManager::shared().tempCaptureDirectory()).absolutePath();

    // The mounts; the test checks them with DZ_REQUIRE_MOUNTED.
    void mount()
    {
        ASSERT_TRUE(QDir().mkpath(saveFolder.path(u"Shots"_s)));
        saveFolder.makeReadOnly();
        ASSERT_TRUE(QDir().mkpath(tempFolder));
        readOnlyTemp.makeReadOnly(tempFolder);
        ASSERT_TRUE(runtime.isValid());
    }
    // A picture of `color` saved as `name` into the save folder through `manager`: where it was kept.
    static std::expected<QString, CaptureError> save(ScreenCaptureManager& manager, const QString& folder, const QString& name,
                                                     QColor color)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(color);
        std::optional<std::expected<QString, CaptureError>> result;
        manager.saveImage(ImageSaveRequest{.image = image,
                                           .saveDirectory = folder,
                                           .fileName = name,
                                           .format = ImageFormat::png(),
                                           .scaleFactor = 1.0},
                          [&](std::expected<QString, CaptureError> saved) { result = std::move(saved); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
        return result.value_or(std::unexpected(CaptureError::cancelled()));
    }
    std::expected<QString, CaptureError> save(ScreenCaptureManager& manager, const QString& name, QColor color)
    {
        return save(manager, saveFolder.path(u"Shots"_s), name, color);
    }
};

}  // namespace

// A capture whose save folder cannot take it, through the capture engine as App wires it: the
// picture is kept as a temporary capture that the after-capture actions receive and on the
// clipboard, the toast gives the reason and the file, and while no window of ours is on screen
// the desktop is notified too.
TEST(UnsavedCaptureWiring, ACaptureTheSaveFolderCannotTakeIsKeptShownAndAnnounced)
{
    DZ_REQUIRE_X11();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"unsaved-capture-notifications"_s);
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    FakeNotificationServer server;
    ASSERT_TRUE(bus.registerObject(u"/org/freedesktop/Notifications"_s, &server, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(u"org.freedesktop.Notifications"_s)) << "another notification server runs";

    const ScreenCaptureViewModelDependencies dependencies = AppEnvironment::sharedViewModelDependencies();
    ScreenCaptureManager& manager = *dependencies.captureManager;
    // The wiring itself, over the process's engine (the environment wired it the same way).
    wireUnsavedCaptures(manager);
    // Windows earlier tests of this process left open.
    const QWidget* toast = AppToastManager::shared().panel();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget != toast)
            widget->hide();
    ASSERT_FALSE(isOwnWindowShown()) << shownWindows().toStdString();

    // A folder below a plain file: nothing can be written there, whoever runs the test.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile blocker(dir.filePath(u"blocked"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = dir.filePath(u"blocked/Shots"_s);
    const QString tempFolder = QDir(TempCaptureManager::shared().tempCaptureDirectory()).absolutePath();
    // `name` in the temporary captures folder, named whole.
    const auto messageFor = [&](const QString& name) {
        return u"Failed to save screenshot: Could not create the save folder: Not a directory\nIt was kept as the temporary file "_s
               + QDir(tempFolder).filePath(name) + u" and copied to the clipboard."_s;
    };
    QStringList kept;
    // Saves a picture of `color` as `name` in the blocked folder and checks what became of it.
    const auto saveBlocked = [&](const QString& name, QColor color) {
        endAllToasts();  // the user closed the toast of the capture before: this one waits for it
        const std::expected<QString, CaptureError> result = ReadOnlyCaptureHome::save(manager, folder, name, color);
        ASSERT_TRUE(result) << result.error().description().toStdString();
        const QString path = *result;
        kept << path;
        EXPECT_EQ(QFileInfo(path).absolutePath(), tempFolder);
        EXPECT_EQ(QFileInfo(path).fileName(), name + u".png"_s);
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), image);
        EXPECT_EQ(shownToastMessage(), messageFor(name + u".png"_s));
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                const QMimeData* data = QGuiApplication::clipboard()->mimeData();
                return data && (data->hasImage() || data->formats().contains(u"image/png"_s));
            },
            10000))
            << "the picture is on the clipboard";
    };

    // 1. Nothing of ours on screen: a notification too.
    ASSERT_NO_FATAL_FAILURE(saveBlocked(u"unsaved-unseen"_s, QColor(20, 140, 220)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.shown.isEmpty(); }, 10000)) << "no notification; shown: " << shownWindows().toStdString();
    EXPECT_EQ(server.shown.front().summary, u"Screenshot Not Saved"_s);
    EXPECT_EQ(server.shown.front().body, messageFor(u"unsaved-unseen.png"_s));
    // 2. A window of ours on screen: the toast alone.
    {
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(isOwnWindowShown());
        ASSERT_NO_FATAL_FAILURE(saveBlocked(u"unsaved-seen"_s, QColor(200, 60, 40)));
    }
    // 3. Nothing on screen again; the notifications keep their order, so the second save made none.
    ASSERT_NO_FATAL_FAILURE(saveBlocked(u"unsaved-unseen-again"_s, QColor(60, 200, 40)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.shown.size() == 2; }, 10000));
    EXPECT_EQ(server.shown.last().body, messageFor(u"unsaved-unseen-again.png"_s));
    EXPECT_FALSE(QFileInfo::exists(folder));

    for (const QString& path : kept)
        QFile::remove(path);
    bus.unregisterService(u"org.freedesktop.Notifications"_s);
    QDBusConnection::disconnectFromBus(u"unsaved-capture-notifications"_s);
}

// A screenshot that failed, as the view model App builds reports it: the toast gives the reason,
// and while no window of ours is on screen the desktop is notified too.
TEST(UnsavedCaptureWiring, AFailedCaptureIsShownWithItsReason)
{
    DZ_REQUIRE_X11();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"failed-capture-notifications"_s);
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    FakeNotificationServer server;
    ASSERT_TRUE(bus.registerObject(u"/org/freedesktop/Notifications"_s, &server, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(u"org.freedesktop.Notifications"_s)) << "another notification server runs";
    const QWidget* toast = AppToastManager::shared().panel();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget != toast)
            widget->hide();
    ASSERT_FALSE(isOwnWindowShown()) << shownWindows().toStdString();
    endAllToasts();  // those earlier tests left

    const ScreenCaptureViewModelDependencies dependencies = AppEnvironment::sharedViewModelDependencies();
    ASSERT_TRUE(dependencies.reportCaptureFailure);
    const CaptureError failure = CaptureError::captureFailed(u"The desktop portal gave no screenshot file."_s);
    dependencies.reportCaptureFailure(failure);
    EXPECT_EQ(shownToastMessage(), u"Capture failed: The desktop portal gave no screenshot file."_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.shown.isEmpty(); }, 10000)) << "no notification";
    EXPECT_EQ(server.shown.front().body, failure.description());

    bus.unregisterService(u"org.freedesktop.Notifications"_s);
    QDBusConnection::disconnectFromBus(u"failed-capture-notifications"_s);
}

// A disk that fills up while a screenshot is written, through the capture engine and the wiring
// App uses: the toast names the file system's reason and the kept file with its folder, stays up
// until it is closed, and its Show in Folder button shows that file in the file manager.
TEST(UnsavedCaptureWiring, AFullDiskToastNamesTheCauseAndTheFolderAndShowsTheKeptFile)
{
    DZ_REQUIRE_X11();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"unsaved-capture-file-manager"_s);
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    FakeFileManager files;
    ASSERT_TRUE(bus.registerObject(u"/org/freedesktop/FileManager1"_s, &files, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(u"org.freedesktop.FileManager1"_s)) << "another file manager runs";
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());

    // Every write into the export folder finds the disk full; the temporary captures folder has room.
    CaptureManagerFixture parts(SyntheticTopologies::single());
    const QString full = parts.folder();
    ScreenCaptureManager& manager = parts.make([&](ScreenCaptureManager::Options& o) {
        o.imageWriteCheck = [full](const QString& path, qint64, qint64) { return path.startsWith(full + u'/') ? ENOSPC : 0; };
    });
    wireUnsavedCaptures(manager);
    endAllToasts();  // those earlier tests left
    const QString tempFolder = QDir(TempCaptureManager::shared().tempCaptureDirectory()).absolutePath();
    auto* panel = static_cast<AppToastView*>(AppToastManager::shared().panel());
    QStringList kept;
    // Saves a picture as `name` into the full folder; the toast on screen then tells of it.
    const auto saveOnFullDisk = [&](const QString& name) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(90, 30, 160));
        std::optional<std::expected<QString, CaptureError>> result;
        manager.saveImage(ImageSaveRequest{.image = image,
                                           .saveDirectory = full,
                                           .fileName = name,
                                           .format = ImageFormat::png(),
                                           .scaleFactor = 1.0},
                          [&](std::expected<QString, CaptureError> saved) { result = std::move(saved); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
        ASSERT_TRUE(*result) << result->error().description().toStdString();
        kept << **result;
        EXPECT_EQ(**result, QDir(tempFolder).filePath(name + u".png"_s));
        EXPECT_EQ(shownToastMessage(),
                  u"Failed to save screenshot: Failed to write the image to disk: No space left on device\nIt was kept as the temporary file "_s
                      + **result + u" and copied to the clipboard."_s);
        EXPECT_EQ(AppToastManager::shared().pendingDismissMilliseconds(), std::nullopt) << "it stays until closed";
        panel = static_cast<AppToastView*>(AppToastManager::shared().panel());
        ASSERT_TRUE(panel);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        // Where it stands once a move from an earlier toast is over.
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->geometry() == AppToastManager::shared().panelFrame(); }, 10000));
        ASSERT_TRUE(panel->actionButton()->isVisible());
        EXPECT_EQ(panel->actionButton()->text(), u"Show in Folder"_s);
        ASSERT_TRUE(panel->closeButton()->isVisible());
    };
    const auto click = [&](const QWidget* control) {
        input.move(control->mapToGlobal(control->rect().center()));
        input.button(1, true);
        input.button(1, false);
    };

    // A smaller toast on screen before: the new one takes its window over.
    ASSERT_TRUE(AppToastManager::shared().show(u"Copied"_s, AppToastStyle::success, AppToastPosition::bottomCenter, std::nullopt,
                                               AppToastVariant::compact, AppToastIconMode::symbol));
    ASSERT_NO_FATAL_FAILURE(saveOnFullDisk(u"full-disk"_s));
    EXPECT_TRUE(QDir(full).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "nothing half-written is left";
    click(panel->actionButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !files.shownItems.isEmpty(); }, 10000)) << "the file manager was not asked";
    ASSERT_EQ(files.shownItems.size(), 1);
    EXPECT_EQ(files.shownItems.front(), QStringList{QString::fromUtf8(QUrl::fromLocalFile(kept.last()).toEncoded())});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 10000)) << "the toast closes once its action ran";

    ASSERT_NO_FATAL_FAILURE(saveOnFullDisk(u"full-disk-again"_s));
    click(panel->closeButton());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 10000))
        << "the close control closes it";
    EXPECT_EQ(files.shownItems.size(), 1);

    for (const QString& path : kept)
        QFile::remove(path);
    bus.unregisterService(u"org.freedesktop.FileManager1"_s);
    QDBusConnection::disconnectFromBus(u"unsaved-capture-file-manager"_s);
}

// A capture where the home takes no file at all (read-only save folder and temporary captures
// folder, real read-only mounts): the picture is kept in the session's runtime folder; where that
// refuses too it is on the clipboard alone, the toast says so, and the capture's own failure
// report that follows does not take that toast's place.
TEST(UnsavedCaptureWiring, ACaptureTheHomeCannotTakeIsKeptInTheRuntimeFolderElseOnTheClipboard)
{
    DZ_REQUIRE_X11();
    ReadOnlyCaptureHome home;
    ASSERT_NO_FATAL_FAILURE(home.mount());
    DZ_REQUIRE_MOUNTED(home.saveFolder);
    DZ_REQUIRE_MOUNTED(home.readOnlyTemp);
    const QString& tempFolder = home.tempFolder;
    const QTemporaryDir& runtime = home.runtime;

    CaptureManagerFixture parts(SyntheticTopologies::single());
    ScreenCaptureManager& manager = parts.make();
    wireUnsavedCaptures(manager, runtime.path());
    endAllToasts();  // those earlier tests left
    const QString reason = u"Failed to save screenshot: Could not create the image destination: Read-only file system"_s;
    const auto save = [&](const QString& name) { return home.save(manager, name, QColor(30, 160, 90)); };

    const auto kept = save(u"runtime-kept"_s);
    ASSERT_TRUE(kept) << kept.error().description().toStdString();
    EXPECT_EQ(*kept, runtime.filePath(u"DidoRazozavoru_Captures/runtime-kept.png"_s));
    EXPECT_EQ(QImage(*kept).size(), QSize(64, 48));
    EXPECT_EQ(shownToastMessage(), reason + u"\nIt was kept as the temporary file "_s + *kept + u" and copied to the clipboard."_s);
    EXPECT_TRUE(QDir(tempFolder).entryList({u"runtime-kept*"_s}, QDir::Files | QDir::Hidden).isEmpty());

    MountedFolder readOnlyRuntime;
    readOnlyRuntime.makeReadOnly(runtime.path());
    DZ_REQUIRE_MOUNTED(readOnlyRuntime);
    const auto lost = save(u"nowhere"_s);
    ASSERT_FALSE(lost);
    EXPECT_EQ(lost.error().description(), reason);
    const QString told = reason + u"\nIt was copied to the clipboard."_s;
    // It waits for the kept file's toast, which stays until it is closed.
    EXPECT_EQ(AppToastManager::shared().waitingCount(), 1);
    endShownToast();
    EXPECT_EQ(shownToastMessage(), told);
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            return data && (data->hasImage() || data->formats().contains(u"image/png"_s));
        },
        10000))
        << "the picture is on the clipboard";
    // The capture flow reports the same failure as the view model App builds does.
    const ScreenCaptureViewModelDependencies dependencies = AppEnvironment::sharedViewModelDependencies();
    ASSERT_TRUE(dependencies.reportCaptureFailure);
    dependencies.reportCaptureFailure(lost.error());
    EXPECT_EQ(shownToastMessage(), told);
    // Told once: the same failure reported again later is shown as ever, after the one on screen.
    dependencies.reportCaptureFailure(lost.error());
    endShownToast();
    EXPECT_EQ(shownToastMessage(), reason);
}

// A home that takes nothing, as App wires it: the capture is kept in the runtime folder and the
// history cannot record it. The toast that names where the picture is stays until it is closed,
// and the history's warning follows it instead of replacing it at once.
TEST(UnsavedCaptureWiring, WithAReadOnlyHomeTheKeptFileAndTheHistoryAreBothTold)
{
    DZ_REQUIRE_X11();
    ReadOnlyCaptureHome captureHome;
    ASSERT_NO_FATAL_FAILURE(captureHome.mount());
    DZ_REQUIRE_MOUNTED(captureHome.saveFolder);
    DZ_REQUIRE_MOUNTED(captureHome.readOnlyTemp);

    // A history database whose folder is read-only, as it is in that home.
    TempHome home;
    ManualClock clock{QDateTime(QDate(2026, 3, 7), QTime(9, 30))};
    const QString databaseFolder = home.paths().applicationSupport();
    MountedFolder readOnlyData;
    ASSERT_NO_FATAL_FAILURE(makeDatabaseFolderReadOnly(databaseFolder, clock, readOnlyData));
    DZ_REQUIRE_MOUNTED(readOnlyData);
    DatabaseRegistry registry(databaseFolder, clock);
    UserDefaults defaults{QString()};
    CrashSentinel sentinel{defaults};
    DiagnosticLogger logger{home.paths().logs(), defaults, clock, sentinel};
    CaptureHistoryStore history(registry, defaults, clock, logger, CaptureHistoryStore::FileChanges{.showWarning = &showCaptureHistoryWarning},
                                CaptureHistoryStore::Delivery::immediate);

    endAllToasts();  // those earlier tests left
    AppToastManager& toasts = AppToastManager::shared();

    CaptureManagerFixture parts(SyntheticTopologies::single());
    ScreenCaptureManager& manager = parts.make();
    wireUnsavedCaptures(manager, captureHome.runtime.path());
    const std::expected<QString, CaptureError> saved = captureHome.save(manager, u"read-only-home"_s, QColor(160, 30, 90));
    ASSERT_TRUE(saved) << saved.error().description().toStdString();
    const QString keptToast = shownToastMessage();
    ASSERT_TRUE(keptToast.contains(*saved)) << keptToast.toStdString();

    history.addCapture(*saved, CaptureHistoryType::dadevoviza, {}, 64, 48);
    EXPECT_EQ(history.finishQueuedWrites(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toasts.waitingCount() == 1; }, 10000));
    const QString historyToast = L10n::CaptureHistory::notRecordedUntilQuit(u"attempt to write a readonly database"_s);
    EXPECT_EQ(shownToastMessage(), keptToast) << "the warning waits for the file's toast";

    // Closed, the kept file's toast makes way for the history's.
    static_cast<AppToastView*>(toasts.panel())->closeButton()->click();
    EXPECT_EQ(shownToastMessage(), historyToast);
    EXPECT_EQ(toasts.waitingCount(), 0);
    EXPECT_EQ(toasts.pendingDismissMilliseconds(), 6000);
}
