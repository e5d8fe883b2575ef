#pragma once

#include "Shared/Localization/L10nCore.h"

// Microphone permission alerts, the microphone menu and its device names.
// Defined in Tables/RecordingTable.cpp, the "Recording" strings table.
namespace L10n::Microphone {
QString accessRequiredTitle();
QString preferencesMessage();
QString recordingMessage();
QString notFoundTitle();
QString notFoundMessage();
QString continueWithoutMic();
QString doNotUse();
QString options();
QString chooseInput();
QString systemDefault();
QString unavailable();
} // namespace L10n::Microphone
