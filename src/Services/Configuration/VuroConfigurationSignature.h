#pragma once

#include <QString>

#include <optional>

class UserDefaults;

// A configuration text is known by its content signature: the lower-case hexadecimal SHA-256 of
// its UTF-8 bytes (64 characters). Any change, white space and comments included, changes it.
namespace VuroConfigurationSignature {
QString contentSignature(const QString& text);

// The signature of the text last applied by an import or last written by the program; none until then.
std::optional<QString> lastAppliedSignature(const UserDefaults& defaults);
// Records the text as applied; writes the key only when it holds another signature. Call on the
// GUI thread (the key's only writer).
void markCurrentFileApplied(const QString& text, UserDefaults& defaults);
}
