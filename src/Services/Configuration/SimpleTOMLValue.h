#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

class SimpleTOMLValue;
using SimpleTOMLTable = std::map<QString, SimpleTOMLValue>;
using SimpleTOMLArray = std::vector<SimpleTOMLValue>;

// One value of the configuration file's TOML subset.
class SimpleTOMLValue {
public:
    enum class Kind { string, boolean, integer, floating, array, table };

    SimpleTOMLValue() : m_payload(SimpleTOMLTable{}) {}
    static SimpleTOMLValue string(QString text);
    static SimpleTOMLValue boolean(bool flag);
    static SimpleTOMLValue integer(std::int64_t number);
    static SimpleTOMLValue floating(double number);
    static SimpleTOMLValue array(SimpleTOMLArray items);
    static SimpleTOMLValue table(SimpleTOMLTable entries);

    Kind kind() const { return static_cast<Kind>(m_payload.index()); }

    std::optional<QString> stringValue() const;
    std::optional<bool> boolValue() const;
    // An integer, or a whole double inside the signed 64-bit range.
    std::optional<std::int64_t> intValue() const;
    // A double, or an integer converted.
    std::optional<double> doubleValue() const;
    // An array made only of strings (an empty array gives an empty list).
    std::optional<QStringList> stringArrayValue() const;
    const SimpleTOMLArray* arrayItems() const;
    const SimpleTOMLTable* tableEntries() const;
    SimpleTOMLTable* tableEntries();

    // Same kind and equal payloads; doubles compare by IEEE rules (NaN unequal to itself).
    friend bool operator==(const SimpleTOMLValue& a, const SimpleTOMLValue& b);

private:
    using Payload = std::variant<QString, bool, std::int64_t, double, SimpleTOMLArray, SimpleTOMLTable>;
    explicit SimpleTOMLValue(Payload payload) : m_payload(std::move(payload)) {}
    Payload m_payload;
};

// A parse or storage failure, with the line it names.
struct SimpleTOMLError {
    enum class Kind { invalidLine, invalidKey, invalidValue };

    Kind kind = Kind::invalidLine;
    int line = 0;        // invalidLine, invalidValue; counted from 1
    QString text;        // the raw line, the key text or the value text

    static SimpleTOMLError invalidLine(int line, QString text) { return {Kind::invalidLine, line, std::move(text)}; }
    static SimpleTOMLError invalidKey(QString key) { return {Kind::invalidKey, 0, std::move(key)}; }
    static SimpleTOMLError invalidValue(int line, QString text) { return {Kind::invalidValue, line, std::move(text)}; }

    // "Invalid TOML at line 3: [x", "Invalid TOML key: a. .b", "Invalid TOML value at line 2: 'x'"
    QString errorDescription() const;
    bool operator==(const SimpleTOMLError&) const = default;
};

// A parsed configuration text: the top-level table.
struct SimpleTOMLDocument {
    SimpleTOMLTable root;

    // The value at a key path; the empty path gives the root as a table.
    std::optional<SimpleTOMLValue> value(const QStringList& path) const;
    // Stores a value, replacing what was there; keys on the way that hold no table become tables.
    // An empty path fails with invalidKey "Empty TOML key".
    std::optional<SimpleTOMLError> set(SimpleTOMLValue value, const QStringList& path);
    // Makes sure a table exists at the path; a key on the way that holds a value fails with
    // invalidKey, naming the path from that key on.
    std::optional<SimpleTOMLError> ensureTable(const QStringList& path);
};
