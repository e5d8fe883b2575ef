#pragma once

#include "Shared/Localization/L10nCore.h"

// The annotation settings pane.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::PreferencesAnnotate {
QString behaviorSection();
QString defaultToolTitle();
QString defaultToolDescription();
QString rememberLastToolTitle();
QString rememberLastToolDescription();
QString quickPropertiesSyncTitle();
QString quickPropertiesSyncDescription();
QString combineSaveAsEditTitle();
QString combineSaveAsEditDescription();
QString clipboardTitle();
QString clipboardDescription();
QString clipboardAsk();
QString clipboardLoadAutomatically();
QString clipboardDoNothing();
QString closeAfterDragTitle();
QString closeAfterDragDescription();
QString bringForwardAfterDragTitle();
QString bringForwardAfterDragDescription();
} // namespace L10n::PreferencesAnnotate
