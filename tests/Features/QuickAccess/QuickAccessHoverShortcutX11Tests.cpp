#include "Features/QuickAccess/QuickAccessHoverShortcut.h"

#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/XcbHotKeyRegistrar.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "support/FocusedProgram.h"
#include "support/PrivateXServer.h"
#include "support/TestLogger.h"

#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr uint32_t kC = 8;

TEST(QuickAccessHoverShortcutX11, AHoveredCardTakesItsKeyAndGivesItBackOnLeave)
{
    PrivateXServer server{PrivateXServer::Options{.windowManager = false}};
    if (!server.isRunning())
        GTEST_SKIP() << server.failure().toStdString();
    UserDefaults defaults{QString()};
    TestLogger log;
    QuickAccessActionShortcutStore store{defaults};
    XcbHotKeyRegistrar keys{server.displayName()};
    ASSERT_TRUE(keys.isConnected());
    QuickAccessHoverShortcutRegistry registry{store, keys, log};
    std::vector<QuickAccessActionKind> fired;
    registry.onTrigger = [&](QuickAccessActionKind kind) { fired.push_back(kind); };
    FocusedProgram program{server.displayName()};
    const uint8_t c = KeyCodeMapping::xKeycode(kC).value();

    registry.setHoverActive(true);
    program.typeCtrl(c);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fired.empty(); }, 5000));
    EXPECT_EQ(fired, std::vector<QuickAccessActionKind>{QuickAccessActionKind::copy});
    QTest::qWait(50);
    EXPECT_EQ(program.pressesOf(c), 0);

    registry.setHoverActive(false);
    program.typeCtrl(c);
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.pressesOf(c) == 1; }, 5000));
    EXPECT_EQ(fired.size(), 1u);
}

TEST(QuickAccessHoverShortcutX11, AHoveredCardTakesTheCombinationOfAGlobalHotKeyAndGivesItBack)
{
    PrivateXServer server{PrivateXServer::Options{.windowManager = false}};
    if (!server.isRunning())
        GTEST_SKIP() << server.failure().toStdString();
    UserDefaults defaults{QString()};
    TestLogger log;
    XcbHotKeyRegistrar globalKeys{server.displayName()};
    KeyboardShortcutManager manager{defaults, globalKeys, log.logger()};
    const auto holdsArea = [&] {
        const auto ids = manager.registeredHotkeyIDs();
        return std::ranges::find(ids, KeyboardShortcutManager::areaHotkeyID) != ids.end();
    };
    ASSERT_TRUE(holdsArea());
    QuickAccessActionShortcutStore store{defaults};
    store.setShortcut(ShortcutConfig::defaultArea, QuickAccessActionKind::copy);
    XcbHotKeyRegistrar cardKeys{server.displayName()};
    QuickAccessHoverShortcutRegistry registry{store, cardKeys, log};
    const auto cardHolds = [&] {
        const auto grabbed = registry.grabbedShortcuts();
        return std::ranges::find(grabbed, ShortcutConfig::defaultArea) != grabbed.end();
    };

    // Without giving way, X refuses the card's grab: the area hot key has the combination.
    registry.setHoverActive(true);
    EXPECT_FALSE(cardHolds());
    registry.setHoverActive(false);

    registry.yieldGlobalHotKeys = [&](const std::vector<ShortcutConfig>& shortcuts) { manager.setYieldedShortcuts(shortcuts); };
    registry.setHoverActive(true);
    EXPECT_TRUE(cardHolds());
    EXPECT_FALSE(holdsArea());
    EXPECT_TRUE(manager.refusedHotkeyIDs().empty());
    registry.setHoverActive(false);
    EXPECT_TRUE(holdsArea());
}

} // namespace
