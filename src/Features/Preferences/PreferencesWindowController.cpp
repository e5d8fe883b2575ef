#include "Features/Preferences/PreferencesWindowController.h"

#include "Features/Preferences/PreferencesTab.h"
#include "Services/Diagnostics/FeatureAvailability.h"

using namespace Qt::StringLiterals;

PreferencesWindowController& PreferencesWindowController::shared()
{
    static PreferencesWindowController instance;
    return instance;
}

void PreferencesWindowController::show(std::optional<PreferencesTab>)
{
    FeatureAvailability::shared().reportUnavailable(u"The settings window"_s, DiagnosticLogCategory::ui);
}
