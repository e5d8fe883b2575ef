#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct ShortcutConfig;

// The one text form of a keyboard shortcut in the configuration file: a key name ("A", "5", "F13",
// "Space", "↩", "=", "⇞", "fn") and modifier names ("command", "shift", "option", "control").
// Every name the export writes is read back to a key of that name; keypad keys that share a name
// with a main-row key come back as the main-row key, keypad Enter as Return.
namespace VuroConfigurationShortcutCodec {

// Written for a key position that has no name; the import keeps the stored shortcut for it.
inline constexpr QStringView unnamedKey = u"?";

// The file's name of a key position: the US-layout name of `ShortcutConfig::keyCodeToString`, with
// the named keys written as their symbols.
QString keyName(uint32_t keyCode);
QString exportKey(const ShortcutConfig& shortcut);
// The names of the mask's command, shift, option and control bits, in that order; Fn and every
// other bit are not written.
QStringList exportModifiers(const ShortcutConfig& shortcut);

// The key position of a name: trimmed at both ends and compared without letter case; the aliases
// "DELETE", "BACKSPACE", "RETURN", "ENTER", "ESC", "ESCAPE", "TAB", "LEFT", "RIGHT", "UP", "DOWN"
// are read too. None for any other text, "?" included.
std::optional<uint32_t> keyCode(const QString& name);
// The OR of the names' bits, each name compared in lower case and untrimmed ("cmd", "alt" and
// "ctrl" read too); none when one name is unknown. The empty list gives 0.
std::optional<uint32_t> carbonModifiers(const QStringList& names);

// Key and modifiers together; none when either is unknown, or when `requireModifier` is set and
// the mask is 0.
std::optional<ShortcutConfig> shortcut(const QString& key, const QStringList& modifiers, bool requireModifier);
// The same for the selection overlay's single keys: no modifier needed.
std::optional<ShortcutConfig> overlayShortcut(const QString& key, const QStringList& modifiers);

// The key text names a key without a name ("?", blanks around allowed).
bool isUnnamedKey(const QString& key);

}  // namespace VuroConfigurationShortcutCodec
