#pragma once

#include "Shared/Localization/L10nCore.h"

// The install-health report on the permission screens.
// Defined in Tables/CommonTable.cpp, the "Common" strings table.
namespace L10n::AppIdentity {
QString invalidSignature();
QString quarantined();
QString healthy();
QString unexpectedBundleIdentifier(const QString& found);
QString outsideApplications(const QString& path);
} // namespace L10n::AppIdentity
