#include "Features/Shortcuts/ShortcutOverlayManager.h"

#include "Features/Recording/RecordingCoordinator.h"
#include "Shared/Localization/L10nCommon.h"
#include "Services/Diagnostics/FeatureAvailability.h"

ShortcutOverlayManager::ShortcutOverlayManager(const FeatureAvailability& availability, const RecordingCoordinator& recording)
    : m_availability(availability), m_recording(recording)
{
}

ShortcutOverlayManager& ShortcutOverlayManager::shared()
{
    static ShortcutOverlayManager manager(FeatureAvailability::shared(), RecordingCoordinator::shared());
    return manager;
}

void ShortcutOverlayManager::show()
{
    if (m_recording.isActive())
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
