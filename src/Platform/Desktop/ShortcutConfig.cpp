#include "Platform/Desktop/ShortcutConfig.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/KeyboardLayout.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The names a US keyboard shows; named keys carry their Linux names.
constexpr std::pair<uint32_t, QStringView> kKeyNames[] = {
    {0, u"A"}, {1, u"S"}, {2, u"D"}, {3, u"F"}, {4, u"H"}, {5, u"G"}, {6, u"Z"}, {7, u"X"}, {8, u"C"},
    {9, u"V"}, {11, u"B"}, {12, u"Q"}, {13, u"W"}, {14, u"E"}, {15, u"R"}, {16, u"Y"}, {17, u"T"},
    {18, u"1"}, {19, u"2"}, {20, u"3"}, {21, u"4"}, {22, u"6"}, {23, u"5"}, {24, u"="}, {25, u"9"},
    {26, u"7"}, {27, u"-"}, {28, u"8"}, {29, u"0"}, {30, u"]"}, {31, u"O"}, {32, u"U"}, {33, u"["},
    {34, u"I"}, {35, u"P"}, {36, u"Return"}, {37, u"L"}, {38, u"J"}, {39, u"'"}, {40, u"K"}, {41, u";"},
    {42, u"\\"}, {43, u","}, {44, u"/"}, {45, u"N"}, {46, u"M"}, {47, u"."}, {48, u"Tab"}, {49, u"Space"},
    {50, u"`"}, {51, u"Backspace"}, {53, u"Esc"}, {63, u"Fn"}, {64, u"F17"}, {65, u"."}, {67, u"*"},
    {69, u"+"}, {75, u"/"}, {76, u"Enter"}, {78, u"-"}, {79, u"F18"}, {80, u"F19"}, {81, u"="},
    {82, u"0"}, {83, u"1"}, {84, u"2"}, {85, u"3"}, {86, u"4"}, {87, u"5"}, {88, u"6"}, {89, u"7"},
    {90, u"F20"}, {91, u"8"}, {92, u"9"}, {96, u"F5"}, {97, u"F6"}, {98, u"F7"}, {99, u"F3"},
    {100, u"F8"}, {101, u"F9"}, {103, u"F11"}, {105, u"Print"}, {106, u"F16"}, {107, u"F14"},
    {109, u"F10"}, {111, u"F12"}, {113, u"F15"}, {115, u"Home"}, {116, u"PgUp"}, {117, u"Del"},
    {118, u"F4"}, {119, u"End"}, {120, u"F2"}, {121, u"PgDown"}, {122, u"F1"}, {123, u"Left"},
    {124, u"Right"}, {125, u"Down"}, {126, u"Up"},
};

// Keys whose menu equivalent never depends on the layout.
constexpr std::pair<uint32_t, int> kNamedMenuKeys[] = {
    {36, Qt::Key_Return}, {76, Qt::Key_Enter}, {48, Qt::Key_Tab}, {49, Qt::Key_Space},
    {51, Qt::Key_Backspace}, {53, Qt::Key_Escape}, {122, Qt::Key_F1}, {120, Qt::Key_F2},
    {99, Qt::Key_F3}, {118, Qt::Key_F4}, {96, Qt::Key_F5}, {97, Qt::Key_F6}, {98, Qt::Key_F7},
    {100, Qt::Key_F8}, {101, Qt::Key_F9}, {109, Qt::Key_F10}, {103, Qt::Key_F11}, {111, Qt::Key_F12},
    {105, Qt::Key_Print}, {107, Qt::Key_F14}, {113, Qt::Key_F15}, {106, Qt::Key_F16}, {64, Qt::Key_F17},
    {79, Qt::Key_F18}, {80, Qt::Key_F19}, {90, Qt::Key_F20}, {115, Qt::Key_Home}, {116, Qt::Key_PageUp},
    {117, Qt::Key_Delete}, {119, Qt::Key_End}, {121, Qt::Key_PageDown}, {123, Qt::Key_Left},
    {124, Qt::Key_Right}, {125, Qt::Key_Down}, {126, Qt::Key_Up},
};

// The modifier keys themselves: pressing one alone is not a key press of a shortcut.
bool isModifierKey(uint32_t keyCode)
{
    return (keyCode >= 54 && keyCode <= 63);
}

// The first character (code point) of what the layout prints on the key.
std::optional<QString> printedCharacter(uint32_t keyCode, const KeyboardLayout* layout)
{
    if (!layout)
        return std::nullopt;
    const auto x = KeyCodeMapping::xKeycode(keyCode);
    if (!x)
        return std::nullopt;
    const auto printed = layout->printableCharacter(*x);
    if (!printed || printed->isEmpty())
        return std::nullopt;
    const int length = printed->at(0).isHighSurrogate() && printed->size() > 1 ? 2 : 1;
    return printed->left(length);
}

std::optional<uint32_t> unsignedMember(const QJsonObject& object, QLatin1StringView name)
{
    const QJsonValue value = object.value(name);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!(number >= 0) || number > 4294967295.0 || std::floor(number) != number)
        return std::nullopt;
    return static_cast<uint32_t>(number);
}

}  // namespace

std::expected<ShortcutConfig, ShortcutConfig::KeyEventRefusal> ShortcutConfig::readKeyEvent(const QKeyEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return std::unexpected(KeyEventRefusal::notAKeyPress);
    const auto keyCode = KeyCodeMapping::macKeyCodeFromXKeycode(event.nativeScanCode());
    if (!keyCode)
        return std::unexpected(KeyEventRefusal::keyWithoutPosition);
    if (isModifierKey(*keyCode))
        return std::unexpected(KeyEventRefusal::modifierKey);
    const uint32_t mask = KeyCodeMapping::carbonMask(event.modifiers());
    if (mask == 0)
        return std::unexpected(KeyEventRefusal::noModifier);
    return ShortcutConfig{*keyCode, mask};
}

std::optional<ShortcutConfig> ShortcutConfig::fromKeyEvent(const QKeyEvent& event)
{
    const auto read = readKeyEvent(event);
    return read ? std::optional(*read) : std::nullopt;
}

QByteArray ShortcutConfig::toJson() const
{
    return "{\"keyCode\":" + QByteArray::number(keyCode) + ",\"modifiers\":" + QByteArray::number(modifiers) + '}';
}

std::optional<ShortcutConfig> ShortcutConfig::fromJson(const QByteArray& data)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const auto keyCode = unsignedMember(object, "keyCode"_L1);
    const auto modifiers = unsignedMember(object, "modifiers"_L1);
    if (!keyCode || !modifiers)
        return std::nullopt;
    return ShortcutConfig{*keyCode, *modifiers};
}

QStringList ShortcutConfig::displayParts() const
{
    return displayParts(KeyboardLayout::current());
}

QStringList ShortcutConfig::modifierParts(uint32_t modifiers)
{
    QStringList parts;
    if (modifiers & commandMask)
        parts << u"Ctrl"_s;
    if (modifiers & shiftMask)
        parts << u"Shift"_s;
    if (modifiers & optionMask)
        parts << u"Alt"_s;
    if (modifiers & controlMask)
        parts << u"Super"_s;
    if (modifiers & fnMask)
        parts << u"Fn"_s;
    return parts;
}

QStringList ShortcutConfig::displayParts(const KeyboardLayout* layout) const
{
    QStringList parts = modifierParts(modifiers);
    parts << keyCodeToDisplayString(keyCode, layout);
    return parts;
}

QString ShortcutConfig::displayString() const
{
    return displayString(KeyboardLayout::current());
}

QString ShortcutConfig::displayString(const KeyboardLayout* layout) const
{
    return displayParts(layout).join(u'+');
}

QString ShortcutConfig::keyCodeToString(uint32_t keyCode)
{
    for (const auto& [code, name] : kKeyNames)
        if (code == keyCode)
            return name.toString();
    return u"?"_s;
}

QString ShortcutConfig::keyCodeToDisplayString(uint32_t keyCode)
{
    return keyCodeToDisplayString(keyCode, KeyboardLayout::current());
}

QString ShortcutConfig::keyCodeToDisplayString(uint32_t keyCode, const KeyboardLayout* layout)
{
    const QString name = keyCodeToString(keyCode);
    if (name.size() != 1)
        return name;
    const auto printed = printedCharacter(keyCode, layout);
    if (!printed)
        return name;
    if (printed->size() == 1 && printed->at(0).isLetter()) {
        const QString upper = printed->toUpper();
        return upper.size() == 1 ? upper : *printed;
    }
    return *printed;
}

std::optional<int> ShortcutConfig::menuKeyEquivalent() const
{
    return menuKeyEquivalent(KeyboardLayout::current());
}

std::optional<int> ShortcutConfig::menuKeyEquivalent(const KeyboardLayout* layout) const
{
    for (const auto& [code, key] : kNamedMenuKeys)
        if (code == keyCode)
            return key;
    // Qt names a character key by its upper-case code point.
    const auto qtKey = [](const QString& character) {
        const QString upper = character.toUpper();
        return static_cast<int>(upper.size() == 1 ? upper.at(0).unicode() : character.toUcs4().value(0));
    };
    if (const auto printed = printedCharacter(keyCode, layout))
        return qtKey(printed->toLower());
    const QString name = keyCodeToString(keyCode);
    if (name.size() == 1 && name != u"?"_s)
        return qtKey(name.toLower());
    return std::nullopt;
}

Qt::KeyboardModifiers ShortcutConfig::menuModifierFlags() const
{
    return KeyCodeMapping::qtModifiers(modifiers);
}

QKeySequence ShortcutConfig::menuKeySequence() const
{
    const auto key = menuKeyEquivalent();
    if (!key)
        return {};
    return QKeySequence(QKeyCombination(menuModifierFlags(), static_cast<Qt::Key>(*key)));
}

bool ShortcutConfig::matches(const QKeyEvent& event) const
{
    if (modifiers & fnMask)
        return false;
    const auto pressed = KeyCodeMapping::macKeyCodeFromXKeycode(event.nativeScanCode());
    if (!pressed || *pressed != keyCode)
        return false;
    constexpr Qt::KeyboardModifiers relevant = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;
    return (event.modifiers() & relevant) == KeyCodeMapping::qtModifiers(modifiers);
}
