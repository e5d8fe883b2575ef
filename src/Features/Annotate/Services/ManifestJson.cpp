#include "Features/Annotate/Services/ManifestJson.h"

#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// UTF-16 units ranked so that comparing them orders strings by code point: surrogates (the
// characters above U+FFFF) go after U+E000–U+FFFF.
char32_t codePointRank(char16_t unit)
{
    if (unit >= 0xD800 && unit <= 0xDFFF)
        return char32_t(unit) + 0x2000;
    if (unit >= 0xE000)
        return char32_t(unit) - 0x800;
    return unit;
}

bool codePointLess(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return codePointRank(a[i].unicode()) < codePointRank(b[i].unicode());
    }
    return a.size() < b.size();
}

ManifestJsonError writeError(const QString& what)
{
    return {ManifestJsonError::Code::unwritableValue, u"The manifest could not be written: %1."_s.arg(what)};
}

class Writer {
public:
    std::optional<ManifestJsonError> write(const JsonValue& value)
    {
        switch (value.type()) {
        case JsonValue::Type::null:
            return writeError(u"a value is missing"_s);
        case JsonValue::Type::boolean:
            m_out += *value.toBool() ? "true" : "false";
            return std::nullopt;
        case JsonValue::Type::integer: {
            char buffer[24];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, *value.toInt64()).ptr;
            m_out.append(buffer, end - buffer);
            return std::nullopt;
        }
        case JsonValue::Type::number:
            return writeDouble(*value.toDouble());
        case JsonValue::Type::string:
            writeString(*value.string());
            return std::nullopt;
        case JsonValue::Type::array: {
            m_out += '[';
            bool first = true;
            for (const JsonValue& element : *value.array()) {
                if (!std::exchange(first, false))
                    m_out += ',';
                if (auto error = write(element))
                    return error;
            }
            m_out += ']';
            return std::nullopt;
        }
        case JsonValue::Type::object: {
            m_out += '{';
            bool first = true;
            for (const auto& [key, member] : value.object()->members()) {
                if (!std::exchange(first, false))
                    m_out += ',';
                writeString(key);
                m_out += ':';
                if (auto error = write(member))
                    return error;
            }
            m_out += '}';
            return std::nullopt;
        }
        }
        return std::nullopt;
    }

    QByteArray take() { return std::move(m_out); }

private:
    std::optional<ManifestJsonError> writeDouble(double value)
    {
        if (!std::isfinite(value))
            return writeError(u"the number %1 is not finite"_s.arg(value));
        // Shortest text that reads back to the same double ("0.1", "1e-07", "1e+21", "-0").
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        m_out.append(buffer, end - buffer);
        return std::nullopt;
    }

    void writeString(const QString& text)
    {
        static constexpr char hex[] = "0123456789abcdef";
        m_out += '"';
        for (const char c : text.toUtf8()) {
            const auto byte = static_cast<unsigned char>(c);
            switch (c) {
            case '"': m_out += "\\\""; break;
            case '\\': m_out += "\\\\"; break;
            case '/': m_out += "\\/"; break;
            case '\b': m_out += "\\b"; break;
            case '\f': m_out += "\\f"; break;
            case '\n': m_out += "\\n"; break;
            case '\r': m_out += "\\r"; break;
            case '\t': m_out += "\\t"; break;
            default:
                if (byte < 0x20) {
                    m_out += "\\u00";
                    m_out += hex[byte >> 4];
                    m_out += hex[byte & 0xF];
                } else {
                    m_out += c;
                }
            }
        }
        m_out += '"';
    }

    QByteArray m_out;
};

class Reader {
public:
    Reader(QByteArrayView text, int maximumDepth) : m_text(text), m_maximumDepth(maximumDepth) {}

    std::expected<JsonValue, ManifestJsonError> document()
    {
        skipWhitespace();
        JsonValue value = parseValue(0);
        if (!m_error) {
            skipWhitespace();
            if (m_at != m_text.size())
                fail(u"unexpected text after the value"_s);
        }
        if (m_error)
            return std::unexpected(*m_error);
        return value;
    }

private:
    void fail(const QString& what)
    {
        if (!m_error)
            m_error = ManifestJsonError{ManifestJsonError::Code::invalidJson,
                                        u"The manifest is not valid JSON: %1 at byte %2."_s.arg(what).arg(m_at)};
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }

    void skipWhitespace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_at;
    }

    bool consumeLiteral(QByteArrayView literal)
    {
        if (m_text.sliced(m_at).startsWith(literal)) {
            m_at += literal.size();
            return true;
        }
        fail(u"unknown literal"_s);
        return false;
    }

    JsonValue parseValue(int depth)
    {
        if (atEnd()) {
            fail(u"unexpected end"_s);
            return {};
        }
        switch (peek()) {
        case '{': return parseObject(depth + 1);
        case '[': return parseArray(depth + 1);
        case '"': return parseString();
        case 't': return consumeLiteral("true") ? JsonValue(true) : JsonValue();
        case 'f': return consumeLiteral("false") ? JsonValue(false) : JsonValue();
        case 'n': consumeLiteral("null"); return {};
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                return parseNumber();
            fail(u"unexpected character"_s);
            return {};
        }
    }

    JsonValue parseObject(int depth)
    {
        if (depth > m_maximumDepth) {
            fail(u"nesting too deep"_s);
            return {};
        }
        ++m_at;
        JsonObject object;
        skipWhitespace();
        if (peek() == '}') {
            ++m_at;
            return object;
        }
        while (!m_error) {
            skipWhitespace();
            if (peek() != '"') {
                fail(u"expected a key"_s);
                break;
            }
            JsonValue key = parseString();
            skipWhitespace();
            if (peek() != ':') {
                fail(u"expected \u201c:\u201d"_s);
                break;
            }
            ++m_at;
            skipWhitespace();
            JsonValue member = parseValue(depth);
            if (m_error)
                break;
            object.insert(*key.string(), std::move(member));
            skipWhitespace();
            if (peek() == ',') {
                ++m_at;
                continue;
            }
            if (peek() == '}') {
                ++m_at;
                return object;
            }
            fail(u"expected \u201c,\u201d or \u201c}\u201d"_s);
        }
        return {};
    }

    JsonValue parseArray(int depth)
    {
        if (depth > m_maximumDepth) {
            fail(u"nesting too deep"_s);
            return {};
        }
        ++m_at;
        JsonArray array;
        skipWhitespace();
        if (peek() == ']') {
            ++m_at;
            return array;
        }
        while (!m_error) {
            skipWhitespace();
            array.push_back(parseValue(depth));
            if (m_error)
                break;
            skipWhitespace();
            if (peek() == ',') {
                ++m_at;
                continue;
            }
            if (peek() == ']') {
                ++m_at;
                return array;
            }
            fail(u"expected \u201c,\u201d or \u201c]\u201d"_s);
        }
        return {};
    }

    std::optional<char16_t> hexQuad()
    {
        if (m_at + 4 > m_text.size()) {
            fail(u"short \\u escape"_s);
            return std::nullopt;
        }
        char16_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_at++];
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0) {
                fail(u"bad \\u escape"_s);
                return std::nullopt;
            }
            unit = char16_t(unit * 16 + digit);
        }
        return unit;
    }

    JsonValue parseString()
    {
        ++m_at;
        const qsizetype start = m_at;
        QByteArray bytes;
        while (true) {
            if (atEnd()) {
                fail(u"unterminated string"_s);
                return {};
            }
            const char c = m_text[m_at];
            if (c == '"') {
                ++m_at;
                break;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                fail(u"control character in a string"_s);
                return {};
            }
            if (c != '\\') {
                bytes += c;
                ++m_at;
                continue;
            }
            ++m_at;
            const char escape = peek();
            ++m_at;
            switch (escape) {
            case '"': bytes += '"'; break;
            case '\\': bytes += '\\'; break;
            case '/': bytes += '/'; break;
            case 'b': bytes += '\b'; break;
            case 'f': bytes += '\f'; break;
            case 'n': bytes += '\n'; break;
            case 'r': bytes += '\r'; break;
            case 't': bytes += '\t'; break;
            case 'u': {
                const auto high = hexQuad();
                if (!high)
                    return {};
                char32_t codePoint = *high;
                if (QChar::isLowSurrogate(*high)) {
                    fail(u"unpaired surrogate"_s);
                    return {};
                }
                if (QChar::isHighSurrogate(*high)) {
                    if (!m_text.sliced(m_at).startsWith("\\u")) {
                        fail(u"unpaired surrogate"_s);
                        return {};
                    }
                    m_at += 2;
                    const auto low = hexQuad();
                    if (!low)
                        return {};
                    if (!QChar::isLowSurrogate(*low)) {
                        fail(u"unpaired surrogate"_s);
                        return {};
                    }
                    codePoint = QChar::surrogateToUcs4(*high, *low);
                }
                bytes += QString::fromUcs4(&codePoint, 1).toUtf8();
                break;
            }
            default:
                --m_at;
                fail(u"unknown escape"_s);
                return {};
            }
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        if (decoder.hasError()) {
            m_at = start;
            fail(u"invalid UTF-8 in a string"_s);
            return {};
        }
        return text;
    }

    JsonValue parseNumber()
    {
        const qsizetype start = m_at;
        auto digits = [&] {
            const qsizetype from = m_at;
            while (!atEnd() && peek() >= '0' && peek() <= '9')
                ++m_at;
            return m_at - from;
        };
        if (peek() == '-')
            ++m_at;
        if (peek() == '0') {
            ++m_at;
        } else if (digits() == 0) {
            fail(u"bad number"_s);
            return {};
        }
        bool isInteger = true;
        if (peek() == '.') {
            ++m_at;
            isInteger = false;
            if (digits() == 0) {
                fail(u"bad number"_s);
                return {};
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            isInteger = false;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            if (digits() == 0) {
                fail(u"bad number"_s);
                return {};
            }
        }
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_at;
        // "-0" keeps its sign as a double.
        if (isInteger && !(last - first == 2 && first[0] == '-')) {
            qint64 integer = 0;
            const auto [end, error] = std::from_chars(first, last, integer);
            if (error == std::errc() && end == last)
                return integer;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(first, last, number);
        if (error != std::errc() || end != last) {
            m_at = start;
            fail(u"number out of range"_s);
            return {};
        }
        return number;
    }

    QByteArrayView m_text;
    int m_maximumDepth;
    qsizetype m_at = 0;
    std::optional<ManifestJsonError> m_error;
};

// Reads a fixed count of decimal digits at `at`; none when any is not a digit.
std::optional<int> fixedDigits(QStringView text, qsizetype at, int count)
{
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text[at + i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

ManifestJsonError wrongType(const QString& path, const QString& what)
{
    return jsonValueError(ManifestJsonError::Code::wrongType, path, what);
}

std::expected<double, ManifestJsonError> numberAt(const JsonValue& value, const QString& path)
{
    if (const auto number = value.toDouble())
        return *number;
    return std::unexpected(wrongType(path, u"is not a number"_s));
}

std::expected<std::pair<double, double>, ManifestJsonError> numberPair(const JsonValue& value, const QString& path)
{
    const JsonArray* array = value.array();
    if (!array || array->size() != 2)
        return std::unexpected(wrongType(path, u"is not an array of two numbers"_s));
    const auto first = (*array)[0].toDouble();
    const auto second = (*array)[1].toDouble();
    if (!first || !second)
        return std::unexpected(wrongType(path, u"is not an array of two numbers"_s));
    return std::pair{*first, *second};
}

} // namespace

const JsonValue* JsonObject::find(QStringView key) const
{
    for (const auto& [name, value] : m_members)
        if (name == key)
            return &value;
    return nullptr;
}

void JsonObject::insert(QString key, JsonValue value)
{
    auto at = m_members.begin();
    for (; at != m_members.end(); ++at) {
        if (at->first == key) {
            at->second = std::move(value);
            return;
        }
        if (codePointLess(key, at->first))
            break;
    }
    m_members.emplace(at, std::move(key), std::move(value));
}

bool JsonObject::remove(QStringView key)
{
    for (auto at = m_members.begin(); at != m_members.end(); ++at) {
        if (at->first == key) {
            m_members.erase(at);
            return true;
        }
    }
    return false;
}

std::optional<bool> JsonValue::toBool() const
{
    if (const bool* value = std::get_if<bool>(&m_value))
        return *value;
    return std::nullopt;
}

std::optional<qint64> JsonValue::toInt64() const
{
    if (const qint64* value = std::get_if<qint64>(&m_value))
        return *value;
    if (const double* value = std::get_if<double>(&m_value)) {
        // 2^63 is the first double past the range.
        if (std::trunc(*value) == *value && *value >= -9223372036854775808.0 && *value < 9223372036854775808.0)
            return qint64(*value);
    }
    return std::nullopt;
}

std::optional<double> JsonValue::toDouble() const
{
    if (const double* value = std::get_if<double>(&m_value))
        return *value;
    if (const qint64* value = std::get_if<qint64>(&m_value))
        return double(*value);
    return std::nullopt;
}

std::expected<QByteArray, ManifestJsonError> writeJson(const JsonValue& value)
{
    Writer writer;
    if (auto error = writer.write(value))
        return std::unexpected(*error);
    return writer.take();
}

std::expected<JsonValue, ManifestJsonError> readJson(QByteArrayView text, int maximumDepth)
{
    return Reader(text, maximumDepth).document();
}

std::optional<QString> internetDateTimeText(const QDateTime& date)
{
    if (!date.isValid())
        return std::nullopt;
    const QDateTime utc = date.toUTC();
    const QDate day = utc.date();
    if (day.year() < 0 || day.year() > 9999)
        return std::nullopt;
    const QTime time = utc.time();
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02dZ", day.year(), day.month(), day.day(), time.hour(),
                             time.minute(), time.second());
}

std::optional<QDateTime> dateFromInternetDateTime(QStringView text)
{
    // full-date "T" partial-time time-offset (RFC 3339 section 5.6); "t" and "z" as the RFC allows.
    const auto year = fixedDigits(text, 0, 4);
    const auto month = fixedDigits(text, 5, 2);
    const auto day = fixedDigits(text, 8, 2);
    const auto hour = fixedDigits(text, 11, 2);
    const auto minute = fixedDigits(text, 14, 2);
    const auto second = fixedDigits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || text[4] != u'-' || text[7] != u'-'
        || (text[10] != u'T' && text[10] != u't') || text[13] != u':' || text[16] != u':')
        return std::nullopt;
    qsizetype at = 19;
    int milliseconds = 0;
    if (at < text.size() && text[at] == u'.') {
        ++at;
        const qsizetype from = at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
            if (at - from < 3)
                milliseconds = milliseconds * 10 + (text[at].unicode() - u'0');
            ++at;
        }
        if (at == from)
            return std::nullopt;
        for (qsizetype n = at - from; n < 3; ++n)
            milliseconds *= 10;
    }
    int offsetSeconds = 0;
    if (at < text.size() && (text[at] == u'Z' || text[at] == u'z')) {
        ++at;
    } else if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        const auto offsetHours = fixedDigits(text, at + 1, 2);
        const auto offsetMinutes = fixedDigits(text, at + 4, 2);
        if (!offsetHours || !offsetMinutes || text[at + 3] != u':' || *offsetHours > 23 || *offsetMinutes > 59)
            return std::nullopt;
        offsetSeconds = (*offsetHours * 3600 + *offsetMinutes * 60) * (text[at] == u'-' ? -1 : 1);
        at += 6;
    } else {
        return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;
    const QDate date(*year, *month, *day);
    // A leap second (":60") has no QDateTime and is refused.
    const QTime time(*hour, *minute, *second, milliseconds);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

QString canonicalUuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> uuidFromCanonicalText(QStringView text)
{
    if (text.size() != 36)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        const bool isHex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (hyphenPlace ? c != u'-' : !isHex)
            return std::nullopt;
    }
    return QUuid::fromString(text);
}

ManifestJsonError jsonValueError(ManifestJsonError::Code code, const QString& path, const QString& what)
{
    return {code, u"The manifest value \u201c%1\u201d %2."_s.arg(path, what)};
}

JsonFieldReader::JsonFieldReader(const JsonValue& value, QString path) : m_path(std::move(path))
{
    if (const JsonObject* object = value.object())
        m_object = *object;
    else
        m_error = jsonValueError(ManifestJsonError::Code::wrongType, m_path.isEmpty() ? u"(top level)"_s : m_path,
                                 u"is not an object"_s);
}

const JsonValue* JsonFieldReader::present(QStringView key) const
{
    const JsonValue* member = m_object.find(key);
    return member && !member->isNull() ? member : nullptr;
}

QString JsonFieldReader::pathOf(QStringView key) const
{
    return m_path.isEmpty() ? key.toString() : m_path + u'.' + key.toString();
}

void JsonFieldReader::fail(ManifestJsonError::Code code, QStringView key, const QString& what)
{
    m_error = jsonValueError(code, pathOf(key), what);
}

std::expected<bool, ManifestJsonError> JsonCoder<bool>::decode(const JsonValue& value, const QString& path)
{
    if (const auto flag = value.toBool())
        return *flag;
    return std::unexpected(wrongType(path, u"is not a Boolean"_s));
}

std::expected<qint64, ManifestJsonError> JsonCoder<qint64>::decode(const JsonValue& value, const QString& path)
{
    if (const auto integer = value.toInt64())
        return *integer;
    return std::unexpected(wrongType(path, u"is not a 64-bit integer"_s));
}

std::expected<int, ManifestJsonError> JsonCoder<int>::decode(const JsonValue& value, const QString& path)
{
    const auto integer = value.toInt64();
    if (integer && *integer >= std::numeric_limits<int>::min() && *integer <= std::numeric_limits<int>::max())
        return int(*integer);
    return std::unexpected(wrongType(path, u"is not an integer"_s));
}

std::expected<double, ManifestJsonError> JsonCoder<double>::decode(const JsonValue& value, const QString& path)
{
    return numberAt(value, path);
}

std::expected<QString, ManifestJsonError> JsonCoder<QString>::decode(const JsonValue& value, const QString& path)
{
    if (const QString* text = value.string())
        return *text;
    return std::unexpected(wrongType(path, u"is not a string"_s));
}

std::expected<QUuid, ManifestJsonError> JsonCoder<QUuid>::decode(const JsonValue& value, const QString& path)
{
    const QString* text = value.string();
    if (!text)
        return std::unexpected(wrongType(path, u"is not a string"_s));
    if (const auto id = uuidFromCanonicalText(*text))
        return *id;
    return std::unexpected(jsonValueError(ManifestJsonError::Code::invalidValue, path, u"is not an identifier"_s));
}

JsonValue JsonCoder<QDateTime>::encode(const QDateTime& value)
{
    if (const auto text = internetDateTimeText(value))
        return *text;
    return {};
}

std::expected<QDateTime, ManifestJsonError> JsonCoder<QDateTime>::decode(const JsonValue& value, const QString& path)
{
    const QString* text = value.string();
    if (!text)
        return std::unexpected(wrongType(path, u"is not a string"_s));
    if (const auto date = dateFromInternetDateTime(*text))
        return *date;
    return std::unexpected(jsonValueError(ManifestJsonError::Code::invalidValue, path,
                                          u"is not an internet date-time"_s));
}

std::expected<QPointF, ManifestJsonError> JsonCoder<QPointF>::decode(const JsonValue& value, const QString& path)
{
    const auto pair = numberPair(value, path);
    if (!pair)
        return std::unexpected(pair.error());
    return QPointF(pair->first, pair->second);
}

std::expected<QSizeF, ManifestJsonError> JsonCoder<QSizeF>::decode(const JsonValue& value, const QString& path)
{
    const auto pair = numberPair(value, path);
    if (!pair)
        return std::unexpected(pair.error());
    return QSizeF(pair->first, pair->second);
}

std::expected<QRectF, ManifestJsonError> JsonCoder<QRectF>::decode(const JsonValue& value, const QString& path)
{
    const JsonArray* array = value.array();
    if (!array || array->size() != 2)
        return std::unexpected(wrongType(path, u"is not a rectangle [[x, y], [width, height]]"_s));
    const auto origin = JsonCoder<QPointF>::decode((*array)[0], path + u"[0]"_s);
    if (!origin)
        return std::unexpected(origin.error());
    const auto size = JsonCoder<QSizeF>::decode((*array)[1], path + u"[1]"_s);
    if (!size)
        return std::unexpected(size.error());
    return QRectF(*origin, *size);
}
