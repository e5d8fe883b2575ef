#pragma once

#include "Shared/Localization/L10nCore.h"

// The feature introductions' texts. The campaign file names most of them by key; the page that
// tells how to start the smart element capture is worded here by what the user can reach.
// Defined in Tables/WhatsNewTable.cpp, the "WhatsNew" strings table.
namespace L10n::WhatsNew {
QString smartCaptureShortcutOnly();
QString smartCaptureShortcutOrMenu(const QString& menuItem);
QString smartCaptureMenuOrSettings(const QString& menuItem, const QString& settingsPane);
QString smartCaptureSettingsOnly(const QString& settingsPane);
} // namespace L10n::WhatsNew
