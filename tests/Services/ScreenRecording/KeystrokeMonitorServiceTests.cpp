#include "Services/ScreenRecording/KeystrokeMonitorService.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/KeyboardLayout.h"
#include "support/FakeGlobalInputMonitor.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifier kCtrl = Qt::ControlModifier, kShift = Qt::ShiftModifier, kAlt = Qt::AltModifier,
                               kSuper = Qt::MetaModifier;

// A press of the key at a macOS key position, as the monitor reports it.
GlobalKeyPress press(uint32_t macKeyCode, Qt::KeyboardModifiers modifiers, QString text = {}, bool repeat = false, uint32_t keysym = 0)
{
    return {.keysym = keysym, .modifiers = modifiers, .text = std::move(text),
            .keycode = KeyCodeMapping::xKeycode(macKeyCode).value_or(0), .isRepeat = repeat};
}

}  // namespace

TEST(KeystrokeMonitorService, BadgeTextsNameShortcutsAndNamedKeysInLinuxTerms)
{
    const auto us = KeyboardLayout::fromNames(u"us"_s);
    const auto de = KeyboardLayout::fromNames(u"de"_s);
    ASSERT_TRUE(us && de) << "the XKB data (xkb-data) is needed";
    constexpr uint32_t shiftL = 0xffe1, controlL = 0xffe3;
    const struct {
        GlobalKeyPress press;
        const KeyboardLayout* layout;
        std::optional<QString> text;
    } cases[] = {
        // Shortcuts: the key caps' order, joined with "+".
        {press(8, kCtrl, u"c"_s), us.get(), u"Ctrl+C"_s},
        {press(40, kCtrl | kAlt | kShift | kSuper), us.get(), u"Ctrl+Shift+Alt+Super+K"_s},
        {press(123, kCtrl), us.get(), u"Ctrl+Left"_s},
        {press(18, kCtrl | kShift, u"!"_s), us.get(), u"Ctrl+Shift+1"_s},
        // The layout names the key at a position: Z sits where a US keyboard has Y.
        {press(16, kCtrl, u"z"_s), de.get(), u"Ctrl+Z"_s},
        {press(16, kCtrl, u"y"_s), us.get(), u"Ctrl+Y"_s},
        // Named keys show with or without modifiers.
        {press(53, kNone), us.get(), u"Esc"_s},
        {press(48, kShift), us.get(), u"Shift+Tab"_s},
        {press(96, kShift), us.get(), u"Shift+F5"_s},
        {press(49, kAlt, u" "_s), us.get(), u"Alt+Space"_s},
        {press(36, kNone), us.get(), u"Return"_s},
        {press(49, kNone, u" "_s), us.get(), u"Space"_s},
        {press(51, kNone), us.get(), u"Backspace"_s},
        {press(117, kNone), us.get(), u"Del"_s},
        {press(76, kNone), us.get(), u"Enter"_s},
        {press(122, kNone), us.get(), u"F1"_s},
        {press(111, kNone), us.get(), u"F12"_s},
        {press(115, kNone), us.get(), u"Home"_s},
        {press(119, kNone), us.get(), u"End"_s},
        {press(116, kNone), us.get(), u"PgUp"_s},
        {press(121, kNone), us.get(), u"PgDown"_s},
        {press(126, kNone), us.get(), u"Up"_s},
        {press(125, kNone), us.get(), u"Down"_s},
        {press(124, kNone), us.get(), u"Right"_s},
        // Without a layout (no display) the US names stand.
        {press(8, kCtrl), nullptr, u"Ctrl+C"_s},
        // Plain typing, with Shift or not, shows nothing; nor do keys that are not named.
        {press(0, kNone, u"a"_s), us.get(), std::nullopt},
        {press(0, kShift, u"A"_s), us.get(), std::nullopt},
        {press(114, kNone), us.get(), std::nullopt},  // Insert
        // A held key repeats: shown once, at its first press.
        {press(8, kCtrl, {}, true), us.get(), std::nullopt},
        {press(53, kNone, {}, true), us.get(), std::nullopt},
        // The modifier keys themselves, also pressed while others are held.
        {press(59, kNone, {}, false, controlL), us.get(), std::nullopt},
        {press(56, kCtrl, {}, false, shiftL), us.get(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeystrokeMonitorService::displayText(c.press, c.layout), c.text)
            << c.press.keycode << " " << int(c.press.modifiers) << " " << c.press.isRepeat;
}

TEST(KeystrokeMonitorService, HearsKeysOnlyWhileRunningAndLetsGoOfItsReceiverAtTheStop)
{
    auto monitor = std::make_shared<FakeGlobalInputMonitor>();
    KeystrokeMonitorService service({.input = monitor, .layout = [] { return static_cast<const KeyboardLayout*>(nullptr); }});
    QStringList shown;
    service.onKeystroke = [&](const QString& text) { shown << text; };
    EXPECT_FALSE(monitor->isRunning());
    service.start();
    service.start();
    EXPECT_TRUE(service.isRunning());
    EXPECT_EQ(monitor->needs(), unsigned(GlobalInputMonitor::allKeys));

    monitor->key(press(8, kCtrl), 10);
    monitor->key(press(8, kCtrl, {}, true), 40);
    monitor->key(press(0, kNone, u"a"_s), 50);
    monitor->key(press(53, kNone), 60);
    EXPECT_EQ(shown, (QStringList{u"Ctrl+C"_s, u"Esc"_s}));

    service.stop();
    EXPECT_FALSE(service.isRunning());
    EXPECT_FALSE(monitor->isRunning());
    EXPECT_FALSE(service.onKeystroke);
    monitor->key(press(53, kNone), 70);
    EXPECT_EQ(shown.size(), 2);
}
