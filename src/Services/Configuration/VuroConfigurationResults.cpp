#include "Services/Configuration/VuroConfigurationResults.h"

#include "Shared/Localization/Texts/PreferencesAdvanced.h"

#include <algorithm>

using namespace Qt::StringLiterals;

int VuroConfigurationImportResult::errorCount() const
{
    return static_cast<int>(std::ranges::count(issues, VuroConfigurationIssueSeverity::error, &VuroConfigurationIssue::severity));
}

int VuroConfigurationImportResult::warningCount() const
{
    return static_cast<int>(std::ranges::count(issues, VuroConfigurationIssueSeverity::warning, &VuroConfigurationIssue::severity));
}

bool VuroConfigurationImportResult::hasErrors() const
{
    return errorCount() > 0;
}

QString VuroConfigurationSyncError::description() const
{
    switch (code) {
    case Code::fileChangedSinceConfirmation:
        return L10n::PreferencesAdvanced::configChangedSinceConfirmation();
    case Code::fileUnreadable:
        return L10n::PreferencesAdvanced::configUnreadable(detail);
    case Code::fileUnwritable:
        return L10n::PreferencesAdvanced::configUnwritable(detail);
    case Code::accessNotKept:
        return L10n::PreferencesAdvanced::configAccessNotKept(detail);
    }
    return detail;
}
