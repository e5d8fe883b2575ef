#include "Features/Onboarding/Components/ConfigAccessStepModel.h"

#include "Shared/Localization/Texts/PreferencesAdvanced.h"

ConfigAccessStepModel::ConfigAccessStepModel(Dependencies dependencies) : m_deps(std::move(dependencies))
{
    appear();
}

void ConfigAccessStepModel::appear()
{
    m_isGranted = !(m_deps.needsUserSelectedConfigAccess && m_deps.needsUserSelectedConfigAccess());
}

std::optional<QString> ConfigAccessStepModel::statusMessage() const
{
    if (!m_hasSucceeded)
        return std::nullopt;
    return m_deps.texts(ready);
}

QString ConfigAccessStepModel::primaryTitle() const
{
    return m_deps.texts(m_isGranted ? continueTitle : grantAccessTitle);
}

QString ConfigAccessStepModel::detailsText() const
{
    return m_deps.texts(folderDescription) + u' ' + m_deps.texts(privacyNote);
}

void ConfigAccessStepModel::pressPrimary()
{
    if (!m_isGranted) {
        grantAccess();
        return;
    }
    if (m_deps.onComplete)
        m_deps.onComplete();
}

void ConfigAccessStepModel::pressLater()
{
    if (m_deps.onSkip)
        m_deps.onSkip();
}

void ConfigAccessStepModel::grantAccess()
{
    m_errorMessage.reset();
    if (!m_deps.grant)
        return;
    const GrantOutcome outcome =
        m_deps.grant(L10n::PreferencesAdvanced::configDirectoryPanelOnboardingMessage(m_deps.suggestedConfigDirectory));
    if (!outcome) {
        m_errorMessage = outcome.error().description();
        return;
    }
    if (!outcome->has_value())
        return;
    appear();
    m_hasSucceeded = true;
    const VuroConfigurationAutoImportResult& imported = (*outcome)->autoImportResult;
    if (imported.status == VuroConfigurationAutoImportStatus::failed)
        m_errorMessage = autoImportFailureMessage(imported);
}

QString ConfigAccessStepModel::autoImportFailureMessage(const VuroConfigurationAutoImportResult& result)
{
    if (result.errorMessage)
        return *result.errorMessage;
    if (result.importResult)
        for (const VuroConfigurationIssue& issue : result.importResult->issues)
            if (issue.severity == VuroConfigurationIssueSeverity::error)
                return issue.message;
    return L10n::PreferencesAdvanced::openConfigUnavailable();
}
