#include "App/Wiring/ShortcutsWiring.h"
#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"

#include <gtest/gtest.h>

#include <set>

// A desktop that lists the program's hot keys in its settings shows each by its shortcut's name.
TEST(ShortcutsWiring, EachGlobalHotKeyIsDescribedByItsShortcutsName)
{
    std::set<uint32_t> ids;
    for (const auto& info : kGlobalShortcutKinds) {
        const uint32_t id = KeyboardShortcutManager::hotkeyID(info.kind);
        ids.insert(id);
        EXPECT_EQ(globalHotKeyDescription(id), displayName(info.kind));
        EXPECT_FALSE(globalHotKeyDescription(id).isEmpty());
    }
    uint32_t other = 1;
    while (ids.contains(other))
        ++other;
    EXPECT_TRUE(globalHotKeyDescription(other).isEmpty()) << "an id of no global shortcut leaves the registrar's own text";
}
