#include "Services/Configuration/VuroConfigurationResults.h"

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
        return u"config.toml changed. Review it and try again."_s;
    case Code::fileUnreadable:
        return u"config.toml could not be read: %1"_s.arg(detail);
    case Code::fileUnwritable:
        return u"config.toml could not be written: %1"_s.arg(detail);
    case Code::accessNotKept:
        return u"Access to config.toml could not be kept: %1"_s.arg(detail);
    }
    return detail;
}
