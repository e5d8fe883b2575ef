#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"

#include "Platform/Core/UserDefaults.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(AreaSelectionKeyEvent, KeyPositionAndModifiersFromQtEvents)
{
    const struct {
        QEvent::Type type;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        quint32 xKeycode;  // 0: none known
        std::optional<uint32_t> keyCode;
        uint32_t carbon;
    } cases[] = {
        {QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, 9, 53, 0},
        {QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, 36, 36, 0},
        {QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, 104, 76, 0},
        {QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, 23, 48, 0},
        {QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier, 23, 48, 0x200},
        {QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, 65, 49, 0},
        // The position decides, not the letter the layout puts there (Q on an AZERTY A key).
        {QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, 38, 0, 0},
        {QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, 54, 8, 0x100 | 0x800},
        {QEvent::KeyPress, Qt::Key_W, Qt::MetaModifier | Qt::ShiftModifier, 25, 13, 0x1000 | 0x200},
        // Without a keycode the Qt key gives the US position.
        {QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 0, 0, 0},
        {QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, 0, 15, 0},
        {QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, 0, 23, 0},
        {QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, 71, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(c.type, c.qtKey, c.modifiers, c.xKeycode, 0, 0);
        const auto key = AreaSelectionKeyEvent::fromQKeyEvent(event);
        ASSERT_EQ(key.has_value(), c.keyCode.has_value()) << c.qtKey;
        if (!key)
            continue;
        EXPECT_EQ(key->keyCode, *c.keyCode) << c.qtKey;
        EXPECT_EQ(key->modifiers, c.carbon) << c.qtKey;
        EXPECT_EQ(key->type, c.type == QEvent::KeyPress ? AreaSelectionKeyEvent::Type::keyDown : AreaSelectionKeyEvent::Type::keyUp);
    }
}

// Qt names a letter without a key constant of its own by its upper-case code point.
constexpr int kCyrillicEf = 0x0424;

// A keyboard with a keymap of its own (wtype, on-screen and remote keyboards) puts its symbols on
// the first keycodes, 9 (the Escape key's position) onwards.
TEST(AreaSelectionKeyEvent, AForeignKeymapIsReadByItsSymbols)
{
    const struct {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        quint32 xKeycode;
        std::optional<uint32_t> keyCode;
    } cases[] = {
        {"a on the Escape key's keycode", Qt::Key_A, Qt::NoModifier, 9, 0},
        {"b on the 1 key's keycode", Qt::Key_B, Qt::NoModifier, 10, 11},
        {"5 on the Q key's keycode", Qt::Key_5, Qt::NoModifier, 24, 23},
        {"Escape on the 1 key's keycode", Qt::Key_Escape, Qt::NoModifier, 10, 53},
        {"Escape on the Caps Lock key (remapped)", Qt::Key_Escape, Qt::NoModifier, 66, 53},
        {"Return on the A key's keycode", Qt::Key_Return, Qt::NoModifier, 38, 36},
        {"Space on the Escape key's keycode", Qt::Key_Space, Qt::NoModifier, 9, 49},
        {"a minus on the Escape key's keycode", Qt::Key_Minus, Qt::NoModifier, 9, std::nullopt},
        {"a Cyrillic letter on the Return key's keycode", kCyrillicEf, Qt::NoModifier, 36, std::nullopt},
        {"Ctrl+c on the Tab key's keycode", Qt::Key_C, Qt::ControlModifier, 23, 8},
        // The user's own layouts keep their positions.
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 9, 53},
        {"a Cyrillic letter on the A key", kCyrillicEf, Qt::NoModifier, 38, 0},
        {"Dvorak's S on the semicolon key", Qt::Key_S, Qt::NoModifier, 47, 41},
        {"AZERTY's M on the semicolon key", Qt::Key_M, Qt::NoModifier, 47, 41},
        {"AZERTY's shifted 1", Qt::Key_1, Qt::ShiftModifier, 10, 18},
        {"Shift+1 on a US layout", Qt::Key_Exclam, Qt::ShiftModifier, 10, 18},
        {"QWERTZ's Z on the Y key", Qt::Key_Z, Qt::NoModifier, 29, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.xKeycode, 0, 0);
        const auto key = AreaSelectionKeyEvent::fromQKeyEvent(event);
        ASSERT_EQ(key.has_value(), c.keyCode.has_value());
        if (key)
            EXPECT_EQ(key->keyCode, *c.keyCode);
    }
}

TEST(AreaSelectionOverlayShortcut, StoredFormsAndMatching)
{
    const auto down = [](uint32_t keyCode, uint32_t modifiers = 0) {
        return AreaSelectionKeyEvent{keyCode, modifiers, AreaSelectionKeyEvent::Type::keyDown, false};
    };
    const struct {
        const char* name;
        QVariant stored;
        std::optional<AreaSelectionOverlayShortcut> expected;
    } cases[] = {
        {"nothing stored", QVariant(), AreaSelectionOverlayShortcut{0, 0}},
        {"removed", QVariant(QByteArray("null")), std::nullopt},
        {"json", QVariant(QByteArray(R"({"keyCode":13,"modifiers":768})")), AreaSelectionOverlayShortcut{13, 768}},
        {"json members in any order", QVariant(QByteArray(R"({"modifiers":0,"keyCode":1,"x":2})")), AreaSelectionOverlayShortcut{1, 0}},
        {"json without modifiers", QVariant(QByteArray(R"({"keyCode":13})")), AreaSelectionOverlayShortcut{0, 0}},
        {"json with a negative key", QVariant(QByteArray(R"({"keyCode":-1,"modifiers":0})")), AreaSelectionOverlayShortcut{0, 0}},
        {"older capital letter", QVariant(u"W"_s), AreaSelectionOverlayShortcut{13, 0}},
        {"older letter with blanks", QVariant(u"  e \n"_s), AreaSelectionOverlayShortcut{14, 0}},
        {"older single blank", QVariant(u" "_s), AreaSelectionOverlayShortcut{49, 0}},
        {"older digit", QVariant(u"5"_s), AreaSelectionOverlayShortcut{0, 0}},
        {"older number sign", QVariant(u"#"_s), AreaSelectionOverlayShortcut{0, 0}},
    };
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        defaults.set(u"shortcuts.area.applicationCapture"_s, c.stored);
        EXPECT_EQ(AreaSelectionOverlayShortcut::stored(SelectionMode::dadevoviza, defaults), c.expected) << c.name;
        // The recording sessions read their own key.
        EXPECT_EQ(AreaSelectionOverlayShortcut::stored(SelectionMode::recording, defaults), (AreaSelectionOverlayShortcut{0, 0}))
            << c.name;
        if (c.expected) {
            EXPECT_TRUE(AreaSelectionOverlayShortcut::matches(down(c.expected->keyCode, c.expected->modifiers),
                                                              SelectionMode::dadevoviza, defaults)) << c.name;
            EXPECT_FALSE(AreaSelectionOverlayShortcut::matches(down(c.expected->keyCode, c.expected->modifiers ^ 0x200),
                                                               SelectionMode::dadevoviza, defaults)) << c.name;
        } else {
            for (const uint32_t keyCode : {0u, 13u, 49u})
                EXPECT_FALSE(AreaSelectionOverlayShortcut::matches(down(keyCode), SelectionMode::dadevoviza, defaults)) << c.name;
        }
    }
}

}  // namespace
