#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"

#include "Platform/UserDefaults.h"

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
