#pragma once

#include <QStringView>

#include <optional>
#include <utility>

// Lookups in a table of (case, raw value) rows, for enumerations whose raw values are texts.
template <typename Enum, typename Table>
constexpr QStringView rawValueIn(const Table& table, Enum value)
{
    for (const auto& [entry, raw] : table)
        if (entry == value)
            return raw;
    return {};
}

// Exact, case-sensitive.
template <typename Enum, typename Table>
constexpr std::optional<Enum> caseForRawValueIn(const Table& table, QStringView raw)
{
    for (const auto& [entry, name] : table)
        if (name == raw)
            return entry;
    return std::nullopt;
}
