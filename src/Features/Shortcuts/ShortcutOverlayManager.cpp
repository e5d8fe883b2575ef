#include "Features/Shortcuts/ShortcutOverlayManager.h"

#include "Features/Recording/RecordingCoordinator.h"
#include "Shared/Localization/L10nCommon.h"
#include "Services/Diagnostics/FeatureAvailability.h"

ShortcutOverlayManager::ShortcutOverlayManager(const FeatureAvailability& availability) : m_availability(availability) {}

ShortcutOverlayManager& ShortcutOverlayManager::shared()
{
    static ShortcutOverlayManager manager(FeatureAvailability::shared());
    return manager;
}

void ShortcutOverlayManager::show()
{
    if (RecordingCoordinator::shared().isActive())
        return;
    m_availability.reportUnavailable(L10n::Actions::showShortcutList(), DiagnosticLogCategory::ui);
}

void ShortcutOverlayManager::hide()
{
    // Nothing is shown.
}

void ShortcutOverlayManager::toggle()
{
    if (isVisible())
        hide();
    else
        show();
}
