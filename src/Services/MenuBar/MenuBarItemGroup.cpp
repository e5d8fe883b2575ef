#include "Services/MenuBar/MenuBarItemGroup.h"

QStringView toRaw(MenuBarItemGroup group)
{
    for (const auto& info : kMenuBarItemGroups) {
        if (info.group == group)
            return info.raw;
    }
    return {};
}

std::optional<MenuBarItemGroup> menuBarItemGroupFromRaw(QStringView raw)
{
    for (const auto& info : kMenuBarItemGroups) {
        if (info.raw == raw)
            return info.group;
    }
    return std::nullopt;
}
