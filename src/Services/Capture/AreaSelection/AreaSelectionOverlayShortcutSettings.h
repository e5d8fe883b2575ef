#pragma once

#include "Platform/Core/Setting.h"

// The selection overlay's key that switches between region and window picking (see
// AreaSelectionOverlayShortcut for what the value holds).
namespace OverlayShortcutSettingKeys {
inline constexpr Setting<QByteArray> areaApplicationCapture{.key = u"shortcuts.area.applicationCapture"};
inline constexpr Setting<QByteArray> recordingApplicationCapture{.key = u"shortcuts.recording.applicationCapture"};

inline constexpr AnySetting all[]{&areaApplicationCapture, &recordingApplicationCapture};
}  // namespace OverlayShortcutSettingKeys
