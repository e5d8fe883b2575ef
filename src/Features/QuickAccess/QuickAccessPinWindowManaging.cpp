#include "Features/QuickAccess/QuickAccessPinWindowManaging.h"

#include "Services/Diagnostics/FeatureAvailability.h"
#include "Shared/Localization/L10nQuickAccess.h"

UnavailablePinWindows::UnavailablePinWindows(const FeatureAvailability& availability) : m_availability(availability) { }

bool UnavailablePinWindows::show(const QuickAccessItem&, UserClose)
{
    m_availability.reportUnavailable(L10n::PreferencesQuickAccess::pinToScreenAction(), DiagnosticLogCategory::action);
    return false;
}
