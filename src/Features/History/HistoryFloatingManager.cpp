#include "Features/History/HistoryFloatingManager.h"

#include "Shared/Localization/L10nCommon.h"
#include "Services/Diagnostics/FeatureAvailability.h"

HistoryFloatingManager::HistoryFloatingManager(const FeatureAvailability& availability) : m_availability(availability) {}

HistoryFloatingManager& HistoryFloatingManager::shared()
{
    static HistoryFloatingManager manager(FeatureAvailability::shared());
    return manager;
}

void HistoryFloatingManager::toggle()
{
    m_availability.reportUnavailable(L10n::Actions::openHistory(), DiagnosticLogCategory::history);
}
