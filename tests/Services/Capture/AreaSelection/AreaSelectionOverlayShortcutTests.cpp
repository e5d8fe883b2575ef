#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Core/UserDefaults.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Overlay = AreaSelectionOverlayShortcut;

QKeyEvent keyEvent(QEvent::Type type, uint32_t storedKeyCode, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    return QKeyEvent(type, qtKey, modifiers, KeyCodeMapping::xKeycode(storedKeyCode).value_or(0), 0, 0, text);
}

TEST(AreaSelectionOverlayShortcut, FromAKeyPress)
{
    struct Case {
        const char* name;
        QEvent::Type type;
        uint32_t keyCode;
        int qtKey;
        QString text;
        Qt::KeyboardModifiers modifiers;
        std::optional<Overlay> expected;
    };
    const Case cases[] = {
        {"letter", QEvent::KeyPress, 0, Qt::Key_A, u"a"_s, {}, Overlay{0, 0}},
        {"upper-case letter typed", QEvent::KeyPress, 11, Qt::Key_B, u"B"_s, {}, Overlay{11, 0}},
        {"digit", QEvent::KeyPress, 18, Qt::Key_1, u"1"_s, {}, Overlay{18, 0}},
        {"space", QEvent::KeyPress, 49, Qt::Key_Space, u" "_s, {}, Overlay{49, 0}},
        {"slash", QEvent::KeyPress, 44, Qt::Key_Slash, u"/"_s, {}, std::nullopt},
        {"return", QEvent::KeyPress, 36, Qt::Key_Return, u"\r"_s, {}, std::nullopt},
        {"tab", QEvent::KeyPress, 48, Qt::Key_Tab, u"\t"_s, {}, std::nullopt},
        {"escape", QEvent::KeyPress, 53, Qt::Key_Escape, u"\x1b"_s, {}, std::nullopt},
        {"ctrl escape", QEvent::KeyPress, 53, Qt::Key_Escape, {}, Qt::ControlModifier, std::nullopt},
        {"ctrl shift 5", QEvent::KeyPress, 23, Qt::Key_5, u"5"_s, Qt::ControlModifier | Qt::ShiftModifier, Overlay{23, 0x300}},
        {"super return", QEvent::KeyPress, 36, Qt::Key_Return, {}, Qt::MetaModifier, Overlay{36, 0x1000}},
        {"release", QEvent::KeyRelease, 0, Qt::Key_A, u"a"_s, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent event = keyEvent(c.type, c.keyCode, c.qtKey, c.text, c.modifiers);
        EXPECT_EQ(Overlay::fromKeyEvent(event), c.expected);
    }
}

TEST(AreaSelectionOverlayShortcut, ResetBringsTheDefaultBackAfterAClear)
{
    UserDefaults defaults{QString()};
    for (const SelectionMode mode : {SelectionMode::dadevoviza, SelectionMode::recording}) {
        Overlay::store(mode, std::nullopt, defaults);
        EXPECT_EQ(Overlay::stored(mode, defaults), std::nullopt);
        Overlay::reset(mode, defaults);
        EXPECT_FALSE(defaults.hasStoredValue(Overlay::settingsKey(mode)));
        EXPECT_EQ(Overlay::stored(mode, defaults), Overlay::defaultShortcut(mode));
    }
    EXPECT_EQ((Overlay{23, 0x300}).displayParts(), (QStringList{u"Ctrl"_s, u"Shift"_s, u"5"_s}));
}

}  // namespace
