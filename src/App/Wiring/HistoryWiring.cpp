#include "App/Wiring/HistoryWiring.h"

#include "Platform/Clock.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/History/HistoryThumbnailGenerator.h"
#include "Shared/Extensions/ProcessWiring.h"

namespace {

// Lives until the process ends, like the observation it holds.
CaptureHistoryStore& captureHistoryStore()
{
    static CaptureHistoryStore* store = new CaptureHistoryStore(
        DatabaseRegistry::shared(), UserDefaults::shared(), Clock::system(), DiagnosticLogger::shared(),
        CaptureHistoryStore::FileChanges{
            .notifications = &NotificationCenter::shared(),
            .deleteThumbnail = [](const QUuid& id) { HistoryThumbnailGenerator::shared().deleteThumbnail(id); },
            .fileAccess = &SandboxFileAccessManager::shared()});
    return *store;
}

}  // namespace

void installHistoryWiring()
{
    ProcessWiring<&CaptureHistoryStore::shared>::install(&captureHistoryStore);
}
