#pragma once

#include <QStringView>

#include <array>
#include <optional>

// The looks of the menu-bar item, in tile order.
enum class MenuBarIconStyle { default_, cameraViewfinder, cameraFill, scissors, photoOnRectangle, custom };

struct MenuBarIconStyleInfo {
    MenuBarIconStyle style;
    QStringView raw;                        // also the style's id
    std::optional<QStringView> symbolName;  // none: the renderer's default icon, or the user's file
};

inline constexpr std::array kMenuBarIconStyles{
    MenuBarIconStyleInfo{MenuBarIconStyle::default_, u"default", std::nullopt},
    MenuBarIconStyleInfo{MenuBarIconStyle::cameraViewfinder, u"cameraViewfinder", u"camera.viewfinder"},
    MenuBarIconStyleInfo{MenuBarIconStyle::cameraFill, u"cameraFill", u"camera.fill"},
    MenuBarIconStyleInfo{MenuBarIconStyle::scissors, u"scissors", u"scissors"},
    MenuBarIconStyleInfo{MenuBarIconStyle::photoOnRectangle, u"photoOnRectangle", u"photo.on.rectangle"},
    MenuBarIconStyleInfo{MenuBarIconStyle::custom, u"custom", std::nullopt},
};

QStringView toRaw(MenuBarIconStyle style);
inline QStringView id(MenuBarIconStyle style) { return toRaw(style); }
std::optional<MenuBarIconStyle> menuBarIconStyleFromRaw(QStringView raw);  // exact, case-sensitive
std::optional<QStringView> symbolName(MenuBarIconStyle style);
