#include "App/Wiring/FeatureIntroWiring.h"

#include "App/ActionTable.h"
#include "Features/FeatureIntro/FeatureIntroManager.h"
#include "Features/FeatureIntro/FeatureIntroTracker.h"
#include "Platform/CompositorStatus.h"
#include "Platform/ScreenGrabber.h"
#include "Services/Capture/SmartElement/SmartElementCaptureController.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Shared/Extensions/ApplicationEnd.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

FeatureIntroManager& featureIntroManagerInstance()
{
    static FeatureIntroManager instance(FeatureIntroManager::Dependencies{
        .readCampaignFile = &FeatureIntroManager::readBundledCampaignFile,
        .tracker = FeatureIntroTracker::shared(),
        .startSmartCapture =
            [] {
                if (CompositorStatus::shared().isCompositing()) {
                    SmartElementCaptureController::shared().startCapture();
                    return;
                }
                // Without a compositor the overlay paints a picture of the screen taken as it appears:
                // the introduction card, closed right after this, must be off the screen and what it
                // covered repainted first, as a still grab waits.
                QTimer::singleShot(GrabOptions{}.repaintWait, qApp, [] { SmartElementCaptureController::shared().startCapture(); });
            },
        .writeOutputLine = &FeatureIntroManager::writeToStandardOutput,
        .isCompositing = [] { return CompositorStatus::shared().isCompositing(); },
        .smartCaptureAccess =
            [] {
                return FeatureIntroManager::smartCaptureAccess(KeyboardShortcutManager::shared(),
                                                               MenuBarCustomizationStore::shared(),
                                                               launchCommandFor(GlobalShortcutKind::smartElement));
            },
    });
    // Outlives the application object; its window goes while that still exists.
    [[maybe_unused]] static const bool deletedAtEnd = (ApplicationEnd::add([] { instance.deleteWindows(); }), true);
    return instance;
}

}  // namespace

void installFeatureIntroWiring()
{
    ProcessWiring<&FeatureIntroManager::shared>::install(&featureIntroManagerInstance);
}
