#include "Features/QuickAccess/QuickAccessHoverShortcut.h"

#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "support/FakeHotKeyRegistrar.h"
#include "support/TestLogger.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using K = QuickAccessActionKind;
constexpr uint32_t kC = 8, kS = 1, kX = 7;
constexpr uint32_t kCmd = ShortcutConfig::commandMask, kShift = ShortcutConfig::shiftMask, kFn = ShortcutConfig::fnMask;

TEST(QuickAccessHoverShortcut, MatchingIsExactAndTheFirstBindingWins)
{
    const QuickAccessShortcutBindings bindings{
        {K::copy, {kC, kCmd}}, {K::saveOrOpen, {kS, kCmd}}, {K::edit, {kC, kCmd}}, {K::delete_, {kC, kCmd | kShift}}};
    const struct {
        ShortcutConfig pressed;
        std::optional<K> action;
    } cases[] = {
        {{kC, kCmd}, K::copy},
        {{kC, kCmd | kShift}, K::delete_},
        {{kS, kCmd}, K::saveOrOpen},
        {{kS, kCmd | kShift}, std::nullopt},
        {{kC, kCmd | kFn}, std::nullopt},
        {{kX, kCmd}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuickAccessHoverShortcut::matchingAction(c.pressed, bindings), c.action) << c.pressed.keyCode << " " << c.pressed.modifiers;
    EXPECT_EQ(QuickAccessHoverShortcut::matchingAction({kC, kCmd}, {}), std::nullopt);
}

TEST(QuickAccessHoverShortcut, CardShortcutNeedsAHoveredExistingCardAndAnEnabledAction)
{
    const QUuid card = QUuid::createUuid();
    const QUuid gone = QUuid::createUuid();
    const auto hasItem = [&](const QUuid& id) { return id == card; };
    const auto enabled = [](K kind) { return kind != K::delete_; };
    const struct {
        std::optional<QUuid> hovered;
        K action;
        bool triggers;
    } cases[] = {
        {card, K::copy, true}, {std::nullopt, K::copy, false}, {gone, K::copy, false}, {card, K::delete_, false},
    };
    for (const auto& c : cases) {
        const auto trigger = QuickAccessHoverShortcut::cardShortcutTrigger(c.action, {c.hovered, hasItem, enabled});
        EXPECT_EQ(trigger.has_value(), c.triggers) << toRaw(c.action).toString().toStdString();
        if (trigger) {
            EXPECT_EQ(*trigger, (QuickAccessCardShortcutTrigger{card, c.action}));
        }
    }

    TestLogger log;
    QuickAccessHoverShortcut::logCardShortcutTrigger(log, {card, K::saveOrOpen});
    const QStringList lines = log.lines().filter(u"Quick access card action triggered via shortcut"_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(u"saveOrOpen"_s)) << lines[0];
    EXPECT_TRUE(lines[0].contains(card.toString(QUuid::WithoutBraces).toUpper())) << lines[0];
}

struct RegistryHarness {
    UserDefaults defaults{QString()};
    TestLogger log;
    QuickAccessActionShortcutStore store{defaults};
    FakeHotKeyRegistrar keys;
    QuickAccessHoverShortcutRegistry registry{store, keys, log};
    std::vector<K> fired;

    RegistryHarness()
    {
        registry.onTrigger = [this](K kind) { fired.push_back(kind); };
    }
    bool grabbed(ShortcutConfig shortcut) const
    {
        for (const auto& [id, c] : keys.registered())
            if (c.keyCode == shortcut.keyCode && c.modifiers == shortcut.modifiers)
                return true;
        return false;
    }
    static void turn() { QCoreApplication::processEvents(); }
};

TEST(QuickAccessHoverShortcutRegistry, GrabsTheActiveBindingsOnlyWhileHovered)
{
    RegistryHarness h;
    EXPECT_TRUE(h.keys.registered().empty());
    h.registry.setHoverActive(true);
    EXPECT_EQ(h.keys.registered().size(), h.store.activeBindings().size());
    EXPECT_TRUE(h.grabbed({kC, kCmd}));

    EXPECT_TRUE(h.keys.press({kC, kCmd}));
    EXPECT_TRUE(h.fired.empty());  // runs in a later turn
    RegistryHarness::turn();
    EXPECT_EQ(h.fired, (std::vector<K>{K::copy}));

    h.registry.setHoverActive(false);
    EXPECT_TRUE(h.keys.registered().empty());
    EXPECT_FALSE(h.keys.press({kC, kCmd}));
    RegistryHarness::turn();
    EXPECT_EQ(h.fired.size(), 1u);
    EXPECT_FALSE(h.registry.handleObservedKey({kC, kCmd}, false));
}

TEST(QuickAccessHoverShortcutRegistry, FollowsStoreChangesWhileHovered)
{
    RegistryHarness h;
    h.store.setEnabled(false);
    h.registry.setHoverActive(true);
    EXPECT_TRUE(h.keys.registered().empty());
    EXPECT_TRUE(h.registry.isRegistered());

    h.store.setEnabled(true);
    EXPECT_TRUE(h.keys.registered().empty());
    RegistryHarness::turn();
    EXPECT_TRUE(h.grabbed({kC, kCmd}));

    // A shortcut switched off no longer acts, even before the grabs are renewed.
    h.store.setEnabled(false, K::copy);
    h.keys.press({kC, kCmd});
    RegistryHarness::turn();
    EXPECT_TRUE(h.fired.empty());
    EXPECT_FALSE(h.grabbed({kC, kCmd}));
    EXPECT_TRUE(h.grabbed({kS, kCmd}));

    h.store.setEnabled(false);
    RegistryHarness::turn();
    EXPECT_TRUE(h.keys.registered().empty());
}

TEST(QuickAccessHoverShortcutRegistry, ACombinationHeldElsewhereFallsBackToObservedKeys)
{
    RegistryHarness h;
    h.keys.markTaken({kC, kCmd});
    h.registry.setHoverActive(true);
    EXPECT_FALSE(h.grabbed({kC, kCmd}));
    EXPECT_TRUE(h.grabbed({kS, kCmd}));
    EXPECT_EQ(h.log.lines().filter(u"Quick access exact shortcut tap unavailable; using passive monitors"_s).size(), 1);

    const struct {
        ShortcutConfig pressed;
        bool autoRepeat;
        bool handled;
        std::vector<K> fired;
    } cases[] = {
        {{kC, kCmd}, false, true, {K::copy}},
        {{kC, kCmd}, true, true, {}},  // a held key runs once
        {{kX, kCmd}, false, false, {}},
        {{kC, kCmd | kShift}, false, false, {}},
    };
    const qsizetype linesBefore = h.log.lines().size();
    for (const auto& c : cases) {
        h.fired.clear();
        EXPECT_EQ(h.registry.handleObservedKey(c.pressed, c.autoRepeat), c.handled) << c.pressed.keyCode;
        EXPECT_EQ(h.fired, c.fired);
    }
    // Keys, matched or not, leave no trace in the log.
    EXPECT_EQ(h.log.lines().size(), linesBefore);
}

TEST(QuickAccessHoverShortcutRegistry, ReleasesItsGrabsWhenDestroyed)
{
    UserDefaults defaults{QString()};
    TestLogger log;
    QuickAccessActionShortcutStore store{defaults};
    FakeHotKeyRegistrar keys;
    {
        QuickAccessHoverShortcutRegistry registry{store, keys, log};
        registry.setHoverActive(true);
        EXPECT_FALSE(keys.registered().empty());
    }
    EXPECT_TRUE(keys.registered().empty());
}

} // namespace

namespace {

// A card's shortcut on the area hot key's combination, with a global hot-key manager that gives
// way to the hovered card where the card's registrar can grab keys.
struct YieldHarness {
    explicit YieldHarness(bool cardGrabsKeys)
    {
        store.setShortcut(ShortcutConfig::defaultArea, K::copy);
        cardKeys.setOffersHotKeys(cardGrabsKeys);
        registry.yieldGlobalHotKeys = [this](const std::vector<ShortcutConfig>& shortcuts) { manager.setYieldedShortcuts(shortcuts); };
    }
    bool globalHoldsArea() const
    {
        const auto ids = manager.registeredHotkeyIDs();
        return std::ranges::find(ids, KeyboardShortcutManager::areaHotkeyID) != ids.end();
    }
    qsizetype audits() { return log.lines().filter(u"Shortcut registration audit"_s).size(); }
    bool grabbedByCard() const
    {
        const auto grabbed = registry.grabbedShortcuts();
        return std::ranges::find(grabbed, ShortcutConfig::defaultArea) != grabbed.end();
    }

    UserDefaults defaults{QString()};
    TestLogger log;
    FakeHotKeyRegistrar globalKeys;
    KeyboardShortcutManager manager{defaults, globalKeys, log.logger()};
    QuickAccessActionShortcutStore store{defaults};
    FakeHotKeyRegistrar cardKeys;
    QuickAccessHoverShortcutRegistry registry{store, cardKeys, log};
};

}  // namespace

// Where the card's registrar can grab keys, a hover takes the combination from the global hot key
// and the end of the hover gives it back; where it can grab none (Wayland), the global hot key
// keeps it. Either way the hover writes no registration audit: it is not a change of the settings.
TEST(QuickAccessHoverShortcutRegistry, AHoverTakesGlobalKeysOnlyWhereItCanGrabThemAndIsNotAudited)
{
    for (const bool cardGrabsKeys : {true, false}) {
        SCOPED_TRACE(cardGrabsKeys ? "the card grabs keys" : "the card grabs none");
        YieldHarness h(cardGrabsKeys);
        ASSERT_TRUE(h.globalHoldsArea());
        const qsizetype audits = h.audits();
        ASSERT_GE(audits, 1);
        for (int hover = 0; hover < 3; ++hover) {
            h.registry.setHoverActive(true);
            EXPECT_EQ(h.globalHoldsArea(), !cardGrabsKeys);
            EXPECT_EQ(h.grabbedByCard(), cardGrabsKeys);
            h.registry.setHoverActive(false);
            EXPECT_TRUE(h.globalHoldsArea());
        }
        EXPECT_EQ(h.audits(), audits);
        // A change of the settings is audited as before.
        h.manager.setShortcutEnabled(!h.manager.isShortcutEnabled(GlobalShortcutKind::fullscreen), GlobalShortcutKind::fullscreen);
        EXPECT_EQ(h.audits(), audits + 1);
    }
}
