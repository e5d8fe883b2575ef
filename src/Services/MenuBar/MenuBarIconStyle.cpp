#include "Services/MenuBar/MenuBarIconStyle.h"

#include "Shared/Extensions/RawValueTable.h"

QStringView toRaw(MenuBarIconStyle style)
{
    return kMenuBarIconStyles[std::size_t(style)].raw;
}

std::optional<MenuBarIconStyle> menuBarIconStyleFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kMenuBarIconStyles, &MenuBarIconStyleInfo::style, raw);
}

std::optional<QStringView> symbolName(MenuBarIconStyle style)
{
    return kMenuBarIconStyles[std::size_t(style)].symbolName;
}
