#include "Services/Shortcuts/ShortcutAction.h"

// The table is indexed by the enumeration: each row must sit at its own action's place.
static_assert([] {
    for (std::size_t i = 0; i < kShortcutActions.size(); ++i)
        if (static_cast<std::size_t>(kShortcutActions[i].action) != i)
            return false;
    return true;
}());
static_assert(kShortcutActions.size() == static_cast<std::size_t>(ShortcutAction::history) + 1);

std::optional<ShortcutAction> shortcutActionFromRaw(QStringView raw)
{
    for (const ShortcutActionInfo& info : kShortcutActions)
        if (info.label == raw)
            return info.action;
    return std::nullopt;
}
