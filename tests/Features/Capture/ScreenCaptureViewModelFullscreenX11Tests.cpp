#include "Features/Capture/ScreenCaptureViewModel.h"

#include "Platform/X11/XcbScreenCapture.h"
#include "support/LiveCaptureManager.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "ViewModelFixture.h"

#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QColor kBackground(90, 90, 90), kRed(200, 20, 30), kBlue(10, 60, 220), kGreen(20, 180, 60), kYellow(230, 200, 20);

QImage loaded(const QString& path)
{
    QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    image.setColorSpace(QColorSpace());
    return image;
}

int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

// The capture view model on a private X server, with the real capture engine, file access,
// temporary captures and after-capture handling in a temporary home.
struct LiveViewModel : AfterCaptureParts {
    std::shared_ptr<XcbScreenCapture> backend;
    std::unique_ptr<ScreenCaptureManager> manager;
    std::unique_ptr<ScreenCaptureViewModel> model;
    uint32_t pointerDisplay = 0;

    explicit LiveViewModel(const QString& display)
    {
        manager = makeLiveCaptureManager(display, 1.0, backend, defaults, log.logger());

        ScreenCaptureViewModel::Dependencies d = dependencies(*manager);
        d.activeDisplayID = [this] { return pointerDisplay; };
        model = std::make_unique<ScreenCaptureViewModel>(std::move(d));
    }

    const DisplayInfo* display(const QString& name) const
    {
        static std::optional<ScreenTopology> topology;
        topology = backend->currentTopology().value();
        for (const DisplayInfo& info : topology->displays())
            if (info.name == name)
                return &info;
        return nullptr;
    }

    // Runs a command and waits for its result.
    CaptureResult run(void (ScreenCaptureViewModel::*command)())
    {
        QSignalSpy changed(model.get(), &ScreenCaptureViewModel::lastCaptureResultChanged);
        (model.get()->*command)();
        EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() > 0; }, 15000));
        return model->lastCaptureResult().value_or(CaptureResult::failure(CaptureError::cancelled()));
    }
};

std::string describe(const CaptureResult& result)
{
    return result.error() ? result.error()->description().toStdString() : std::string();
}

} // namespace

// Two displays, the pointer on the second: one file, of that display only, in the export folder;
// with saving off the file goes to the temporary captures while the export folder stays shown.
TEST(ScreenCaptureViewModelX11, FullScreenSavesTheDisplayUnderThePointer)
{
    DZ_REQUIRE_X11();
    PrivateXServer server(PrivateXServer::Options{.windowManager = false});
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.setMonitors({{u"LEFT"_s, QRect(0, 0, 960, 1080)}, {u"RIGHT"_s, QRect(960, 0, 960, 1080)}}));
    fixture.setRootBackground(kBackground);
    fixture.showOverrideRedirect(QRect(0, 0, 960, 1080), kGreen, u"left"_s);
    fixture.showOverrideRedirect(QRect(960, 0, 960, 1080), kRed, u"right"_s);
    fixture.showOverrideRedirect(QRect(1000, 40, 30, 20), kBlue, u"mark"_s);

    LiveViewModel live(server.displayName());
    ASSERT_TRUE(live.backend->isConnected());
    // The test's windows are this process's own: include them, or the capture leaves them out.
    live.defaults.set(u"dadevoviza.includeOwnApp"_s, true);
    const DisplayInfo* right = live.display(u"RIGHT"_s);
    ASSERT_NE(right, nullptr);
    live.pointerDisplay = right->id;
    QSignalSpy capturing(live.model.get(), &ScreenCaptureViewModel::isCapturingChanged);

    const CaptureResult saved = live.run(&ScreenCaptureViewModel::captureFullscreen);
    ASSERT_TRUE(saved.isSuccess()) << describe(saved);
    EXPECT_EQ(QFileInfo(*saved.filePath()).absolutePath(), QDir(live.exportDir.path()).absolutePath());
    EXPECT_EQ(QDir(live.exportDir.path()).entryList(QDir::Files).size(), 1);
    const QImage image = loaded(*saved.filePath());
    ASSERT_EQ(image.size(), QSize(960, 1080));
    EXPECT_EQ(pixelsOf(image, kBlue), 30 * 20);
    EXPECT_EQ(image.pixelColor(40, 40), kBlue);
    EXPECT_EQ(pixelsOf(image, kRed), 960 * 1080 - 30 * 20);
    EXPECT_EQ(live.sounds, 1);
    EXPECT_FALSE(live.model->isCapturing());
    EXPECT_EQ(capturing.count(), 2);  // on, then off
    EXPECT_EQ(live.log.lines().filter(u"Fullscreen capture flow started"_s).filter(u"displayID=%1"_s.arg(right->id)).size(), 1);

    live.preferences.setAction(AfterCaptureAction::save, CaptureType::screenshot, false);
    live.pointerDisplay = live.display(u"LEFT"_s)->id;
    const CaptureResult temporary = live.run(&ScreenCaptureViewModel::captureFullscreen);
    ASSERT_TRUE(temporary.isSuccess()) << describe(temporary);
    EXPECT_TRUE(live.temp->isTempFile(*temporary.filePath())) << temporary.filePath()->toStdString();
    EXPECT_EQ(live.model->saveDirectory(), live.exportDir.path());
    const QImage left = loaded(*temporary.filePath());
    ASSERT_EQ(left.size(), QSize(960, 1080));
    EXPECT_EQ(pixelsOf(left, kGreen), 960 * 1080);
    EXPECT_EQ(live.sounds, 2);
}

// The focused window is captured alone; with no window to be found the failure says so, and no
// sound plays.
TEST(ScreenCaptureViewModelX11, ActiveWindowCapturesTheFocusedWindow)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    fixture.setRootBackground(kBackground);
    LiveViewModel live(server.displayName());
    ASSERT_TRUE(live.backend->isConnected());
    live.pointerDisplay = live.backend->currentTopology().value().displays().front().id;

    const CaptureResult none = live.run(&ScreenCaptureViewModel::captureActiveWindow);
    EXPECT_EQ(none, CaptureResult::failure(CaptureError::captureFailed(u"No active window was found to capture"_s)));
    EXPECT_FALSE(live.model->isCapturing());
    EXPECT_EQ(live.sounds, 0);
    EXPECT_EQ(live.log.lines().filter(u"Active window capture failed: no resolvable window"_s).size(), 1);

    const QRect greenFrame(300, 200, 320, 240);
    const uint32_t green = fixture.showManaged(greenFrame, kGreen, u"focused"_s);
    fixture.showManaged(QRect(700, 500, 300, 200), kYellow, u"other"_s);
    ASSERT_TRUE(fixture.activate(green));

    const CaptureResult saved = live.run(&ScreenCaptureViewModel::captureActiveWindow);
    ASSERT_TRUE(saved.isSuccess()) << describe(saved);
    const QImage image = loaded(*saved.filePath());
    // The client area whole, at most framed by the window manager's decoration.
    EXPECT_EQ(pixelsOf(image, kGreen), greenFrame.width() * greenFrame.height());
    EXPECT_EQ(pixelsOf(image, kYellow), 0);
    EXPECT_EQ(live.sounds, 1);
    EXPECT_FALSE(live.model->isCapturing());
}

// A default canvas preset frames the saved file before anything else sees it; the capture as it
// was taken is kept in the file's annotation session.
TEST(ScreenCaptureViewModelX11, DefaultPresetFramesTheSavedCaptureAndKeepsTheOriginal)
{
    DZ_REQUIRE_X11();
    PrivateXServer server(PrivateXServer::Options{.windowManager = false});
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.setMonitors({{u"ONE"_s, QRect(0, 0, 640, 480)}, {u"TWO"_s, QRect(640, 0, 1280, 1080)}}));
    fixture.setRootBackground(kBackground);
    fixture.showOverrideRedirect(QRect(0, 0, 640, 480), kRed, u"shot"_s);

    LiveViewModel live(server.displayName());
    ASSERT_TRUE(live.backend->isConnected());
    live.defaults.set(u"dadevoviza.includeOwnApp"_s, true);
    const DisplayInfo* one = live.display(u"ONE"_s);
    ASSERT_NE(one, nullptr);
    live.pointerDisplay = one->id;

    AnnotateCanvasPresetPayload framed = DadevovizaPresetAutoApplier::emptyCanvasPresetPayload;
    framed.backgroundStyle = *CodableBackgroundStyle::fromBackgroundStyle(BackgroundStyle::solidColor(kGreen));
    framed.padding = 20;
    framed.shadowIntensity = 0;
    const QUuid presetId = QUuid::createUuid();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    live.presetStore.savePresets({AnnotateCanvasPreset{presetId, u"Framed"_s, framed, now, now}});
    live.presetStore.saveDefaultPresetId(presetId);

    const CaptureResult saved = live.run(&ScreenCaptureViewModel::captureFullscreen);
    ASSERT_TRUE(saved.isSuccess()) << describe(saved);
    const QString path = *saved.filePath();
    std::optional<AnnotationSessionData> session;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (session = live.sessions->load(path)).has_value(); }, 10000));
    ASSERT_TRUE(session);

    // 640 × 480 with 20 around is 680 × 520, then widened to the capture's 4:3.
    const QImage file = loaded(path);
    ASSERT_EQ(file.size(), QSize(694, 520));
    EXPECT_EQ(file.pixelColor(5, 5), kGreen);
    EXPECT_EQ(file.pixelColor(file.width() - 5, file.height() - 5), kGreen);
    EXPECT_EQ(file.pixelColor(347, 260), kRed);

    QImage original = QImage::fromData(session->originalImageData).convertToFormat(QImage::Format_RGB32);
    original.setColorSpace(QColorSpace());
    EXPECT_EQ(original.size(), QSize(640, 480));
    EXPECT_EQ(pixelsOf(original, kRed), 640 * 480);
    EXPECT_EQ(session->selectedCanvasPresetId, presetId);
    EXPECT_FALSE(session->isSelectedCanvasPresetDirty);
    EXPECT_EQ(session->canvasEffects.padding, 20);
}
