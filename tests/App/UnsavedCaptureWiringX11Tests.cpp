#include "App/AppEnvironment.h"
#include "Common/Components/AppToastManager.h"
#include "Common/Components/AppToastPresentation.h"
#include "Common/Components/AppToastView.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Services/Capture/CaptureCompletionPublisher.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "support/FakeNotificationServer.h"
#include "support/Session.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString shownToastMessage()
{
    const auto* panel = static_cast<const AppToastView*>(AppToastManager::shared().panel());
    return panel && panel->isVisible() ? panel->presentation().message : QString();
}

}  // namespace

// A capture whose save folder cannot take it, through the capture engine as App wires it: the
// picture is kept as a temporary capture that the after-capture actions receive, the toast gives
// the reason and the file, and with no window of ours on screen the desktop is notified too.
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
    QStringList announced;
    auto announcement = QObject::connect(&manager.captureCompletedPublisher(), &CaptureCompletionPublisher::captureCompleted,
                                         [&](const QString& path) { announced << path; });

    // A folder below a plain file: nothing can be written there, whoever runs the test.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile blocker(dir.filePath(u"blocked"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = dir.filePath(u"blocked/Shots"_s);

    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(20, 140, 220));
    std::optional<std::expected<QString, CaptureError>> result;
    manager.saveImage(image, folder, u"unsaved-by-wiring"_s, ImageFormat::png(), 1.0, true, CaptureContext{},
                      [&](std::expected<QString, CaptureError> saved) { result = std::move(saved); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    ASSERT_TRUE(*result) << result->error().description().toStdString();
    const QString kept = **result;
    EXPECT_EQ(QFileInfo(kept).absolutePath(), QDir(TempCaptureManager::shared().tempCaptureDirectory()).absolutePath());
    EXPECT_EQ(QFileInfo(kept).fileName(), u"unsaved-by-wiring.png"_s);
    EXPECT_EQ(QImage(kept).convertToFormat(QImage::Format_RGB32), image);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(announced, QStringList{kept}) << "the after-capture actions receive the kept file";

    const QString expected = u"Failed to save screenshot: Could not create the save folder: Not a directory"
                             u" It was kept as the temporary file unsaved-by-wiring.png and copied to the clipboard."_s;
    EXPECT_EQ(shownToastMessage(), expected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.shown.isEmpty(); }, 10000)) << "no notification";
    EXPECT_EQ(server.shown.front().summary, u"Screenshot Not Saved"_s);
    EXPECT_EQ(server.shown.front().body, expected);

    // The picture is on the clipboard too.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            return data && (data->hasImage() || data->formats().contains(u"image/png"_s));
        },
        10000));

    QObject::disconnect(announcement);
    QFile::remove(kept);
    bus.unregisterService(u"org.freedesktop.Notifications"_s);
    QDBusConnection::disconnectFromBus(u"unsaved-capture-notifications"_s);
}
