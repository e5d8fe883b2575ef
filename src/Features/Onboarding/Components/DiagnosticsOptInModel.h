#pragma once

#include "Features/Onboarding/Components/OnboardingStepTexts.h"
#include "Platform/Core/SettingLatin1Key.h"
#include "Services/Diagnostics/DiagnosticsSettings.h"

#include <QLatin1StringView>

class UserDefaults;

// The diagnostics opt-in step: one switch bound to the logging setting, written at every flip;
// an absent setting reads as on, as the logger reads it. Next writes nothing.
class DiagnosticsOptInModel {
public:
    static constexpr QLatin1StringView enabledKey = latin1Key<DiagnosticsSettingKeys::enabled>;

    static inline const OnboardingStepText title{QStringLiteral("onboarding.diagnostics.title"), QStringLiteral("Help improve Dezavovuru V?")};
    static inline const OnboardingStepText description{
        QStringLiteral("onboarding.diagnostics.description"),
        QStringLiteral("Allow local diagnostic logs so Dezavovuru V can recover better when something goes wrong.")};
    static inline const OnboardingStepText enableLogging{QStringLiteral("onboarding.diagnostics.enable-crash-logging"),
                                                         QStringLiteral("Enable diagnostic logging")};
    static inline const OnboardingStepText logsStoredLocally{QStringLiteral("onboarding.diagnostics.logs-stored-locally"),
                                                             QStringLiteral("Logs stay on this computer unless you choose to share them.")};
    static inline const OnboardingStepText privacyNote{QStringLiteral("onboarding.diagnostics.privacy-note"),
                                                       QStringLiteral("You can change this later in Preferences -> General.")};
    static inline const OnboardingStepText next{QStringLiteral("common.next"), QStringLiteral("Next")};

    explicit DiagnosticsOptInModel(UserDefaults& defaults) : m_defaults(defaults) {}

    // The stored Bool; true when absent or not a Bool.
    bool isEnabled() const;
    void setEnabled(bool enabled);

private:
    UserDefaults& m_defaults;
};
