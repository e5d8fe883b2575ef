#include "Features/Capture/LiveSelectionBackdrops.h"

#include "Features/Capture/LazyFrozenDisplays.h"
#include "Platform/ScreenTopology.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogCategory.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <set>

using namespace Qt::StringLiterals;

void takeLiveSelectionBackdrops(ScreenCaptureManager& manager, bool excludeOwnApplication, ShareableContentTask content,
                                DiagnosticLogger& logger, DiagnosticLogCategory category,
                                std::function<void(std::map<uint32_t, AreaSelectionBackdrop>)> done)
{
    std::set<uint32_t> displayIDs;
    if (const auto& topology = manager.services().topology)
        if (const auto current = topology->currentTopology())
            for (const DisplayInfo& display : current->displays())
                displayIDs.insert(display.id);
    CaptureSwitches switches;
    switches.excludeOwnApplication = excludeOwnApplication;
    FrozenAreaCaptureSession::prepare(
        manager, displaySnapshotRequest(std::move(displayIDs), switches), std::move(content),
        [logger = &logger, category, done = std::move(done)](std::expected<FrozenAreaCaptureSession, CaptureError> prepared) {
            if (!prepared)
                logger->log(DiagnosticLogLevel::warning, category,
                            u"Area chosen on the live screen; its picture failed: "_s + prepared.error().description());
            done(prepared ? prepared->backdrops() : std::map<uint32_t, AreaSelectionBackdrop>());
        });
}
