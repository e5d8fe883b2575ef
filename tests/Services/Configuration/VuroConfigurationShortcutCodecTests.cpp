#include "Platform/Desktop/ShortcutConfig.h"
#include "Services/Configuration/VuroConfigurationShortcutCodec.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace Codec = VuroConfigurationShortcutCodec;

namespace {

constexpr uint32_t cmdMask = ShortcutConfig::commandMask, shiftMask = ShortcutConfig::shiftMask, optionMask = ShortcutConfig::optionMask,
                   controlMask = ShortcutConfig::controlMask, fnMask = ShortcutConfig::fnMask;

}  // namespace

TEST(VuroConfigurationShortcutCodec, EveryWrittenKeyNameReadsBackToAKeyOfThatName)
{
    int named = 0;
    for (uint32_t code = 0; code < 512; ++code) {
        const QString name = Codec::keyName(code);
        const std::optional<uint32_t> read = Codec::keyCode(name);
        if (name == u"?"_s) {
            EXPECT_FALSE(read) << code;
            continue;
        }
        ++named;
        ASSERT_TRUE(read) << code << " " << name;
        EXPECT_EQ(Codec::keyName(*read), name) << code;
        // The whole shortcut too, with a modifier as every table but the overlay's needs.
        const std::optional<ShortcutConfig> back = Codec::shortcut(name, Codec::exportModifiers({code, cmdMask}), true);
        ASSERT_TRUE(back) << code;
        EXPECT_EQ(Codec::exportKey(*back), name) << code;
    }
    EXPECT_EQ(named, 99);
}

TEST(VuroConfigurationShortcutCodec, KeyNamesWrittenAndRead)
{
    const struct {
        uint32_t code;
        QString written;
        uint32_t readBack;
    } cases[] = {
        {0, u"A"_s, 0},       {1, u"S"_s, 1},       {6, u"Z"_s, 6},        {12, u"Q"_s, 12},     {18, u"1"_s, 18},
        {29, u"0"_s, 29},     {87, u"5"_s, 23},     {82, u"0"_s, 29},      {122, u"F1"_s, 122},  {105, u"F13"_s, 105},
        {64, u"F17"_s, 64},   {90, u"F20"_s, 90},   {49, u"Space"_s, 49},  {51, u"⌫"_s, 51},    {36, u"↩"_s, 36},
        {76, u"↩"_s, 36},     {53, u"⎋"_s, 53},     {48, u"⇥"_s, 48},      {123, u"←"_s, 123},   {124, u"→"_s, 124},
        {125, u"↓"_s, 125},   {126, u"↑"_s, 126},   {24, u"="_s, 24},      {81, u"="_s, 24},     {27, u"-"_s, 27},
        {78, u"-"_s, 27},     {30, u"]"_s, 30},     {33, u"["_s, 33},      {39, u"'"_s, 39},     {41, u";"_s, 41},
        {43, u","_s, 43},     {44, u"/"_s, 44},     {75, u"/"_s, 44},      {47, u"."_s, 47},     {65, u"."_s, 47},
        {50, u"`"_s, 50},     {42, u"\\"_s, 42},    {67, u"*"_s, 67},      {69, u"+"_s, 69},     {63, u"fn"_s, 63},
        {115, u"↖"_s, 115},   {116, u"⇞"_s, 116},   {117, u"⌦"_s, 117},    {119, u"↘"_s, 119},   {121, u"⇟"_s, 121},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Codec::keyName(c.code), c.written) << c.code;
        EXPECT_EQ(Codec::keyCode(c.written), c.readBack) << c.written;
    }
    for (const uint32_t unnamed : {10u, 52u, 54u, 55u, 71u, 114u, 127u, 200u})
        EXPECT_EQ(Codec::keyName(unnamed), u"?"_s) << unnamed;
}

TEST(VuroConfigurationShortcutCodec, KeyNamesAcceptedOnImport)
{
    const struct {
        QString name;
        std::optional<uint32_t> code;
    } cases[] = {
        {u"a"_s, 0},         {u" a \n"_s, 0},     {u"space"_s, 49},   {u"Space"_s, 49},   {u"SPACE"_s, 49},
        {u"enter"_s, 36},    {u"Return"_s, 36},   {u"delete"_s, 51},  {u"BACKSPACE"_s, 51}, {u"esc"_s, 53},
        {u"Escape"_s, 53},   {u"tab"_s, 48},      {u"left"_s, 123},   {u"Right"_s, 124},  {u"up"_s, 126},
        {u"DOWN"_s, 125},    {u"f13"_s, 105},     {u"FN"_s, 63},      {u"fn"_s, 63},      {u"7"_s, 26},
        {u"?"_s, std::nullopt}, {u""_s, std::nullopt}, {u"AB"_s, std::nullopt}, {u"F21"_s, std::nullopt},
        {u"PgUp"_s, std::nullopt}, {u"Home"_s, std::nullopt}, {u"Print"_s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Codec::keyCode(c.name), c.code) << c.name;
}

TEST(VuroConfigurationShortcutCodec, ModifierNames)
{
    const struct {
        QStringList names;
        std::optional<uint32_t> mask;
    } cases[] = {
        {{u"CMD"_s, u"Shift"_s}, cmdMask | shiftMask},
        {{u"cmd"_s, u"command"_s}, cmdMask},
        {{u"alt"_s, u"Ctrl"_s}, optionMask | controlMask},
        {{u"control"_s, u"option"_s, u"shift"_s, u"command"_s}, cmdMask | shiftMask | optionMask | controlMask},
        {{}, 0u},
        {{u" cmd"_s}, std::nullopt},
        {{u"cmd"_s, u"fn"_s}, std::nullopt},
        {{u"super"_s}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Codec::carbonModifiers(c.names), c.mask) << c.names.join(u',');

    EXPECT_EQ(Codec::exportModifiers({0, cmdMask | shiftMask | optionMask | controlMask | fnMask}),
              (QStringList{u"command"_s, u"shift"_s, u"option"_s, u"control"_s}));
    EXPECT_EQ(Codec::exportModifiers({0, fnMask}), QStringList());
    EXPECT_EQ(Codec::exportModifiers({0, optionMask | shiftMask}), (QStringList{u"shift"_s, u"option"_s}));
}

TEST(VuroConfigurationShortcutCodec, ShortcutsNeedAModifierExceptInTheOverlay)
{
    EXPECT_EQ(Codec::shortcut(u"a"_s, {u"CMD"_s, u"Shift"_s}, true), (ShortcutConfig{0, cmdMask | shiftMask}));
    EXPECT_EQ(Codec::shortcut(u"A"_s, {}, true), std::nullopt);
    EXPECT_EQ(Codec::shortcut(u"A"_s, {}, false), (ShortcutConfig{0, 0}));
    EXPECT_EQ(Codec::overlayShortcut(u"A"_s, {}), (ShortcutConfig{0, 0}));
    EXPECT_EQ(Codec::overlayShortcut(u"A"_s, {u"shift"_s}), (ShortcutConfig{0, shiftMask}));
    EXPECT_EQ(Codec::overlayShortcut(u"?"_s, {}), std::nullopt);
    EXPECT_EQ(Codec::shortcut(u"Q"_s, {u"meta"_s}, true), std::nullopt);
    // Fn is not written, so it does not come back.
    const ShortcutConfig withFn{15, cmdMask | fnMask};
    EXPECT_EQ(Codec::shortcut(Codec::exportKey(withFn), Codec::exportModifiers(withFn), true), (ShortcutConfig{15, cmdMask}));
    EXPECT_TRUE(Codec::isUnnamedKey(u" ? "_s));
    EXPECT_FALSE(Codec::isUnnamedKey(u"A"_s));
}
