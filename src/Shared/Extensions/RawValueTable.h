#pragma once

#include <QStringView>

#include <array>
#include <optional>
#include <utility>

// Lookups in a table of rows that each carry a `value` (an enumerator) and its stored `raw` text.
namespace RawValueTable {

// The row of `value`; every enumerator has one.
template <typename Row, std::size_t N>
constexpr const Row& row(const std::array<Row, N>& rows, decltype(Row::value) value)
{
    for (const Row& r : rows)
        if (r.value == value)
            return r;
    return rows.front();
}

// Exact, case-sensitive; no value for an unknown text.
template <typename Row, std::size_t N>
constexpr std::optional<decltype(Row::value)> fromRaw(const std::array<Row, N>& rows, QStringView raw)
{
    for (const Row& r : rows)
        if (r.raw == raw)
            return r.value;
    return std::nullopt;
}

// The enumerators in table order.
template <typename Row, std::size_t N>
constexpr std::array<decltype(Row::value), N> values(const std::array<Row, N>& rows)
{
    std::array<decltype(Row::value), N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = rows[i].value;
    return out;
}

// The same for rows whose enumerator is the member `field` rather than `value`.
template <typename Row, std::size_t N, typename Enum>
constexpr QStringView rawOf(const std::array<Row, N>& rows, Enum Row::*field, Enum value)
{
    for (const Row& r : rows)
        if (r.*field == value)
            return r.raw;
    return {};
}

template <typename Row, std::size_t N, typename Enum>
constexpr std::optional<Enum> fromRaw(const std::array<Row, N>& rows, Enum Row::*field, QStringView raw)
{
    for (const Row& r : rows)
        if (r.raw == raw)
            return r.*field;
    return std::nullopt;
}

template <typename Row, std::size_t N, typename Enum>
constexpr std::optional<Enum> fromRaw(const Row (&rows)[N], Enum Row::*field, QStringView raw)
{
    for (const Row& r : rows)
        if (r.raw == raw)
            return r.*field;
    return std::nullopt;
}

// The same for tables of (enumerator, raw text) pairs.
template <typename Enum, std::size_t N>
constexpr QStringView rawOf(const std::pair<Enum, QStringView> (&pairs)[N], Enum value)
{
    for (const auto& [entry, raw] : pairs)
        if (entry == value)
            return raw;
    return {};
}

template <typename Enum, std::size_t N>
constexpr std::optional<Enum> fromRaw(const std::pair<Enum, QStringView> (&pairs)[N], QStringView raw)
{
    for (const auto& [entry, name] : pairs)
        if (name == raw)
            return entry;
    return std::nullopt;
}

template <typename Enum, std::size_t N>
constexpr QStringView rawOf(const std::array<std::pair<Enum, QStringView>, N>& pairs, Enum value)
{
    for (const auto& [entry, raw] : pairs)
        if (entry == value)
            return raw;
    return {};
}

template <typename Enum, std::size_t N>
constexpr std::optional<Enum> fromRaw(const std::array<std::pair<Enum, QStringView>, N>& pairs, QStringView raw)
{
    for (const auto& [entry, name] : pairs)
        if (name == raw)
            return entry;
    return std::nullopt;
}

}  // namespace RawValueTable
