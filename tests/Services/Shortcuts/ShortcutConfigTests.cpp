#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Platform/Desktop/ShortcutConfig.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/KeyboardLayout.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A key event as the xcb platform delivers it: the native scan code is the X keycode.
QKeyEvent keyEvent(QEvent::Type type, uint32_t macKeyCode, Qt::KeyboardModifiers modifiers)
{
    const quint32 x = KeyCodeMapping::xKeycode(macKeyCode).value_or(0);
    return QKeyEvent(type, Qt::Key_unknown, modifiers, x, 0, 0);
}

constexpr uint32_t cmd = ShortcutConfig::commandMask, shift = ShortcutConfig::shiftMask, opt = ShortcutConfig::optionMask,
                   ctrl = ShortcutConfig::controlMask, fn = ShortcutConfig::fnMask;

}  // namespace

TEST(ShortcutConfig, StoredFormRoundTripsAndRejectsWhatIsNotTwoUnsigned32BitMembers)
{
    EXPECT_EQ(ShortcutConfig::defaultArea.toJson(), QByteArray(R"({"keyCode":0,"modifiers":768})"));
    const struct {
        const char* json;
        std::optional<ShortcutConfig> decoded;
    } cases[] = {
        {R"({"keyCode":0,"modifiers":768})", ShortcutConfig{0, 768}},
        {R"({"modifiers":2560,"keyCode":15})", ShortcutConfig{15, 2560}},
        {R"({"keyCode":4294967295,"modifiers":0})", ShortcutConfig{4294967295u, 0}},
        {R"({"keyCode":15})", std::nullopt},
        {R"({"modifiers":768})", std::nullopt},
        {R"({"keyCode":-1,"modifiers":768})", std::nullopt},
        {R"({"keyCode":4294967296,"modifiers":768})", std::nullopt},
        {R"({"keyCode":1.5,"modifiers":768})", std::nullopt},
        {R"({"keyCode":"0","modifiers":768})", std::nullopt},
        {R"([0,768])", std::nullopt},
        {"null", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutConfig::fromJson(c.json), c.decoded) << c.json;
}

TEST(ShortcutConfig, FromKeyPress)
{
    const struct {
        QEvent::Type type;
        uint32_t key;
        Qt::KeyboardModifiers modifiers;
        std::optional<ShortcutConfig> expected;
    } cases[] = {
        {QEvent::KeyPress, 0, Qt::ControlModifier | Qt::ShiftModifier, ShortcutConfig{0, cmd | shift}},
        {QEvent::KeyPress, 15, Qt::AltModifier | Qt::ShiftModifier, ShortcutConfig{15, opt | shift}},
        {QEvent::KeyPress, 21, Qt::MetaModifier | Qt::ControlModifier | Qt::ShiftModifier, ShortcutConfig{21, cmd | shift | ctrl}},
        // The keypad flag and the lock keys are not modifiers of a shortcut.
        {QEvent::KeyPress, 83, Qt::ControlModifier | Qt::KeypadModifier, ShortcutConfig{83, cmd}},
        // Print (SysRq) sits in F13's place.
        {QEvent::KeyPress, 105, Qt::ControlModifier, ShortcutConfig{105, cmd}},
        {QEvent::KeyPress, 105, Qt::AltModifier | Qt::ShiftModifier, ShortcutConfig{105, opt | shift}},
        {QEvent::KeyPress, 105, Qt::NoModifier, std::nullopt},
        {QEvent::KeyPress, 0, Qt::NoModifier, std::nullopt},
        {QEvent::KeyPress, 0, Qt::KeypadModifier, std::nullopt},
        {QEvent::KeyRelease, 0, Qt::ControlModifier | Qt::ShiftModifier, std::nullopt},
        // A modifier key pressed alone is not a shortcut key.
        {QEvent::KeyPress, 56, Qt::ShiftModifier, std::nullopt},
        {QEvent::KeyPress, 59, Qt::ControlModifier, std::nullopt},
    };
    for (const auto& c : cases) {
        const QKeyEvent event = keyEvent(c.type, c.key, c.modifiers);
        EXPECT_EQ(ShortcutConfig::fromKeyEvent(event), c.expected) << c.key << " " << c.modifiers.toInt();
    }
    // A key with no place in the numbering.
    const QKeyEvent unknown(QEvent::KeyPress, Qt::Key_unknown, Qt::ControlModifier, 0, 0, 0);
    EXPECT_EQ(ShortcutConfig::fromKeyEvent(unknown), std::nullopt);
}

TEST(ShortcutConfig, AKeyPressThatMakesNoShortcutSaysWhy)
{
    using Refusal = ShortcutConfig::KeyEventRefusal;
    constexpr quint32 xPrint = 107, xF13 = 191, xLeftControl = 37, xA = 38;
    const struct {
        QEvent::Type type;
        quint32 xKeycode;
        Qt::KeyboardModifiers modifiers;
        std::expected<ShortcutConfig, Refusal> read;
    } cases[] = {
        {QEvent::KeyPress, xPrint, Qt::ControlModifier, ShortcutConfig{105, cmd}},
        {QEvent::KeyPress, xPrint, Qt::NoModifier, std::unexpected(Refusal::noModifier)},
        {QEvent::KeyPress, xA, Qt::KeypadModifier, std::unexpected(Refusal::noModifier)},
        {QEvent::KeyPress, xLeftControl, Qt::ControlModifier, std::unexpected(Refusal::modifierKey)},
        // An F13 key has no position, whatever is held with it.
        {QEvent::KeyPress, xF13, Qt::ControlModifier, std::unexpected(Refusal::keyWithoutPosition)},
        {QEvent::KeyPress, xF13, Qt::NoModifier, std::unexpected(Refusal::keyWithoutPosition)},
        {QEvent::KeyPress, 0, Qt::ControlModifier, std::unexpected(Refusal::keyWithoutPosition)},
        {QEvent::KeyRelease, xPrint, Qt::ControlModifier, std::unexpected(Refusal::notAKeyPress)},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(c.type, Qt::Key_unknown, c.modifiers, c.xKeycode, 0, 0);
        EXPECT_EQ(ShortcutConfig::readKeyEvent(event), c.read) << c.xKeycode << " " << c.modifiers.toInt();
    }
}

TEST(ShortcutConfig, MatchesExactModifiersOnly)
{
    const ShortcutConfig config{0, cmd | shift};
    const struct {
        uint32_t key;
        Qt::KeyboardModifiers modifiers;
        bool matches;
    } cases[] = {
        {0, Qt::ControlModifier | Qt::ShiftModifier, true},
        {0, Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier, true},
        {0, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, false},
        {0, Qt::ControlModifier, false},
        {11, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config.matches(keyEvent(QEvent::KeyPress, c.key, c.modifiers)), c.matches) << c.key << " " << c.modifiers.toInt();
    EXPECT_FALSE((ShortcutConfig{96, fn}).matches(keyEvent(QEvent::KeyPress, 96, Qt::NoModifier)));
}

TEST(ShortcutConfig, DisplayWithoutLayoutUsesLinuxNames)
{
    const struct {
        ShortcutConfig config;
        QStringList parts;
    } cases[] = {
        {{0, cmd | shift}, {u"Ctrl"_s, u"Shift"_s, u"A"_s}},
        {{21, cmd | shift | ctrl}, {u"Ctrl"_s, u"Shift"_s, u"Super"_s, u"4"_s}},
        {{15, opt | shift}, {u"Shift"_s, u"Alt"_s, u"R"_s}},
        {{49, cmd | shift}, {u"Ctrl"_s, u"Shift"_s, u"Space"_s}},
        {{96, fn}, {u"Fn"_s, u"F5"_s}},
        {{0, 0}, {u"A"_s}},
        {{36, cmd | opt | ctrl | shift | fn}, {u"Ctrl"_s, u"Shift"_s, u"Alt"_s, u"Super"_s, u"Fn"_s, u"Return"_s}},
        {{130, cmd}, {u"Ctrl"_s, u"?"_s}},
        {{105, cmd}, {u"Ctrl"_s, u"Print"_s}},
        {{105, shift | opt | ctrl}, {u"Shift"_s, u"Alt"_s, u"Super"_s, u"Print"_s}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.config.displayParts(nullptr), c.parts) << c.config.keyCode;
        EXPECT_EQ(c.config.displayString(nullptr), c.parts.join(u'+'));
    }
}

TEST(ShortcutConfig, KeyNameTable)
{
    const struct {
        uint32_t code;
        const char16_t* name;
    } cases[] = {
        {0, u"A"}, {6, u"Z"}, {16, u"Y"}, {22, u"6"}, {23, u"5"}, {42, u"\\"}, {50, u"`"}, {36, u"Return"},
        {76, u"Enter"}, {48, u"Tab"}, {51, u"Backspace"}, {53, u"Esc"}, {63, u"Fn"}, {64, u"F17"}, {122, u"F1"},
        {111, u"F12"}, {117, u"Del"}, {126, u"Up"}, {67, u"*"}, {82, u"0"}, {105, u"Print"},
        // No name: the ISO section key, the modifiers, volume, JIS keys, help, beyond the table.
        {10, u"?"}, {52, u"?"}, {54, u"?"}, {62, u"?"}, {72, u"?"}, {93, u"?"}, {114, u"?"}, {127, u"?"}, {130, u"?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutConfig::keyCodeToString(c.code), QString::fromUtf16(c.name)) << c.code;
}

TEST(ShortcutConfig, KeyNamesFollowTheLayout)
{
    const auto us = KeyboardLayout::fromNames(u"us"_s);
    const auto de = KeyboardLayout::fromNames(u"de"_s);
    const auto fr = KeyboardLayout::fromNames(u"fr"_s);
    ASSERT_TRUE(us && de && fr) << "the XKB data (xkb-data) is needed";
    const struct {
        const KeyboardLayout* layout;
        uint32_t code;
        const char16_t* name;
    } cases[] = {
        {us.get(), 0, u"A"}, {us.get(), 16, u"Y"}, {us.get(), 41, u";"},
        {de.get(), 16, u"Z"}, {de.get(), 6, u"Y"}, {de.get(), 41, u"Ö"}, {de.get(), 36, u"Return"},
        {fr.get(), 0, u"Q"}, {fr.get(), 12, u"A"}, {fr.get(), 18, u"&"}, {fr.get(), 96, u"F5"},
        // Printing nothing (a keypad digit without Num Lock, no position): the table's name.
        {us.get(), 83, u"1"}, {us.get(), 130, u"?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutConfig::keyCodeToDisplayString(c.code, c.layout), QString::fromUtf16(c.name)) << c.code;
    EXPECT_EQ((ShortcutConfig{16, cmd | shift}).displayString(de.get()), u"Ctrl+Shift+Z"_s);
}

TEST(ShortcutConfig, MenuKeyEquivalents)
{
    const auto us = KeyboardLayout::fromNames(u"us"_s);
    const auto de = KeyboardLayout::fromNames(u"de"_s);
    ASSERT_TRUE(us && de);
    const struct {
        const KeyboardLayout* layout;
        uint32_t code;
        std::optional<int> key;
    } cases[] = {
        {us.get(), 0, Qt::Key_A}, {de.get(), 16, Qt::Key_Z}, {nullptr, 16, Qt::Key_Y}, {us.get(), 53, Qt::Key_Escape},
        {us.get(), 122, Qt::Key_F1}, {us.get(), 90, Qt::Key_F20}, {us.get(), 36, Qt::Key_Return}, {us.get(), 126, Qt::Key_Up},
        {us.get(), 24, Qt::Key_Equal}, {us.get(), 105, Qt::Key_Print}, {us.get(), 130, std::nullopt}, {nullptr, 10, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ((ShortcutConfig{c.code, cmd}).menuKeyEquivalent(c.layout), c.key) << c.code;
    EXPECT_EQ((ShortcutConfig{0, cmd | shift | opt | ctrl | fn}).menuModifierFlags(),
              Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    // Offscreen there is no layout: the table's names.
    EXPECT_EQ((ShortcutConfig{0, cmd | shift}).menuKeySequence(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    EXPECT_EQ((ShortcutConfig{15, opt | ctrl | fn}).menuKeySequence(), QKeySequence(Qt::ALT | Qt::META | Qt::Key_R));
    EXPECT_EQ((ShortcutConfig{105, cmd}).menuKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_Print));
    EXPECT_TRUE((ShortcutConfig{130, cmd}).menuKeySequence().isEmpty());
}

TEST(GlobalShortcutKind, RawValuesKeysAndNames)
{
    EXPECT_EQ(globalShortcutKindFromRaw(u"ocr"), GlobalShortcutKind::ocr);
    EXPECT_EQ(globalShortcutKindFromRaw(u"dadevoviza"), std::nullopt);
    EXPECT_EQ(globalShortcutKindFromRaw(u"OCR"), std::nullopt);
    ASSERT_EQ(kGlobalShortcutKinds.size(), 20u);
    for (std::size_t i = 0; i < kGlobalShortcutKinds.size(); ++i) {
        const auto& info = kGlobalShortcutKinds[i];
        EXPECT_EQ(static_cast<std::size_t>(info.kind), i);
        EXPECT_EQ(info.storageKey, info.raw.toString() + u"Shortcut"_s);
        EXPECT_FALSE(displayName(info.kind).isEmpty());
    }
    EXPECT_EQ(displayName(GlobalShortcutKind::uploadClipboardToCloud), u"Upload Clipboard Image"_s);
    EXPECT_EQ(displayName(GlobalShortcutKind::objectCutout), u"Capture Subject"_s);
    int relevant = 0;
    for (const auto& info : kGlobalShortcutKinds)
        relevant += isSystemConflictRelevant(info.kind);
    EXPECT_EQ(relevant, 4);
    EXPECT_TRUE(isSystemConflictRelevant(GlobalShortcutKind::repeatArea));
}
