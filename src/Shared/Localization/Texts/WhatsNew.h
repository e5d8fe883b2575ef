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
// Where the desktop lets programs set no global shortcuts: the command to bind there instead.
QString smartCaptureMenuOrDesktopCommand(const QString& menuItem, const QString& command);
QString smartCaptureDesktopCommandOnly(const QString& command);
} // namespace L10n::WhatsNew
