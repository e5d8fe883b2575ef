#pragma once

#include "Features/Onboarding/Components/OnboardingStepTexts.h"
#include "Services/Configuration/VuroConfigurationAccessGranting.h"

#include <QString>

#include <expected>
#include <functional>
#include <optional>

// The configuration-folder access step: whether the folder "vuro-screenshot" under ".config" can
// be used (always outside Flatpak; inside, when a kept grant opens), the grant through the folder
// chooser, and the lines it reports. GUI thread; the chooser is modal inside grantAccess().
class ConfigAccessStepModel {
public:
    using GrantOutcome = std::expected<std::optional<VuroConfigurationAccessGrantResult>, VuroConfigurationAccessGrantError>;

    struct Dependencies {
        std::function<bool()> needsUserSelectedConfigAccess;
        QString suggestedConfigDirectory;  // a plain path
        // The service's folder grant, its chooser showing `message`.
        std::function<GrantOutcome(const QString& message)> grant;
        // Run by the primary button once granted, and by "Later".
        std::function<void()> onComplete;
        std::function<void()> onSkip;
        OnboardingStepTexts texts;
    };

    static inline const OnboardingStepText title{QStringLiteral("onboarding.config-access.title"), QStringLiteral("Set Up config.toml")};
    static inline const OnboardingStepText subtitle{
        QStringLiteral("onboarding.config-access.subtitle"),
        QStringLiteral("Dezavovuru V uses a TOML file for portable settings, backups, and dotfile workflows.")};
    static inline const OnboardingStepText folderTitle{QStringLiteral("onboarding.config-access.folder-title"), QStringLiteral("Config Folder")};
    static inline const OnboardingStepText folderCardDescription{QStringLiteral("onboarding.config-access.folder-card-description"),
                                                                 QStringLiteral("Required for config.toml")};
    static inline const OnboardingStepText grantAccessTitle{QStringLiteral("onboarding.permissions.grant-access"), QStringLiteral("Grant Access")};
    static inline const OnboardingStepText folderDescription{
        QStringLiteral("onboarding.config-access.folder-description"),
        QStringLiteral("Grant access once. Dezavovuru V will create config.toml if needed and apply valid direct edits on launch.")};
    static inline const OnboardingStepText privacyNote{
        QStringLiteral("onboarding.config-access.privacy-note"),
        QStringLiteral("This only grants Dezavovuru V access to its config folder. It does not import secrets or scan your files.")};
    static inline const OnboardingStepText ready{QStringLiteral("onboarding.config-access.ready"), QStringLiteral("config.toml is ready.")};
    static inline const OnboardingStepText later{QStringLiteral("onboarding.config-access.later"), QStringLiteral("Later")};
    static inline const OnboardingStepText continueTitle{QStringLiteral("common.continue"), QStringLiteral("Continue")};

    explicit ConfigAccessStepModel(Dependencies dependencies);

    // Reads the access anew; each time the step comes on screen.
    void appear();

    bool isGranted() const { return m_isGranted; }
    // "config.toml is ready." once a grant succeeded; never cleared.
    std::optional<QString> statusMessage() const;
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    QString primaryTitle() const;
    QString detailsText() const;  // the description, a blank line, the privacy note
    const QString& directoryPath() const { return m_deps.suggestedConfigDirectory; }
    const OnboardingStepTexts& texts() const { return m_deps.texts; }

    // Granted: onComplete; otherwise the grant.
    void pressPrimary();
    void pressLater();
    void grantAccess();

    // The failure line of an import that failed: its read error, else the first error issue's
    // message, else "Could not open config.toml.".
    static QString autoImportFailureMessage(const VuroConfigurationAutoImportResult& result);

private:
    Dependencies m_deps;
    bool m_isGranted = false;
    bool m_hasSucceeded = false;
    std::optional<QString> m_errorMessage;
};
