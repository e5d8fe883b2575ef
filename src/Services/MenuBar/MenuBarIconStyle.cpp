#include "Services/MenuBar/MenuBarIconStyle.h"

QStringView toRaw(MenuBarIconStyle style)
{
    return kMenuBarIconStyles[std::size_t(style)].raw;
}

std::optional<MenuBarIconStyle> menuBarIconStyleFromRaw(QStringView raw)
{
    for (const auto& info : kMenuBarIconStyles) {
        if (info.raw == raw)
            return info.style;
    }
    return std::nullopt;
}

std::optional<QStringView> symbolName(MenuBarIconStyle style)
{
    return kMenuBarIconStyles[std::size_t(style)].symbolName;
}
