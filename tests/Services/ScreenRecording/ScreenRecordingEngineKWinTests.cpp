#include "Services/ScreenRecording/ScreenRecordingManager.h"

#include "Platform/Core/Clock.h"
#include "Platform/Media/MediaSamples.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/Wayland/PortalAreaFrameStream.h"
#include "Platform/ScreenCaptureServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/DesktopIconManager.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/ScreenRecording/ScreenRecordingParts.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Preferences/PreferencesProviding.h"
#include "Services/Recording/MicrophoneAudioCapturer.h"
#include "Services/Recording/RecordingInterruption.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Shared/Localization/Texts/Recording.h"
#include "support/CountingFileAccess.h"
#include "support/MemoryKeychain.h"
#include "support/RecordingProbe.h"
#include "support/Session.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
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

// The whole output, without sound.
RecordingRequest kwinWholeOutput(const TempHome& home)
{
    RecordingRequest request;
    request.rect = QRectF(0, 0, 1280, 720);
    request.captureSystemAudio = false;
    request.showCursor = false;
    request.fps = 30;
    request.saveDirectory = home.path() + u"/Videos"_s;
    request.fileName = u"take"_s;
    return request;
}

// What the session's screen chooser answers while it lives (scripts/kwin-session.sh).
class KWinChooserAnswer {
public:
    explicit KWinChooserAnswer(const QByteArray& answer)
        : m_path(qEnvironmentVariable("XDG_RUNTIME_DIR") + u"/screen-chooser-answer"_s)
    {
        QFile file(m_path);
        m_written = file.open(QIODevice::WriteOnly) && file.write(answer) == answer.size();
    }
    ~KWinChooserAnswer() { QFile::remove(m_path); }
    bool written() const { return m_written; }

private:
    QString m_path;
    bool m_written = false;
};

// Ends this program's screen casts from the desktop's side, as KDE's "stop sharing" does: the
// KDE portal closes each of its sessions, and the portal tells the program. The number closed.
int endScreenCastsFromTheDesktop()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString own = u"/org/freedesktop/portal/desktop/session/"_s + bus.baseService().mid(1).replace(u'.', u'_');
    QDBusMessage introspect = QDBusMessage::createMethodCall(u"org.freedesktop.portal.Desktop"_s, own,
                                                             u"org.freedesktop.DBus.Introspectable"_s, u"Introspect"_s);
    const QDBusMessage reply = bus.call(introspect);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    int closed = 0;
    static const QRegularExpression node(uR"re(<node name="([A-Za-z0-9_]+)")re"_s);
    for (auto it = node.globalMatch(reply.arguments().front().toString()); it.hasNext();) {
        const QString path = own + u'/' + it.next().captured(1);
        const QDBusMessage close = bus.call(QDBusMessage::createMethodCall(u"org.freedesktop.impl.portal.desktop.kde"_s, path,
                                                                           u"org.freedesktop.impl.portal.Session"_s, u"Close"_s));
        if (close.type() == QDBusMessage::ReplyMessage)
            ++closed;
    }
    return closed;
}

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
    // KWin draws and casts its frames in software, as many as the machine's cores allow: the movie
    // lasts the five seconds recorded, holds at most 30 frames a second of them, and the engine
    // lost none of those KWin sent.
    ASSERT_TRUE(video.front().duration.has_value());
    EXPECT_NEAR(*video.front().duration, 5.0, 0.5);
    ASSERT_TRUE(video.front().frameCount.has_value());
    EXPECT_LE(*video.front().frameCount, 158);
    EXPECT_GE(*video.front().frameCount, 10);
    const QStringList diagnostics = p.log.lines().filter(u"Recording frame diagnostics"_s);
    ASSERT_FALSE(diagnostics.isEmpty()) << p.log.lines().join(u"\n"_s).toStdString();
    for (const QString& key : {u"droppedBackpressure"_s, u"failedAppend"_s}) {
        const auto match = QRegularExpression(u"\"?%1\"?\\s*[:=]\\s*\"?(\\d+)"_s.arg(key)).match(diagnostics.last());
        ASSERT_TRUE(match.hasMatch()) << key.toStdString() << ": " << diagnostics.last().toStdString();
        EXPECT_EQ(match.captured(1).toLongLong(), 0) << key.toStdString();
    }
}

// The user dismisses the desktop's screen chooser: the start is cancelled, with nothing said of
// a failing screen, and nothing is left behind.
TEST(ScreenRecordingEngineKWin, ADismissedScreenChooserCancelsTheStart)
{
    DZ_REQUIRE_WAYLAND();
    const KWinChooserAnswer answer("cancel");
    ASSERT_TRUE(answer.written());
    KWinEngine p;
    std::optional<std::expected<void, RecordingFailure>> prepared, started;
    p.engine->prepareRecording(kwinWholeOutput(p.home), [&](auto result) { prepared = std::move(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.has_value(); }, 10000));
    ASSERT_TRUE(prepared->has_value()) << prepared->error().description().toStdString();
    p.engine->startRecording([&](auto result) { started = std::move(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.has_value(); }, 30000)) << p.log.lines().join(u"\n"_s).toStdString();
    ASSERT_FALSE(started->has_value()) << "the recording started without a shared screen";
    const RecordingError* error = started->error().recordingError();
    ASSERT_NE(error, nullptr) << started->error().description().toStdString();
    EXPECT_EQ(error->kind(), RecordingError::Kind::cancelled) << error->description().toStdString();
    EXPECT_FALSE(error->description().contains(L10n::Recording::displayFailed())) << error->description().toStdString();
    EXPECT_EQ(p.engine->state(), RecordingState::idle);
    QDirIterator files(p.home.path(), QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
}

// The desktop ends the sharing while the recording runs (KDE's "stop sharing"): the recording
// is interrupted as stopped by the system, and the stop that follows saves a playable file.
TEST(ScreenRecordingEngineKWin, TheDesktopEndingTheShareStopsAndKeepsTheRecording)
{
    DZ_REQUIRE_WAYLAND();
    KWinBlinkingWindow window;
    window.resize(640, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    KWinEngine p;
    std::vector<RecordingInterruption> interruptions;
    p.engine->setOnInterruption([&](const RecordingInterruption& interruption) { interruptions.push_back(interruption); });
    std::optional<std::expected<void, RecordingFailure>> prepared, started;
    p.engine->prepareRecording(kwinWholeOutput(p.home), [&](auto result) { prepared = std::move(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.has_value(); }, 10000));
    ASSERT_TRUE(prepared->has_value()) << prepared->error().description().toStdString();
    p.engine->startRecording([&](auto result) { started = std::move(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.has_value(); }, 30000)) << p.log.lines().join(u"\n"_s).toStdString();
    ASSERT_TRUE(started->has_value()) << started->error().description().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.engine->elapsedSeconds() >= 2; }, 10000));

    ASSERT_EQ(endScreenCastsFromTheDesktop(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !interruptions.empty(); }, 10000)) << p.log.lines().join(u"\n"_s).toStdString();
    EXPECT_EQ(interruptions, std::vector<RecordingInterruption>{RecordingInterruption::Kind::stoppedBySystem})
        << p.log.lines().join(u"\n"_s).toStdString();

    std::optional<std::optional<QString>> stopped;
    p.engine->stopRecording([&](std::optional<QString> file) { stopped = std::move(file); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.has_value(); }, 30000));
    ASSERT_TRUE(stopped->has_value()) << p.log.lines().join(u"\n"_s).toStdString();
    const std::optional<MovieFileFacts> facts = ffmpegMovieFileProbe().probe(**stopped);
    ASSERT_TRUE(facts.has_value()) << (*stopped)->toStdString();
    EXPECT_TRUE(facts->hasDecodableVideo);
    ASSERT_TRUE(facts->durationSeconds.has_value());
    EXPECT_GE(*facts->durationSeconds, 1.5);
}
