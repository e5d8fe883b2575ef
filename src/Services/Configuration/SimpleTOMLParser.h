#pragma once

#include "Services/Configuration/SimpleTOMLValue.h"

#include <expected>

// Reads the line-oriented TOML subset of the configuration file: comments, tables, dotted keys,
// basic strings, booleans, integers, doubles and one-line arrays. A text gives a whole document or
// the first error.
namespace SimpleTOMLParser {
std::expected<SimpleTOMLDocument, SimpleTOMLError> parse(const QString& text);
}
