#include "Platform/Wayland/KGlobalAccelHotKeyRegistrar.h"
#include "Platform/X11/KeyboardLayout.h"

#include <QFile>
#include <QKeySequence>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr uint32_t kCommand = 0x100, kShift = 0x200, kOption = 0x800;

QString keyText(std::optional<int> key)
{
    return key ? QKeySequence(*key).toString(QKeySequence::PortableText) : u"none"_s;
}

}  // namespace

// A key Shift turns into another symbol is that symbol without Shift, as KWin matches it; letters,
// keys Shift leaves alone and keys that print nothing keep their Shift.
TEST(KGlobalAccelHotKeyRegistrar, ShiftedSymbolsAreTheSymbolsTheLayoutPrints)
{
    const auto us = KeyboardLayout::fromNames(u"us"_s);
    const auto de = KeyboardLayout::fromNames(u"de"_s);
    ASSERT_TRUE(us && de);
    const struct {
        const KeyboardLayout* layout;
        uint32_t keyCode, modifiers;
        QString key;
    } cases[] = {
        {us.get(), 20, kCommand | kShift, u"Ctrl+#"_s},          // the key labelled 3
        {de.get(), 20, kCommand | kShift, u"Ctrl+§"_s},
        {us.get(), 44, kOption | kShift, u"Alt+?"_s},            // the key labelled /
        {us.get(), 0, kCommand | kShift, u"Ctrl+Shift+A"_s},
        {de.get(), 16, kCommand | kShift, u"Ctrl+Shift+Z"_s},    // Y's place prints z on a German keyboard
        {us.get(), 49, kCommand | kShift, u"Ctrl+Shift+Space"_s},
        {us.get(), 96, kCommand | kShift, u"Ctrl+Shift+F5"_s},
        {us.get(), 20, kCommand, u"Ctrl+3"_s},
        {us.get(), 105, kCommand, u"Ctrl+Print"_s},              // F13's place
        {us.get(), 105, kCommand | kShift, u"Ctrl+Shift+Print"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyText(KGlobalAccelHotKeyRegistrar::qtKey(c.keyCode, c.modifiers, c.layout)), c.key) << c.keyCode << " " << c.modifiers;
}

// KWin's keymap comes from KDE's keyboard settings, else from XKB's defaults.
TEST(KGlobalAccelHotKeyRegistrar, KeysFollowKdeKeyboardSettings)
{
    QTemporaryDir config;
    const auto shiftedThree = [&] {
        const auto layout = KeyboardLayout::fromPlasmaSettings(config.path());
        return layout ? keyText(KGlobalAccelHotKeyRegistrar::qtKey(20, kCommand | kShift, layout.get())) : u"no layout"_s;
    };
    EXPECT_EQ(shiftedThree(), u"Ctrl+#"_s);
    QFile kxkbrc(config.filePath(u"kxkbrc"_s));
    ASSERT_TRUE(kxkbrc.open(QIODevice::WriteOnly));
    kxkbrc.write("[Layout]\nDisplayNames=,\nLayoutList=de,us\nUse=true\nVariantList=,\n");
    kxkbrc.close();
    EXPECT_EQ(shiftedThree(), u"Ctrl+§"_s);
}
