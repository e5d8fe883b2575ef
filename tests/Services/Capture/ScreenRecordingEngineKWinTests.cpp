#include "Services/Capture/ScreenRecordingManager.h"

#include "Platform/Clock.h"
#include "Platform/MediaSamples.h"
#include "Platform/MovieWriter.h"
#include "Platform/PortalAreaFrameStream.h"
#include "Platform/ScreenCaptureServices.h"
#include "Platform/UserDefaults.h"
#include "Services/Capture/DesktopIconManager.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/ScreenRecordingParts.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Preferences/PreferencesProviding.h"
#include "Services/Recording/MicrophoneAudioCapturer.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "support/CountingFileAccess.h"
#include "support/MemoryKeychain.h"
#include "support/RecordingProbe.h"
#include "support/Session.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// KWin's screen chooser is the KDE portal's dialog on the session's stand-in module, which picks
// the first output and accepts (scripts/kwin-session.sh). One 1280x720 output at scale 1.

namespace {

struct KWinEngineNoAfterCaptureActions final : PreferencesProviding {
    bool isActionEnabled(AfterCaptureAction, CaptureType) const override { return false; }
};

// A window that repaints in another shade every 100 ms, so that the output changes.
class KWinBlinkingWindow : public QWidget {
public:
    KWinBlinkingWindow()
    {
        setWindowTitle(u"blinking"_s);
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_odd = !m_odd;
            update();
        });
        m_timer.start();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_odd ? QColor(200, 40, 30) : QColor(30, 60, 200)); }

private:
    QTimer m_timer;
    bool m_odd = false;
};

// The engine over the parts the program records with on Wayland, in a home of its own.
struct KWinEngine {
    TempHome home;
    TestLogger log;
    UserDefaults defaults{QString()};
    KWinEngineNoAfterCaptureActions preferences;
    CountingFileAccess access;
    MemoryKeychain keychain;
    ScreenCaptureServices services = ScreenCaptureServices::createWayland();
    std::unique_ptr<ScreenCaptureManager> capture = [this] {
        ScreenCaptureManager::Options o;
        o.services = services;
        o.defaults = &defaults;
        o.logger = &log.logger();
        o.observeScreens = false;
        o.readsPermissionAtCreation = false;
        o.runsPermissionProbe = false;
        return std::make_unique<ScreenCaptureManager>(std::move(o));
    }();
    TempCaptureManager temp{preferences, access, defaults, home.paths(), log};
    DesktopIconManager icons{defaults};
    RecordingMetadataStore metadata{{.applicationSupport = home.paths().applicationSupport(), .searchRoots = {home.path()}}};
    std::unique_ptr<ScreenRecordingManager> engine = std::make_unique<ScreenRecordingManager>(
        std::make_unique<ScreenRecordingParts>(ScreenRecordingParts::Dependencies{
            .logger = log,
            .defaults = defaults,
            .clock = Clock::system(),
            .capture = *capture,
            .files = access,
            .tempCaptures = temp,
            .desktopIcons = icons,
            .topology = services.topology,
            .frames = std::make_shared<PortalAreaFrameStreamFactory>(QDBusConnection::sessionBus(), services.topology,
                                                                     services.grabber, keychain),
            .sound = nullptr,
            .microphoneSources = MicrophoneAudioCapturer::pulseAudioSources(),
            .writers = ffmpegMovieWriters(),
            .movieProbe = ffmpegMovieFileProbe(),
            .metadata = metadata,
            .ownProcessId = int32_t(QCoreApplication::applicationPid()),
            .monotonicNow = MediaClock::nowNanoseconds,
        }));
};

} // namespace

// Five seconds of the whole output through KWin's ScreenCast, with the pointer: a movie of the
// output's size at 30 frames a second.
// KWin's virtual output casts its frames through the session's preloaded shim (scripts/kwin-session.sh).
TEST(ScreenRecordingEngineKWin, RecordsTheOutputThroughTheScreenCastPortal)
{
    DZ_REQUIRE_WAYLAND();
    KWinBlinkingWindow window;
    window.resize(640, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    KWinEngine p;
    RecordingRequest request;
    request.rect = QRectF(0, 0, 1280, 720);
    request.captureSystemAudio = false;
    request.showCursor = true;
    request.fps = 30;
    request.saveDirectory = p.home.path() + u"/Videos"_s;
    request.fileName = u"take"_s;

    std::optional<std::expected<void, RecordingFailure>> prepared, started;
    p.engine->prepareRecording(request, [&](auto result) { prepared = std::move(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.has_value(); }, 10000));
    ASSERT_TRUE(prepared->has_value()) << prepared->error().description().toStdString();
    p.engine->startRecording([&](auto result) { started = std::move(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.has_value(); }, 30000)) << p.log.lines().join(u"\n"_s).toStdString();
    ASSERT_TRUE(started->has_value()) << started->error().description().toStdString() << "\n"
                                      << p.log.lines().join(u"\n"_s).toStdString();
    QElapsedTimer recording;
    recording.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recording.elapsed() >= 5000; }, 10000));
    std::optional<std::optional<QString>> stopped;
    p.engine->stopRecording([&](std::optional<QString> file) { stopped = std::move(file); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.has_value(); }, 30000));
    ASSERT_TRUE(stopped->has_value()) << p.log.lines().join(u"\n"_s).toStdString();

    const auto media = RecordingProbe::probe(**stopped);
    ASSERT_TRUE(media.has_value()) << media.error().toStdString();
    const auto video = media->streamsOfType(u"video");
    ASSERT_EQ(video.size(), 1);
    EXPECT_EQ(QSize(video.front().width, video.front().height), QSize(1280, 720));
    ASSERT_TRUE(video.front().frameCount.has_value());
    EXPECT_NEAR(double(*video.front().frameCount), 150.0, 8.0);
}
