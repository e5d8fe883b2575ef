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
#include "Services/Recording/RecordingMetadataStore.h"
#include "Services/Recording/RecordingInterruption.h"
#include "Shared/Localization/Texts/Recording.h"
#include "support/CountingFileAccess.h"
#include "support/MemoryKeychain.h"
#include "support/Session.h"
#include "support/ShadingColourWindow.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"
#include "support/WaylandDesktop.h"

#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QDirIterator>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The session's cast shares HEADLESS-1 without asking (DZ_WL_CAST_OUTPUT).

namespace {

struct WaylandEngineNoAfterCaptureActions final : PreferencesProviding {
    bool isActionEnabled(AfterCaptureAction, CaptureType) const override { return false; }
};

// The engine over the parts the program records with on Wayland: the compositor's pictures and
// the ScreenCast portal's stream, the movie writer and the metadata store in a home of its own.
struct WaylandEngine {
    TempHome home;
    TestLogger log;
    UserDefaults defaults{QString()};
    WaylandEngineNoAfterCaptureActions preferences;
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

    // Every file under the home.
    QStringList files() const
    {
        QStringList found;
        QDirIterator it(home.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }
};

// Runs a program of the session; true when it ran and exited with 0.
bool runs(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The session's portal backend (scripts/wayland-session.sh in the folder of the session's virtual pointer).
bool portalBackend(const char* command)
{
    const QString session = QFileInfo(qEnvironmentVariable("DZ_WL_POINTER")).path();
    return runs(u"bash"_s, {QStringLiteral(DZ_SOURCE_DIR) + u"/scripts/wayland-session.sh"_s, QString::fromLatin1(command), session});
}

// Removes the screen cast's node of the portal backend from PipeWire; false when there is none.
bool removeCastNode()
{
    QProcess dump;
    dump.start(u"pw-dump"_s, QStringList());
    if (!dump.waitForFinished(20000))
        return false;
    for (const QJsonValue& object : QJsonDocument::fromJson(dump.readAllStandardOutput()).array()) {
        const QJsonObject props = object[u"info"_s][u"props"_s].toObject();
        if (object[u"type"_s] == u"PipeWire:Interface:Node"_s && props[u"node.name"_s] == u"xdg-desktop-portal-wlr"_s)
            return runs(u"pw-cli"_s, {u"destroy"_s, QString::number(object[u"id"_s].toInt())});
    }
    return false;
}

} // namespace

// A recording of an area on the output the portal shares starts and leaves its file; one of an
// area on the other output fails before anything is written, naming both outputs, and leaves no
// file and no record behind.
TEST(ScreenRecordingEngineWayland, RecordsOnlyWhatTheSharedOutputHolds)
{
    DZ_REQUIRE_WAYLAND();
    // Different pictures on the two outputs.
    std::vector<std::unique_ptr<ShadingColourWindow>> windows;
    for (const auto& [output, colour] : {std::pair{u"HEADLESS-2"_s, QColor(30, 60, 200)}, std::pair{u"HEADLESS-1"_s, QColor(200, 40, 30)}}) {
        ASSERT_TRUE(focusWaylandOutput(output));
        auto& window = windows.emplace_back(std::make_unique<ShadingColourWindow>(colour));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() && window->screen()->name() == output; }, 5000));
    }
    const struct {
        QString output;
        bool records;
    } cases[] = {{u"HEADLESS-1"_s, true}, {u"HEADLESS-2"_s, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        std::optional<std::expected<void, RecordingFailure>> prepared, started;
        WaylandEngine p;
        const auto topology = p.services.topology->currentTopology();
        ASSERT_TRUE(topology.has_value());
        const DisplayInfo* display = nullptr;
        for (const DisplayInfo& d : topology->displays())
            if (d.name == c.output)
                display = &d;
        ASSERT_NE(display, nullptr);
        RecordingRequest request;
        request.rect = QRectF(display->frame.topLeft() + QPointF(100, 100), QSizeF(400, 300));
        request.captureSystemAudio = false;
        request.showCursor = false;
        request.saveDirectory = p.home.path() + u"/Videos"_s;
        request.fileName = u"take"_s;

        p.engine->prepareRecording(request, [&](auto result) { prepared = std::move(result); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.has_value(); }, 10000));
        ASSERT_TRUE(prepared->has_value()) << prepared->error().description().toStdString();
        p.engine->startRecording([&](auto result) { started = std::move(result); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return started.has_value(); }, 20000)) << p.log.lines().join(u"\n"_s).toStdString();
        if (!c.records) {
            ASSERT_FALSE(started->has_value()) << "the recording of an output the portal did not share started";
            EXPECT_EQ(started->error().description(), L10n::Recording::sharedScreenLacksArea(u"HEADLESS-1"_s, u"HEADLESS-2"_s));
            EXPECT_EQ(p.engine->state(), RecordingState::idle);
            EXPECT_EQ(p.files(), QStringList()) << "nothing is left behind";
            continue;
        }
        ASSERT_TRUE(started->has_value()) << started->error().description().toStdString();
        EXPECT_EQ(p.engine->state(), RecordingState::recording);
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.engine->elapsedSeconds() >= 1; }, 10000));
        std::optional<std::optional<QString>> stopped;
        p.engine->stopRecording([&](std::optional<QString> file) { stopped = std::move(file); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.has_value(); }, 30000));
        ASSERT_TRUE(stopped->has_value());
        const std::optional<MovieFileFacts> facts = ffmpegMovieFileProbe().probe(**stopped);
        ASSERT_TRUE(facts.has_value()) << (*stopped)->toStdString();
        EXPECT_TRUE(facts->hasDecodableVideo);
    }
}

// The screen source goes away while the recording runs: the cast's node is removed, or the
// portal's backend is killed. The recording is interrupted once, as stopped by the system, and
// the stop that follows keeps a playable file of what came before.
TEST(ScreenRecordingEngineWayland, ALostScreenSourceIsTheSystemStoppingTheRecording)
{
    DZ_REQUIRE_WAYLAND();
    ASSERT_TRUE(focusWaylandOutput(u"HEADLESS-1"_s));
    ShadingColourWindow window(QColor(200, 40, 30));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        const char* name;
        std::function<bool()> lose;
    } cases[] = {
        {"the cast's node removed", removeCastNode},
        {"the portal's backend killed", [] { return portalBackend("kill-backend"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WaylandEngine p;
        std::vector<RecordingInterruption> interruptions;
        p.engine->setOnInterruption([&](const RecordingInterruption& interruption) { interruptions.push_back(interruption); });
        RecordingRequest request;
        request.rect = QRectF(100, 100, 400, 300);
        request.captureSystemAudio = false;
        request.showCursor = false;
        request.saveDirectory = p.home.path() + u"/Videos"_s;
        request.fileName = u"take"_s;
        std::optional<std::expected<void, RecordingFailure>> prepared, started;
        p.engine->prepareRecording(request, [&](auto result) { prepared = std::move(result); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.has_value(); }, 10000));
        ASSERT_TRUE(prepared->has_value()) << prepared->error().description().toStdString();
        p.engine->startRecording([&](auto result) { started = std::move(result); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return started.has_value(); }, 20000)) << p.log.lines().join(u"\n"_s).toStdString();
        ASSERT_TRUE(started->has_value()) << started->error().description().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.engine->elapsedSeconds() >= 2; }, 10000));

        const bool lost = c.lose();
        // The next recordings have a backend again.
        const auto restart = qScopeGuard([] { portalBackend("start-backend"); });
        ASSERT_TRUE(lost);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !interruptions.empty(); }, 10000)) << p.log.lines().join(u"\n"_s).toStdString();
        EXPECT_EQ(interruptions, std::vector<RecordingInterruption>{RecordingInterruption::Kind::stoppedBySystem});
        EXPECT_EQ(p.engine->state(), RecordingState::recording) << "the engine waits for its owner's stop";

        std::optional<std::optional<QString>> stopped;
        p.engine->stopRecording([&](std::optional<QString> file) { stopped = std::move(file); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.has_value(); }, 30000));
        ASSERT_TRUE(stopped->has_value()) << p.log.lines().join(u"\n"_s).toStdString();
        const std::optional<MovieFileFacts> facts = ffmpegMovieFileProbe().probe(**stopped);
        ASSERT_TRUE(facts.has_value()) << (*stopped)->toStdString();
        EXPECT_TRUE(facts->hasDecodableVideo);
        ASSERT_TRUE(facts->durationSeconds.has_value());
        EXPECT_GE(*facts->durationSeconds, 1.5);
        EXPECT_EQ(interruptions.size(), 1u);
    }
}
