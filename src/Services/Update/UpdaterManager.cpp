#include "Services/Update/UpdaterManager.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

UpdaterManager& UpdaterManager::shared()
{
    static UpdaterManager instance;
    return instance;
}

void UpdaterManager::checkForUpdates()
{
    FeatureAvailability::shared().reportUnavailable(u"Update check"_s, DiagnosticLogCategory::update);
}
