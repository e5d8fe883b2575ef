#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"

#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

VuroConfigurationSyncCoordinator::VuroConfigurationSyncCoordinator(const FeatureAvailability& availability) : m_availability(availability) {}

VuroConfigurationSyncCoordinator& VuroConfigurationSyncCoordinator::shared()
{
    static VuroConfigurationSyncCoordinator instance(FeatureAvailability::shared());
    return instance;
}

void VuroConfigurationSyncCoordinator::start()
{
    m_running = true;
    m_availability.logUnavailableOnce(u"Configuration file sync"_s, DiagnosticLogCategory::preferences);
}

void VuroConfigurationSyncCoordinator::scheduleSync(Reason) {}

std::expected<std::optional<VuroConfigurationSyncCoordinator::SyncResult>, VuroConfigurationSyncCoordinator::SyncError>
VuroConfigurationSyncCoordinator::flushPendingSync(Reason)
{
    return std::optional<SyncResult>{};
}

void VuroConfigurationSyncCoordinator::stop()
{
    m_running = false;
}
