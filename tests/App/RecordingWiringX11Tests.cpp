#include "App/Wiring/RecordingWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Common/Components/AppToastView.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Features/Recording/Session/RecordingRegionOverlayView.h"
#include "Features/Recording/Session/RecordingRegionOverlayWindow.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Features/Recording/RecordingToolbarWindow.h"
#include "Platform/Audio/SoundPlayer.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/ScreenRecording/ScreenRecordingManager.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Services/Sound/SoundManager.h"
#include "support/KeptSettings.h"
#include "support/PrivatePulseAudio.h"
#include "support/QuietRecordingSettings.h"
#include "support/RecordingProbe.h"
#include "support/RecordingRig.h"
#include "support/RecordingSessionFakes.h"
#include "support/ShownToast.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The process's coordinator as App wires it: a session shows the desktop's record panel beside
// the area, and a delete ends it with every window of the session closed.
TEST(RecordingWiring, ASessionShowsTheRecordPanelAndADeleteEndsIt)
{
    DZ_REQUIRE_X11();
    installRecordingWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    const auto toolbars = [] {
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown += qobject_cast<RecordingToolbarWindow*>(w) && w->isVisible();
        return shown;
    };

    bool ended = false;
    RecordingCoordinator::shared().showToolbar(QRectF(100, 100, 400, 300), RecordingCaptureMode::area, std::nullopt,
                                               [&] { ended = true; });
    EXPECT_TRUE(RecordingCoordinator::shared().isActive());
    EXPECT_FALSE(ended);
    EXPECT_TRUE(QTest::qWaitFor([&] { return toolbars() == 1; }, 5000));

    const auto overlays = [] {
        std::vector<RecordingRegionOverlayWindow*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* o = qobject_cast<RecordingRegionOverlayWindow*>(w); o && o->isVisible())
                shown.push_back(o);
        return shown;
    };
    ASSERT_EQ(overlays().size(), size_t(QGuiApplication::screens().size()));
    RecordingRegionOverlayWindow* first = overlays().front();

    RecordingCoordinator::shared().deleteFromShortcut();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000));
    EXPECT_FALSE(RecordingCoordinator::shared().isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return toolbars() == 0; }, 5000));
    EXPECT_TRUE(overlays().empty());
    QCoreApplication::sendPostedEvents();  // the session's windows go on the next turn

    // The next session shows the same overlay window again, for its own area.
    RecordingCoordinator::shared().showToolbar(QRectF(200, 150, 300, 200), RecordingCaptureMode::area, std::nullopt, {});
    ASSERT_EQ(overlays().size(), size_t(QGuiApplication::screens().size()));
    EXPECT_EQ(overlays().front(), first);
    EXPECT_EQ(first->overlayView().highlightRect(), QRectF(200, 150, 300, 200));
    RecordingCoordinator::shared().deleteFromShortcut();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !RecordingCoordinator::shared().isActive() && toolbars() == 0; }, 5000));
}

namespace {

class CountingSoundPlayer final : public SoundPlayer {
public:
    int played = 0;
    bool preload(const QString&) override { return true; }
    bool play(const QString&) override
    {
        ++played;
        return true;
    }
};

}  // namespace

// The process's engine as App wires it records an area of the screen with the system's sound
// into the save folder, plays no sound of ours while it takes that sound in, and leaves the
// pointer's track in the metadata store for the file.
TEST(RecordingWiring, TheEngineRecordsAnAreaWithSystemAudio)
{
    DZ_REQUIRE_X11();
    DZ_REQUIRE_PULSEAUDIO();
    installRecordingWiring();
    RecordingAudioRig sound;
    ASSERT_TRUE(sound.isReady());
    QTemporaryDir save;
    KeptSettings kept(UserDefaults::shared(), {QString(SoundManager::enabledKey)});
    UserDefaults::shared().set(GeneralSettingKeys::playSounds, true);
    auto player = std::make_shared<CountingSoundPlayer>();
    SoundManager::shared().setPlayer(player);

    // The program's identity as its start sets it.
    const QString desktopFile = QGuiApplication::desktopFileName();
    QGuiApplication::setDesktopFileName(u"com.vuro.dadevoviza"_s);
    const auto restoreIdentity = qScopeGuard([&] { QGuiApplication::setDesktopFileName(desktopFile); });

    ScreenRecordingManager& engine = ScreenRecordingManager::shared();
    RecordingRequest request;
    request.rect = QRectF(40, 40, 320, 240);
    request.saveDirectory = save.path();
    request.fileName = u"take"_s;
    std::optional<std::expected<void, RecordingFailure>> prepared, started;
    engine.prepareRecording(request, [&](auto result) { prepared = std::move(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.has_value(); }, 10000));
    ASSERT_TRUE(*prepared) << prepared->error().description().toStdString();
    engine.startRecording([&](auto result) { started = std::move(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.has_value(); }, 10000));
    ASSERT_TRUE(*started) << started->error().description().toStdString();
    EXPECT_EQ(engine.state(), RecordingState::recording);

    SoundManager::play(u"Glass");
    EXPECT_EQ(player->played, 0);
    // The pointer to the middle of the area: (200, 160) in bottom-left points.
    XTestInput input(QString::fromLocal8Bit(qgetenv("DISPLAY")));
    ASSERT_TRUE(input.isConnected());
    input.move(QPoint(200, QGuiApplication::primaryScreen()->geometry().height() - 160));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.elapsedSeconds() >= 2; }, 10000));

    std::optional<std::optional<QString>> stopped;
    engine.stopRecording([&](std::optional<QString> file) { stopped = std::move(file); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.has_value(); }, 30000));
    ASSERT_TRUE(stopped->has_value());
    EXPECT_EQ(**stopped, save.filePath(u"take.mp4"_s));
    EXPECT_EQ(engine.state(), RecordingState::idle);
    SoundManager::play(u"Glass");
    EXPECT_EQ(player->played, 1);

    const auto media = RecordingProbe::probe(**stopped);
    ASSERT_TRUE(media) << media.error().toStdString();
    ASSERT_EQ(media->streamsOfType(u"video").size(), 1);
    ASSERT_EQ(media->streamsOfType(u"audio").size(), 1);
    const auto video = media->streamsOfType(u"video").first();
    EXPECT_EQ(video.codecName, u"h264"_s);
    EXPECT_EQ(video.width, 320);
    EXPECT_EQ(video.height, 240);
    EXPECT_EQ(media->streamsOfType(u"audio").first().codecName, u"aac"_s);
    ASSERT_TRUE(media->duration);
    EXPECT_GT(*media->duration, 1.5);

    const std::optional<RecordingMetadata> metadata = RecordingMetadataStore::shared().load(**stopped);
    ASSERT_TRUE(metadata);
    EXPECT_EQ(metadata->version, 5);
    EXPECT_EQ(metadata->captureSize, QSizeF(320, 240));
    EXPECT_EQ(metadata->samplesPerSecond, 60);  // 30 frames a second
    ASSERT_GE(metadata->mouseSamples.size(), 60u);
    for (size_t i = 1; i < metadata->mouseSamples.size(); ++i)
        ASSERT_GE(metadata->mouseSamples[i].time, metadata->mouseSamples[i - 1].time) << i;
    const RecordedMouseSample& last = metadata->mouseSamples.back();
    EXPECT_TRUE(last.isInsideCapture);
    EXPECT_NEAR(last.normalizedX, 0.5, 0.01);
    EXPECT_NEAR(last.normalizedY, 0.5, 0.01);
    EXPECT_LT(last.time, *media->duration + 2.0);
}

// A session through the coordinator over the wired engine, save folder, key monitors and sounds,
// with stand-ins for the panel and overlay windows and the wired result card: the record button
// records the area on the X server and the stop button hands a playable file to the after-capture
// actions, which put it into the history.
TEST(RecordingWiring, AWiredSessionRecordsIntoTheHistory)
{
    DZ_REQUIRE_X11();
    installRecordingWiring();
    UserDefaults& defaults = UserDefaults::shared();
    const QuietRecordingSettings quiet(defaults);
    QSet<QString> before;
    for (const CaptureHistoryRecord& record : CaptureHistoryStore::shared().records())
        before.insert(record.filePath);

    SessionFakes::Windows windows(defaults);
    RecordingSessionUI::Factories factories = windows.factories();
    factories.resultController = recordingSessionWindows().resultController;
    RecordingCoordinator::Dependencies dependencies = recordingCoordinatorDependencies(std::move(factories));
    QStringList alerts;  // a modal alert would wait for a click
    dependencies.runModalAlert = [&](const RecordingSessionUI::Alert& alert) {
        alerts << alert.title + u": "_s + alert.text;
        return -1;
    };
    RecordingCoordinator coordinator(std::move(dependencies));
    int ended = 0;
    coordinator.showToolbar(QRectF(40, 40, 320, 240), RecordingCaptureMode::area, std::nullopt, [&] { ++ended; });
    ASSERT_TRUE(coordinator.isActive());
    windows.toolbar()->pressRecord();
    ScreenRecordingManager& engine = ScreenRecordingManager::shared();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !alerts.isEmpty() || (windows.toolbar() && windows.toolbar()->mode == SessionFakes::Toolbar::Mode::bar); }, 15000));
    ASSERT_TRUE(alerts.isEmpty()) << alerts.join(u"; "_s).toStdString();
    EXPECT_EQ(engine.state(), RecordingState::recording);
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.elapsedSeconds() >= 1; }, 10000));

    windows.toolbar()->pressStop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended == 1; }, 30000));
    EXPECT_FALSE(coordinator.isActive());
    std::optional<QString> recorded;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const CaptureHistoryRecord& record : CaptureHistoryStore::shared().records())
                if (!before.contains(record.filePath))
                    recorded = record.filePath;
            return recorded.has_value();
        },
        15000));
    EXPECT_TRUE(RecordingCoordinator::isPlayableRecording(ffmpegMovieFileProbe(), *recorded)) << recorded->toStdString();
    EXPECT_EQ(windows.live(), 0);
}
