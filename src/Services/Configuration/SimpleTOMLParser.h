#pragma once

#include "Services/Configuration/SimpleTOMLValue.h"

#include <QByteArray>

#include <expected>
#include <optional>

// Reads the line-oriented TOML subset of the configuration file: comments, tables, dotted keys,
// basic strings, booleans, integers, doubles and one-line arrays. A text gives a whole document or
// the first error.
namespace SimpleTOMLParser {
std::expected<SimpleTOMLDocument, SimpleTOMLError> parse(const QString& text);
// Strict UTF-8 (an initial byte-order mark is dropped); none for bytes that are not UTF-8.
std::optional<QString> decodeUTF8(const QByteArray& bytes);
}
