#pragma once

#include "Platform/Core/Setting.h"

namespace MenuBarSettingKeys {
inline constexpr QStringView iconStyles[]{u"default", u"cameraViewfinder", u"cameraFill", u"scissors", u"photoOnRectangle", u"custom"};
// The tray menu's items by raw kind, in the order shown; absent: the built-in order.
inline constexpr Setting<QStringList> itemOrder{u"menuBar.itemOrder"};
inline constexpr Setting<QStringList> hiddenItems{u"menuBar.hiddenItems"};
inline constexpr Setting<QString> iconStyle{.key = u"menuBar.iconStyle", .defaultValue = u"default", .allowed = iconStyles};

inline constexpr AnySetting all[]{&itemOrder, &hiddenItems, &iconStyle};
} // namespace MenuBarSettingKeys
