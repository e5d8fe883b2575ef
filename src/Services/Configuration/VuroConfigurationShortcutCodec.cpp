#include "Services/Configuration/VuroConfigurationShortcutCodec.h"

#include "Platform/Desktop/ShortcutConfig.h"

#include <QHash>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The named keys, whose display names the file writes as symbols; Print, shown by its Linux name,
// is written by the name of its position, F13.
constexpr std::pair<QStringView, QStringView> kSymbolNames[] = {
    {u"Return", u"↩"}, {u"Enter", u"↩"}, {u"Tab", u"⇥"},    {u"Backspace", u"⌫"}, {u"Esc", u"⎋"},
    {u"Fn", u"fn"},    {u"Home", u"↖"},  {u"PgUp", u"⇞"},   {u"Del", u"⌦"},       {u"End", u"↘"},
    {u"PgDown", u"⇟"}, {u"Left", u"←"},  {u"Right", u"→"},  {u"Down", u"↓"},      {u"Up", u"↑"},
    {u"Print", u"F13"},
};

// Names read besides the written ones (upper case).
constexpr std::pair<QStringView, uint32_t> kAliases[] = {
    {u"DELETE", 51}, {u"BACKSPACE", 51}, {u"RETURN", 36}, {u"ENTER", 36}, {u"ESC", 53},  {u"ESCAPE", 53},
    {u"TAB", 48},    {u"LEFT", 123},     {u"RIGHT", 124}, {u"UP", 126},   {u"DOWN", 125},
};

constexpr std::pair<QStringView, uint32_t> kModifierNames[] = {
    {u"command", ShortcutConfig::commandMask}, {u"cmd", ShortcutConfig::commandMask},
    {u"shift", ShortcutConfig::shiftMask},     {u"option", ShortcutConfig::optionMask},
    {u"alt", ShortcutConfig::optionMask},      {u"control", ShortcutConfig::controlMask},
    {u"ctrl", ShortcutConfig::controlMask},
};

// Key positions are below 128; the lowest position of a name wins, so a keypad key's name reads as
// the main-row key.
constexpr uint32_t kKeyCodeLimit = 128;

const QHash<QString, uint32_t>& namesToKeyCodes()
{
    static const QHash<QString, uint32_t> table = [] {
        QHash<QString, uint32_t> names;
        for (uint32_t code = 0; code < kKeyCodeLimit; ++code) {
            const QString name = VuroConfigurationShortcutCodec::keyName(code);
            if (name != VuroConfigurationShortcutCodec::unnamedKey && !names.contains(name.toUpper()))
                names.insert(name.toUpper(), code);
        }
        for (const auto& [alias, code] : kAliases)
            if (!names.contains(alias.toString()))
                names.insert(alias.toString(), code);
        return names;
    }();
    return table;
}

}  // namespace

QString VuroConfigurationShortcutCodec::keyName(uint32_t keyCode)
{
    const QString display = ShortcutConfig::keyCodeToString(keyCode);
    for (const auto& [name, symbol] : kSymbolNames)
        if (display == name)
            return symbol.toString();
    return display;
}

QString VuroConfigurationShortcutCodec::exportKey(const ShortcutConfig& shortcut)
{
    return keyName(shortcut.keyCode);
}

QStringList VuroConfigurationShortcutCodec::exportModifiers(const ShortcutConfig& shortcut)
{
    QStringList names;
    if (shortcut.modifiers & ShortcutConfig::commandMask)
        names << u"command"_s;
    if (shortcut.modifiers & ShortcutConfig::shiftMask)
        names << u"shift"_s;
    if (shortcut.modifiers & ShortcutConfig::optionMask)
        names << u"option"_s;
    if (shortcut.modifiers & ShortcutConfig::controlMask)
        names << u"control"_s;
    return names;
}

std::optional<uint32_t> VuroConfigurationShortcutCodec::keyCode(const QString& name)
{
    const QHash<QString, uint32_t>& table = namesToKeyCodes();
    const auto found = table.constFind(name.trimmed().toUpper());
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<uint32_t> VuroConfigurationShortcutCodec::carbonModifiers(const QStringList& names)
{
    uint32_t mask = 0;
    for (const QString& item : names) {
        const QString lower = item.toLower();
        bool known = false;
        for (const auto& [name, bit] : kModifierNames) {
            if (lower == name) {
                mask |= bit;
                known = true;
                break;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return mask;
}

std::optional<ShortcutConfig> VuroConfigurationShortcutCodec::shortcut(const QString& key, const QStringList& modifiers,
                                                                      bool requireModifier)
{
    const std::optional<uint32_t> code = keyCode(key);
    const std::optional<uint32_t> mask = carbonModifiers(modifiers);
    if (!code || !mask || (requireModifier && *mask == 0))
        return std::nullopt;
    return ShortcutConfig{*code, *mask};
}

std::optional<ShortcutConfig> VuroConfigurationShortcutCodec::overlayShortcut(const QString& key, const QStringList& modifiers)
{
    return shortcut(key, modifiers, false);
}

bool VuroConfigurationShortcutCodec::isUnnamedKey(const QString& key)
{
    return key.trimmed() == unnamedKey;
}
