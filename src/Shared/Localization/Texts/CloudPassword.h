#pragma once

#include "Shared/Localization/L10nCore.h"

// Failures of the cloud settings password check.
// Defined in Tables/CloudTable.cpp, the "Cloud" strings table.
namespace L10n::CloudPassword {
QString notConfigured();
QString keychainAccessDenied();
QString keychainInteractionUnavailable();
QString couldntReadSavedPassword();
} // namespace L10n::CloudPassword
