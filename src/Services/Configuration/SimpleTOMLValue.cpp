#include "Services/Configuration/SimpleTOMLValue.h"

#include <cmath>

using namespace Qt::StringLiterals;

SimpleTOMLValue SimpleTOMLValue::string(QString text) { return SimpleTOMLValue(Payload(std::move(text))); }
SimpleTOMLValue SimpleTOMLValue::boolean(bool flag) { return SimpleTOMLValue(Payload(flag)); }
SimpleTOMLValue SimpleTOMLValue::integer(std::int64_t number) { return SimpleTOMLValue(Payload(number)); }
SimpleTOMLValue SimpleTOMLValue::floating(double number) { return SimpleTOMLValue(Payload(number)); }
SimpleTOMLValue SimpleTOMLValue::array(SimpleTOMLArray items) { return SimpleTOMLValue(Payload(std::move(items))); }
SimpleTOMLValue SimpleTOMLValue::table(SimpleTOMLTable entries) { return SimpleTOMLValue(Payload(std::move(entries))); }

std::optional<QString> SimpleTOMLValue::stringValue() const
{
    if (const auto* text = std::get_if<QString>(&m_payload))
        return *text;
    return std::nullopt;
}

std::optional<bool> SimpleTOMLValue::boolValue() const
{
    if (const auto* flag = std::get_if<bool>(&m_payload))
        return *flag;
    return std::nullopt;
}

std::optional<std::int64_t> SimpleTOMLValue::intValue() const
{
    if (const auto* number = std::get_if<std::int64_t>(&m_payload))
        return *number;
    if (const auto* number = std::get_if<double>(&m_payload)) {
        // -2^63 is exactly representable; 2^63 is the first double above the range.
        constexpr double lowest = -9223372036854775808.0;
        constexpr double beyondHighest = 9223372036854775808.0;
        if (!std::isfinite(*number) || std::trunc(*number) != *number)
            return std::nullopt;
        if (*number < lowest || *number >= beyondHighest)
            return std::nullopt;
        return static_cast<std::int64_t>(*number);
    }
    return std::nullopt;
}

std::optional<double> SimpleTOMLValue::doubleValue() const
{
    if (const auto* number = std::get_if<double>(&m_payload))
        return *number;
    if (const auto* number = std::get_if<std::int64_t>(&m_payload))
        return static_cast<double>(*number);
    return std::nullopt;
}

std::optional<QStringList> SimpleTOMLValue::stringArrayValue() const
{
    const auto* items = std::get_if<SimpleTOMLArray>(&m_payload);
    if (!items)
        return std::nullopt;
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items->size()));
    for (const SimpleTOMLValue& item : *items) {
        const auto* text = std::get_if<QString>(&item.m_payload);
        if (!text)
            return std::nullopt;
        texts.append(*text);
    }
    return texts;
}

const SimpleTOMLArray* SimpleTOMLValue::arrayItems() const { return std::get_if<SimpleTOMLArray>(&m_payload); }
const SimpleTOMLTable* SimpleTOMLValue::tableEntries() const { return std::get_if<SimpleTOMLTable>(&m_payload); }
SimpleTOMLTable* SimpleTOMLValue::tableEntries() { return std::get_if<SimpleTOMLTable>(&m_payload); }

bool operator==(const SimpleTOMLValue& a, const SimpleTOMLValue& b)
{
    // variant's == compares the index first, then the payloads with their own ==, which for
    // doubles is IEEE equality and for vectors and maps goes item by item.
    return a.m_payload == b.m_payload;
}

QString SimpleTOMLError::errorDescription() const
{
    switch (kind) {
    case Kind::invalidLine:
        return u"Invalid TOML at line %1: %2"_s.arg(line).arg(text);
    case Kind::invalidKey:
        return u"Invalid TOML key: "_s + text;
    case Kind::invalidValue:
        return u"Invalid TOML value at line %1: %2"_s.arg(line).arg(text);
    }
    return text;
}

std::optional<SimpleTOMLValue> SimpleTOMLDocument::value(const QStringList& path) const
{
    if (path.isEmpty())
        return SimpleTOMLValue::table(root);
    const SimpleTOMLTable* table = &root;
    for (qsizetype index = 0; index < path.size(); ++index) {
        const auto found = table->find(path[index]);
        if (found == table->end())
            return std::nullopt;
        if (index == path.size() - 1)
            return found->second;
        table = found->second.tableEntries();
        if (!table)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<SimpleTOMLError> SimpleTOMLDocument::set(SimpleTOMLValue value, const QStringList& path)
{
    if (path.isEmpty())
        return SimpleTOMLError::invalidKey(u"Empty TOML key"_s);
    // Walks down in place: a key on the way that holds no table gets a new empty one.
    SimpleTOMLTable* table = &root;
    for (qsizetype index = 0; index + 1 < path.size(); ++index) {
        SimpleTOMLValue& slot = (*table)[path[index]];
        if (!slot.tableEntries())
            slot = SimpleTOMLValue::table({});
        table = slot.tableEntries();
    }
    (*table)[path.last()] = std::move(value);
    return std::nullopt;
}

std::optional<SimpleTOMLError> SimpleTOMLDocument::ensureTable(const QStringList& path)
{
    // Checks first, so a failing header leaves the document as it was.
    const SimpleTOMLTable* probe = &root;
    for (qsizetype index = 0; index < path.size(); ++index) {
        const auto found = probe->find(path[index]);
        if (found == probe->end())
            break;
        probe = found->second.tableEntries();
        if (!probe)
            return SimpleTOMLError::invalidKey(path.mid(index).join(u'.'));
    }
    SimpleTOMLTable* table = &root;
    for (const QString& key : path) {
        SimpleTOMLValue& slot = (*table)[key];
        table = slot.tableEntries();
    }
    return std::nullopt;
}
