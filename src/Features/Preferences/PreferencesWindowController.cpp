#include "Features/Preferences/PreferencesWindowController.h"

#include "Features/Preferences/PreferencesTab.h"
#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

PreferencesWindowController::PreferencesWindowController(const FeatureAvailability& availability) : m_availability(availability) {}

PreferencesWindowController& PreferencesWindowController::shared()
{
    static PreferencesWindowController instance(FeatureAvailability::shared());
    return instance;
}

void PreferencesWindowController::show(std::optional<PreferencesTab>)
{
    m_availability.reportUnavailable(u"The settings window"_s, DiagnosticLogCategory::ui);
}
