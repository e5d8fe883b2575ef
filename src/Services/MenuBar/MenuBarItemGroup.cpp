#include "Services/MenuBar/MenuBarItemGroup.h"

#include "Shared/Extensions/RawValueTable.h"

QStringView toRaw(MenuBarItemGroup group)
{
    return RawValueTable::rawOf(kMenuBarItemGroups, &MenuBarItemGroupInfo::group, group);
}

std::optional<MenuBarItemGroup> menuBarItemGroupFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kMenuBarItemGroups, &MenuBarItemGroupInfo::group, raw);
}
