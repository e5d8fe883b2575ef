#pragma once

#include <QStringView>

#include <array>
#include <optional>

// The sections of the menu-bar menu, in menu order.
enum class MenuBarItemGroup { capture, recording, tools };

struct MenuBarItemGroupInfo {
    MenuBarItemGroup group;
    QStringView raw;
};

inline constexpr std::array kMenuBarItemGroups{
    MenuBarItemGroupInfo{MenuBarItemGroup::capture, u"capture"},
    MenuBarItemGroupInfo{MenuBarItemGroup::recording, u"recording"},
    MenuBarItemGroupInfo{MenuBarItemGroup::tools, u"tools"},
};

QStringView toRaw(MenuBarItemGroup group);
std::optional<MenuBarItemGroup> menuBarItemGroupFromRaw(QStringView raw);  // exact, case-sensitive
