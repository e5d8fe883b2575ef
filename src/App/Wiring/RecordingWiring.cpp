#include "App/Wiring/RecordingWiring.h"

#include "Features/Recording/RecordingCoordinator.h"
#include "Platform/UserDefaults.h"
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
    static RecordingMetadataCleanupScheduler instance(FeatureAvailability::shared());
    return instance;
}

ScreenRecordingManager& screenRecordingManagerInstance()
{
    static ScreenRecordingManager* manager = [] {
        auto* made = new ScreenRecordingManager({}, qApp);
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
