#include "Platform/Wayland/PortalHotKeyRegistrar.h"

#include "Platform/X11/KeyCodeMapping.h"

#include <xkbcommon/xkbcommon.h>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

// Every key position the X11 registrar grabs has a trigger but the modifier and lock keys and
// the two Japanese keys without a keysym of their own; each trigger's key is a keysym name of
// its own.
TEST(PortalHotKeyRegistrar, TriggerKeysAreKeysymNames)
{
    const std::set<uint32_t> withoutTrigger{54, 55, 56, 57, 58, 59, 60, 61, 62, 71, 94, 95};
    std::set<QString> seen;  // two positions never share a trigger, so duplicates are the X11 ones
    for (uint32_t keyCode = 0; keyCode < 200; ++keyCode) {
        const auto trigger = PortalHotKeyRegistrar::xdgTrigger(keyCode, 0x100);
        const bool expected = KeyCodeMapping::evdevCode(keyCode) && !withoutTrigger.contains(keyCode);
        ASSERT_EQ(trigger.has_value(), expected) << keyCode;
        if (!trigger)
            continue;
        ASSERT_TRUE(trigger->startsWith(u"CTRL+"_s));
        EXPECT_TRUE(seen.insert(*trigger).second) << trigger->toStdString();
        const QByteArray name = trigger->mid(5).toLatin1();
        EXPECT_NE(xkb_keysym_from_name(name.constData(), XKB_KEYSYM_NO_FLAGS), uint32_t(XKB_KEY_NoSymbol)) << name.constData();
    }
    EXPECT_EQ(PortalHotKeyRegistrar::xdgTrigger(0, 0), std::nullopt);
    EXPECT_EQ(PortalHotKeyRegistrar::xdgTrigger(0, 0x2000), std::nullopt);
    EXPECT_EQ(PortalHotKeyRegistrar::xdgTrigger(0, 0x2100), u"CTRL+a"_s);
    EXPECT_EQ(PortalHotKeyRegistrar::xdgTrigger(105, 0x100), u"CTRL+Print"_s);  // F13's place
}

TEST(PortalHotKeyRegistrar, KeyboardSettingsCommands)
{
    const struct {
        QString action;
        QString command;
    } cases[] = {
        {u"captureArea"_s, u"dezavovuru --action=captureArea"_s},
        {u"open-history_2.x"_s, u"dezavovuru --action=open-history_2.x"_s},
        {u"two words"_s, u"dezavovuru '--action=two words'"_s},
        {u"it's;rm"_s, u"dezavovuru '--action=it'\\''s;rm'"_s},
        {u"$(x)"_s, u"dezavovuru '--action=$(x)'"_s},
        {QString(), u"dezavovuru '--action='"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortalHotKeyRegistrar::keyboardSettingsCommand(c.action), c.command) << c.action;
}

TEST(PortalHotKeyRegistrar, ShortcutIdsAreStable)
{
    EXPECT_EQ(PortalHotKeyRegistrar::shortcutId(1), u"hotkey-1"_s);
    EXPECT_EQ(PortalHotKeyRegistrar::shortcutId(0x5A514145), u"hotkey-1515274565"_s);
}
