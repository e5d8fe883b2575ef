#include "App/Wiring/RecordingWiring.h"

#include "Features/Recording/RecordingCoordinator.h"
#include "Platform/Clock.h"
#include "Platform/MovieWriter.h"
#include "Platform/PlatformServices.h"
#include "Platform/UserDefaults.h"
#include "Services/Capture/DesktopIconManager.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/ScreenRecordingParts.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/Recording/MicrophoneAudioCapturer.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Services/Recording/RecordingMouseTracker.h"
#include "Services/Capture/ScreenRecordingManager.h"
#include "Services/Sound/SoundManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Recording/RecordingMetadataCleanupScheduler.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QCoreApplication>

namespace {

RecordingCoordinator& recordingCoordinatorInstance()
{
    static RecordingCoordinator* coordinator = new RecordingCoordinator(FeatureAvailability::shared(), DiagnosticLogger::shared(), &UserDefaults::shared(), {}, qApp);
    return *coordinator;
}

RecordingMetadataCleanupScheduler& recordingMetadataCleanupSchedulerInstance()
{
    static auto* instance = new RecordingMetadataCleanupScheduler(RecordingMetadataStore::shared(), Clock::system(), qApp);
    return *instance;
}

ScreenRecordingManager& screenRecordingManagerInstance()
{
    static ScreenRecordingManager* manager = [] {
        const PlatformServices& platform = PlatformServices::shared();
        auto parts = std::make_unique<ScreenRecordingParts>(ScreenRecordingParts::Dependencies{
            .logger = DiagnosticLogger::shared(),
            .defaults = UserDefaults::shared(),
            .clock = Clock::system(),
            .capture = ScreenCaptureManager::shared(),
            .files = SandboxFileAccessManager::shared(),
            .tempCaptures = TempCaptureManager::shared(),
            .desktopIcons = DesktopIconManager::shared(),
            .topology = platform.capture.topology,
            .frames = platform.frameStreams,
            .sound = platform.soundCapture,
            .microphoneSources = MicrophoneAudioCapturer::pulseAudioSources(),
            .writers = std::shared_ptr<MovieWriterFactory>(ffmpegMovieWriters()),
            .movieProbe = ffmpegMovieFileProbe(),
            .metadata = RecordingMetadataStore::shared(),
            .ownProcessId = int32_t(QCoreApplication::applicationPid()),
            .monotonicNow = MediaClock::nowNanoseconds,
            .mouseTracking = RecordingMouseTracker::platformDependencies(platform.input),
        });
        auto* made = new ScreenRecordingManager(std::move(parts), qApp);
        // No sound of ours may end up in a recording of the system's sound.
        SoundManager::shared().setQuietWhile([made] {
            return isPauseResumeEligible(made->state()) && made->capturesSystemAudio();
        });
        return made;
    }();
    return *manager;
}

}  // namespace

void installRecordingWiring()
{
    ProcessWiring<&RecordingCoordinator::shared>::install(&recordingCoordinatorInstance);
    ProcessWiring<&ScreenRecordingManager::shared>::install(&screenRecordingManagerInstance);
    ProcessWiring<&RecordingMetadataCleanupScheduler::shared>::install(&recordingMetadataCleanupSchedulerInstance);
}
