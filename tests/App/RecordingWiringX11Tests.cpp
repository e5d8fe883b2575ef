#include "App/Wiring/RecordingWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Common/Components/AppToastView.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Localization/Texts/Common.h"
#include "Platform/SoundPlayer.h"
#include "Platform/UserDefaults.h"
#include "Services/Capture/ScreenRecordingManager.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Services/Sound/SoundManager.h"
#include "support/KeptSettings.h"
#include "support/PrivatePulseAudio.h"
#include "support/RecordingProbe.h"
#include "support/RecordingRig.h"
#include "support/ShownToast.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The process's recording coordinator as App wires it: asked to start a recording, it says on
// the shared toast that recording is not available and hands the caller's session back at once.
TEST(RecordingWiring, TheCoordinatorSaysRecordingIsNotAvailableAndEndsTheSession)
{
    DZ_REQUIRE_X11();
    installRecordingWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    const QString expected = L10n::Common::featureNotAvailableYet(L10n::Actions::recordVideo());

    bool ended = false;
    RecordingCoordinator::shared().showToolbar(QRectF(100, 100, 400, 300), RecordingCaptureMode::area, std::nullopt,
                                               [&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownToastMessage() == expected; }, 5000))
        << shownToastMessage().toStdString();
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
