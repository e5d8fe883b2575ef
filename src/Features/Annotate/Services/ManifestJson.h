#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <expected>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// The JSON form of the session manifest: a value tree, its compact writer and its strict reader.
//
// Written text is compact, with the keys of every object sorted (by Unicode code point), every
// "/" escaped as "\/", doubles in their shortest form that reads back to the same value, 64-bit
// integers exact. Null is never written; optional fields are left out (setOptional below).

struct ManifestJsonError {
    enum class Code { invalidJson, missingKey, wrongType, invalidValue, unwritableValue };
    Code code = Code::invalidJson;
    QString message;

    QString description() const { return message; }
    QString domain() const { return QStringLiteral("ManifestJson"); }
};

class JsonValue;
using JsonArray = std::vector<JsonValue>;

// An object whose members are kept sorted by key; inserting an existing key replaces its value.
class JsonObject {
public:
    void insert(QString key, JsonValue value);
    // The member's value, or nullptr when the key is absent.
    const JsonValue* find(QStringView key) const;
    bool contains(QStringView key) const { return find(key) != nullptr; }
    bool remove(QStringView key);
    qsizetype size() const { return qsizetype(m_members.size()); }
    bool isEmpty() const { return m_members.empty(); }
    const std::vector<std::pair<QString, JsonValue>>& members() const { return m_members; }

    friend bool operator==(const JsonObject&, const JsonObject&);

private:
    std::vector<std::pair<QString, JsonValue>> m_members;
};

class JsonValue {
public:
    enum class Type { null, boolean, integer, number, string, array, object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : m_value(value) {}
    JsonValue(int value) : m_value(qint64(value)) {}
    JsonValue(qint64 value) : m_value(value) {}
    JsonValue(double value) : m_value(value) {}
    JsonValue(QString value) : m_value(std::move(value)) {}
    JsonValue(QStringView value) : m_value(value.toString()) {}
    JsonValue(const char*) = delete;  // would silently become a Boolean
    JsonValue(JsonArray value) : m_value(std::move(value)) {}
    JsonValue(JsonObject value) : m_value(std::move(value)) {}

    Type type() const { return Type(m_value.index()); }
    bool isNull() const { return type() == Type::null; }

    // Each is none when the value has another type. An integer reads as a double too; a double
    // reads as an integer only when it holds a whole number in the 64-bit range.
    std::optional<bool> toBool() const;
    std::optional<qint64> toInt64() const;
    std::optional<double> toDouble() const;
    const QString* string() const { return std::get_if<QString>(&m_value); }
    const JsonArray* array() const { return std::get_if<JsonArray>(&m_value); }
    const JsonObject* object() const { return std::get_if<JsonObject>(&m_value); }

    friend bool operator==(const JsonValue&, const JsonValue&) = default;

private:
    std::variant<std::nullptr_t, bool, qint64, double, QString, JsonArray, JsonObject> m_value;
};

// Compact UTF-8 text of `value`. Fails on a non-finite number and on a null anywhere.
std::expected<QByteArray, ManifestJsonError> writeJson(const JsonValue& value);
// Parses one JSON text (RFC 8259, UTF-8, nothing after the value). Nesting is limited to
// `maximumDepth` arrays and objects; duplicate keys keep the last value.
std::expected<JsonValue, ManifestJsonError> readJson(QByteArrayView text, int maximumDepth = 256);

// Text forms shared by the manifest's records.
// "YYYY-MM-DDTHH:MM:SSZ" in UTC, fractions of a second dropped; none outside the years 0–9999.
std::optional<QString> internetDateTimeText(const QDateTime& date);
// An RFC 3339 internet date-time ("Z" or a numeric offset, optional fraction); none otherwise.
std::optional<QDateTime> dateFromInternetDateTime(QStringView text);
// The 36-character 8-4-4-4-12 form in upper case.
QString canonicalUuidText(const QUuid& id);
// Exactly the 8-4-4-4-12 hexadecimal form, either case; none otherwise (no braces, no spaces).
std::optional<QUuid> uuidFromCanonicalText(QStringView text);

// How one C++ type is written and read. Records of the manifest add their own specialisations.
template <class T>
struct JsonCoder;

// Reads the members of one object. The first failure is kept (later reads give default values)
// and named with the key's path, e.g. "sourceSignature.fileSize".
class JsonFieldReader {
public:
    // Fails at once when `value` is not an object.
    explicit JsonFieldReader(const JsonValue& value, QString path = {});

    // A missing or null key fails.
    template <class T>
    T required(QStringView key)
    {
        const JsonValue* member = present(key);
        if (!member) {
            if (!m_error)
                fail(ManifestJsonError::Code::missingKey, key, QStringLiteral("is missing"));
            return T{};
        }
        return decode<T>(*member, key).value_or(T{});
    }

    // A missing or null key gives none; a present value of the wrong shape fails.
    template <class T>
    std::optional<T> optional(QStringView key)
    {
        const JsonValue* member = present(key);
        if (!member)
            return std::nullopt;
        return decode<T>(*member, key);
    }

    bool ok() const { return !m_error; }
    const std::optional<ManifestJsonError>& error() const { return m_error; }
    // The object read; empty when the value was no object.
    const JsonObject& object() const { return m_object; }

private:
    const JsonValue* present(QStringView key) const;
    QString pathOf(QStringView key) const;
    void fail(ManifestJsonError::Code code, QStringView key, const QString& what);

    template <class T>
    std::optional<T> decode(const JsonValue& member, QStringView key)
    {
        if (m_error)
            return std::nullopt;
        auto decoded = JsonCoder<T>::decode(member, pathOf(key));
        if (!decoded) {
            m_error = decoded.error();
            return std::nullopt;
        }
        return std::move(*decoded);
    }

    JsonObject m_object;
    QString m_path;
    std::optional<ManifestJsonError> m_error;
};

// An error about the value at `path` ("The value at “path” …").
ManifestJsonError jsonValueError(ManifestJsonError::Code code, const QString& path, const QString& what);

template <class T>
void setRequired(JsonObject& object, QString key, const T& value)
{
    object.insert(std::move(key), JsonCoder<T>::encode(value));
}

// Leaves the key out when there is no value.
template <class T>
void setOptional(JsonObject& object, QString key, const std::optional<T>& value)
{
    if (value)
        object.insert(std::move(key), JsonCoder<T>::encode(*value));
    else
        object.remove(key);
}

// Coders of the plain types. Each decode(value, path) names `path` in its error.

template <>
struct JsonCoder<bool> {
    static JsonValue encode(bool value) { return value; }
    static std::expected<bool, ManifestJsonError> decode(const JsonValue& value, const QString& path);
};

template <>
struct JsonCoder<qint64> {
    static JsonValue encode(qint64 value) { return value; }
    static std::expected<qint64, ManifestJsonError> decode(const JsonValue& value, const QString& path);
};

template <>
struct JsonCoder<int> {
    static JsonValue encode(int value) { return value; }
    static std::expected<int, ManifestJsonError> decode(const JsonValue& value, const QString& path);
};

template <>
struct JsonCoder<double> {
    static JsonValue encode(double value) { return value; }
    static std::expected<double, ManifestJsonError> decode(const JsonValue& value, const QString& path);
};

template <>
struct JsonCoder<QString> {
    static JsonValue encode(const QString& value) { return value; }
    static std::expected<QString, ManifestJsonError> decode(const JsonValue& value, const QString& path);
};

// Identifier: canonical upper-case text; read in either case.
template <>
struct JsonCoder<QUuid> {
    static JsonValue encode(const QUuid& value) { return canonicalUuidText(value); }
    static std::expected<QUuid, ManifestJsonError> decode(const JsonValue& value, const QString& path);
};

// Date: internet date-time text; a date outside the years 0–9999 is written as null, which
// fails the write.
template <>
struct JsonCoder<QDateTime> {
    static JsonValue encode(const QDateTime& value);
    static std::expected<QDateTime, ManifestJsonError> decode(const JsonValue& value, const QString& path);
};

// Point: [x, y].
template <>
struct JsonCoder<QPointF> {
    static JsonValue encode(const QPointF& value) { return JsonArray{value.x(), value.y()}; }
    static std::expected<QPointF, ManifestJsonError> decode(const JsonValue& value, const QString& path);
};

// Size: [width, height].
template <>
struct JsonCoder<QSizeF> {
    static JsonValue encode(const QSizeF& value) { return JsonArray{value.width(), value.height()}; }
    static std::expected<QSizeF, ManifestJsonError> decode(const JsonValue& value, const QString& path);
};

// Rectangle: [[x, y], [width, height]], as stored (no normalising of negative sizes).
template <>
struct JsonCoder<QRectF> {
    static JsonValue encode(const QRectF& value)
    {
        return JsonArray{JsonCoder<QPointF>::encode(value.topLeft()), JsonCoder<QSizeF>::encode(value.size())};
    }
    static std::expected<QRectF, ManifestJsonError> decode(const JsonValue& value, const QString& path);
};

template <class T>
struct JsonCoder<std::vector<T>> {
    static JsonValue encode(const std::vector<T>& values)
    {
        JsonArray array;
        array.reserve(values.size());
        for (const T& value : values)
            array.push_back(JsonCoder<T>::encode(value));
        return array;
    }
    static std::expected<std::vector<T>, ManifestJsonError> decode(const JsonValue& value, const QString& path)
    {
        const JsonArray* array = value.array();
        if (!array)
            return std::unexpected(jsonValueError(ManifestJsonError::Code::wrongType, path, QStringLiteral("is not an array")));
        std::vector<T> values;
        values.reserve(array->size());
        for (size_t i = 0; i < array->size(); ++i) {
            auto element = JsonCoder<T>::decode((*array)[i], path + u'[' + QString::number(i) + u']');
            if (!element)
                return std::unexpected(element.error());
            values.push_back(std::move(*element));
        }
        return values;
    }
};

// Map: an object with string keys.
template <class T>
struct JsonCoder<std::map<QString, T>> {
    static JsonValue encode(const std::map<QString, T>& values)
    {
        JsonObject object;
        for (const auto& [key, value] : values)
            object.insert(key, JsonCoder<T>::encode(value));
        return object;
    }
    static std::expected<std::map<QString, T>, ManifestJsonError> decode(const JsonValue& value, const QString& path)
    {
        const JsonObject* object = value.object();
        if (!object)
            return std::unexpected(jsonValueError(ManifestJsonError::Code::wrongType, path, QStringLiteral("is not an object")));
        std::map<QString, T> values;
        for (const auto& [key, member] : object->members()) {
            auto element = JsonCoder<T>::decode(member, path.isEmpty() ? key : path + u'.' + key);
            if (!element)
                return std::unexpected(element.error());
            values.emplace(key, std::move(*element));
        }
        return values;
    }
};

inline bool operator==(const JsonObject& a, const JsonObject& b) { return a.m_members == b.m_members; }
