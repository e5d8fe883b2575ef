#include "Services/Configuration/SimpleTOMLValue.h"

// Placeholder bodies; the reader and writer of the subset replace them.
SimpleTOMLValue SimpleTOMLValue::string(QString text) { return SimpleTOMLValue(Payload(std::move(text))); }
SimpleTOMLValue SimpleTOMLValue::boolean(bool flag) { return SimpleTOMLValue(Payload(flag)); }
SimpleTOMLValue SimpleTOMLValue::integer(std::int64_t number) { return SimpleTOMLValue(Payload(number)); }
SimpleTOMLValue SimpleTOMLValue::floating(double number) { return SimpleTOMLValue(Payload(number)); }
SimpleTOMLValue SimpleTOMLValue::array(SimpleTOMLArray items) { return SimpleTOMLValue(Payload(std::move(items))); }
SimpleTOMLValue SimpleTOMLValue::table(SimpleTOMLTable entries) { return SimpleTOMLValue(Payload(std::move(entries))); }
std::optional<QString> SimpleTOMLValue::stringValue() const { return std::nullopt; }
std::optional<bool> SimpleTOMLValue::boolValue() const { return std::nullopt; }
std::optional<std::int64_t> SimpleTOMLValue::intValue() const { return std::nullopt; }
std::optional<double> SimpleTOMLValue::doubleValue() const { return std::nullopt; }
std::optional<QStringList> SimpleTOMLValue::stringArrayValue() const { return std::nullopt; }
const SimpleTOMLArray* SimpleTOMLValue::arrayItems() const { return std::get_if<SimpleTOMLArray>(&m_payload); }
const SimpleTOMLTable* SimpleTOMLValue::tableEntries() const { return std::get_if<SimpleTOMLTable>(&m_payload); }
SimpleTOMLTable* SimpleTOMLValue::tableEntries() { return std::get_if<SimpleTOMLTable>(&m_payload); }
bool operator==(const SimpleTOMLValue&, const SimpleTOMLValue&) { return false; }
QString SimpleTOMLError::errorDescription() const { return text; }
std::optional<SimpleTOMLValue> SimpleTOMLDocument::value(const QStringList&) const { return std::nullopt; }
std::optional<SimpleTOMLError> SimpleTOMLDocument::set(SimpleTOMLValue, const QStringList&) { return std::nullopt; }
std::optional<SimpleTOMLError> SimpleTOMLDocument::ensureTable(const QStringList&) { return std::nullopt; }
