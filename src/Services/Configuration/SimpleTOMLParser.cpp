#include "Services/Configuration/SimpleTOMLParser.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Nesting limits: a table path (header and dotted key together) and arrays inside arrays. They
// keep the recursive value tree, and the parse of nested arrays, far from the stack's end.
constexpr qsizetype maximumKeyDepth = 64;
constexpr int maximumArrayDepth = 64;

bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

// Cuts at every line break; a carriage return with a line feed after it is one break.
QList<QStringView> splitLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    qsizetype index = 0;
    while (index < text.size()) {
        const char16_t c = text[index].unicode();
        if (!isLineBreak(c)) {
            ++index;
            continue;
        }
        lines.append(text.sliced(start, index - start));
        index += (c == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n') ? 2 : 1;
        start = index;
    }
    lines.append(text.sliced(start));
    return lines;
}

// The string scan shared by the comment, assignment and array steps: a double quote that is not
// escaped turns the in-string flag; inside a string a backslash takes the next character as is.
struct StringScan {
    bool inString = false;
    bool escaped = false;

    // Whether the character at this point stands outside any string (and is not a quote).
    bool outside(QChar c)
    {
        if (escaped) {
            escaped = false;
            return false;
        }
        if (inString && c == u'\\') {
            escaped = true;
            return false;
        }
        if (c == u'"') {
            inString = !inString;
            return false;
        }
        return !inString;
    }
};

QStringView stripComment(QStringView line)
{
    StringScan scan;
    for (qsizetype index = 0; index < line.size(); ++index) {
        if (scan.outside(line[index]) && line[index] == u'#')
            return line.first(index);
    }
    return line;
}

std::optional<std::pair<QStringView, QStringView>> splitAssignment(QStringView line)
{
    StringScan scan;
    for (qsizetype index = 0; index < line.size(); ++index) {
        if (scan.outside(line[index]) && line[index] == u'=')
            return std::pair{line.first(index).trimmed(), line.sliced(index + 1)};
    }
    return std::nullopt;
}

bool isQuoted(QStringView text)
{
    return text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"');
}

std::expected<QStringList, SimpleTOMLError> parseKeyPath(QStringView keyText)
{
    QStringList path;
    for (QStringView piece : keyText.split(u'.', Qt::SkipEmptyParts)) {
        piece = piece.trimmed();
        if (piece.isEmpty())
            return std::unexpected(SimpleTOMLError::invalidKey(keyText.toString()));
        if (isQuoted(piece))
            piece = piece.sliced(1, piece.size() - 2);
        path.append(piece.toString());
        if (path.size() > maximumKeyDepth)
            return std::unexpected(SimpleTOMLError::invalidKey(keyText.toString()));
    }
    if (path.isEmpty())
        return std::unexpected(SimpleTOMLError::invalidKey(keyText.toString()));
    return path;
}

QString unescape(QStringView text)
{
    QString result;
    result.reserve(text.size());
    qsizetype index = 0;
    while (index < text.size()) {
        // The run up to the next backslash goes over as it is.
        const qsizetype backslash = text.indexOf(u'\\', index);
        if (backslash < 0 || backslash + 1 == text.size()) {
            result.append(text.sliced(index));
            break;
        }
        result.append(text.sliced(index, backslash - index));
        const QChar next = text[backslash + 1];
        if (next == u'"')
            result.append(u'"');
        else if (next == u'\\')
            result.append(u'\\');
        else if (next == u'n')
            result.append(u'\n');
        else if (next == u't')
            result.append(u'\t');
        else {
            result.append(u'\\');
            result.append(next);
        }
        index = backslash + 2;
    }
    return result;
}

QList<QStringView> splitArray(QStringView text)
{
    QList<QStringView> items;
    StringScan scan;
    int depth = 0;
    qsizetype start = 0;
    const auto finish = [&](qsizetype end) {
        const QStringView item = text.sliced(start, end - start).trimmed();
        if (!item.isEmpty())
            items.append(item);
    };
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar c = text[index];
        if (!scan.outside(c))
            continue;
        if (c == u'[')
            ++depth;
        else if (c == u']')
            --depth;
        else if (c == u',' && depth == 0) {
            finish(index);
            start = index + 1;
        }
    }
    finish(text.size());
    return items;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// [+-]?[0-9]+ inside the signed 64-bit range.
std::optional<std::int64_t> parseInteger(std::string_view text)
{
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (digits.empty() || !std::ranges::all_of(digits, isDigit))
        return std::nullopt;
    // from_chars takes a minus sign but no plus sign.
    const std::string_view number = text.front() == '+' ? digits : text;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

// Mantissa digits with an optional point (digits on at least one side), then an optional exponent
// introduced by one of `exponentLetters` with decimal digits.
bool isFloatForm(std::string_view text, bool (*isMantissaDigit)(char), std::string_view exponentLetters)
{
    qsizetype index = 0;
    const auto size = static_cast<qsizetype>(text.size());
    qsizetype mantissaDigits = 0;
    while (index < size && isMantissaDigit(text[index]))
        ++index, ++mantissaDigits;
    if (index < size && text[index] == '.') {
        ++index;
        while (index < size && isMantissaDigit(text[index]))
            ++index, ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return false;
    if (index < size && exponentLetters.find(text[index]) != std::string_view::npos) {
        ++index;
        if (index < size && (text[index] == '+' || text[index] == '-'))
            ++index;
        qsizetype exponentDigits = 0;
        while (index < size && isDigit(text[index]))
            ++index, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    return index == size;
}

bool isDecimalFloat(std::string_view text)
{
    return isFloatForm(text, isDigit, "eE");
}

// No "0x" here.
bool isHexFloat(std::string_view text)
{
    return isFloatForm(text, isHexDigit, "pP");
}

bool equalsIgnoringCase(std::string_view text, std::string_view word)
{
    return text.size() == word.size()
        && std::ranges::equal(text, word, [](char a, char b) { return (a | 0x20) == b; });
}

// Decimal and hexadecimal floating-point forms and the words inf, infinity and nan; a number
// beyond the double range is refused rather than read as an infinity or zero.
std::optional<double> parseDouble(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const double sign = negative ? -1.0 : 1.0;
    if (equalsIgnoringCase(text, "inf") || equalsIgnoringCase(text, "infinity"))
        return sign * std::numeric_limits<double>::infinity();
    if (equalsIgnoringCase(text, "nan"))
        return std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
    std::chars_format format = std::chars_format::general;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        if (!isHexFloat(text))
            return std::nullopt;
        format = std::chars_format::hex;
    } else if (!isDecimalFloat(text)) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return sign * value;
}

std::expected<SimpleTOMLValue, SimpleTOMLError> parseValue(QStringView text, int line, int arrayDepth)
{
    if (isQuoted(text))
        return SimpleTOMLValue::string(unescape(text.sliced(1, text.size() - 2)));
    if (text == u"true"_s)
        return SimpleTOMLValue::boolean(true);
    if (text == u"false"_s)
        return SimpleTOMLValue::boolean(false);
    if (text.startsWith(u'[')) {
        if (!text.endsWith(u']') || text.size() < 2 || arrayDepth >= maximumArrayDepth)
            return std::unexpected(SimpleTOMLError::invalidValue(line, text.toString()));
        SimpleTOMLArray items;
        for (QStringView item : splitArray(text.sliced(1, text.size() - 2))) {
            auto value = parseValue(item, line, arrayDepth + 1);
            if (!value)
                return value;
            items.push_back(std::move(*value));
        }
        return SimpleTOMLValue::array(std::move(items));
    }
    // Numbers are ASCII; anything else fails below.
    bool ascii = !text.isEmpty();
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        const QByteArray bytes = text.toLatin1();
        const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
        if (const auto integer = parseInteger(view))
            return SimpleTOMLValue::integer(*integer);
        if (const auto number = parseDouble(view))
            return SimpleTOMLValue::floating(*number);
    }
    return std::unexpected(SimpleTOMLError::invalidValue(line, text.toString()));
}

} // namespace

std::expected<SimpleTOMLDocument, SimpleTOMLError> SimpleTOMLParser::parse(const QString& text)
{
    SimpleTOMLDocument document;
    QStringList currentTable;
    const QList<QStringView> lines = splitLines(text);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(std::min<qsizetype>(index + 1, std::numeric_limits<int>::max()));
        const QStringView raw = lines[index];
        const QStringView line = stripComment(raw).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']') || line.size() < 2 || line.startsWith(u"[["))
                return std::unexpected(SimpleTOMLError::invalidLine(lineNumber, raw.toString()));
            auto path = parseKeyPath(line.sliced(1, line.size() - 2).trimmed());
            if (!path)
                return std::unexpected(path.error());
            if (auto failure = document.ensureTable(*path))
                return std::unexpected(*failure);
            currentTable = std::move(*path);
            continue;
        }
        const auto assignment = splitAssignment(line);
        if (!assignment)
            return std::unexpected(SimpleTOMLError::invalidLine(lineNumber, raw.toString()));
        auto keyPath = parseKeyPath(assignment->first);
        if (!keyPath)
            return std::unexpected(keyPath.error());
        if (currentTable.size() + keyPath->size() > maximumKeyDepth)
            return std::unexpected(SimpleTOMLError::invalidKey(assignment->first.toString()));
        auto value = parseValue(assignment->second.trimmed(), lineNumber, 0);
        if (!value)
            return std::unexpected(value.error());
        if (auto failure = document.set(std::move(*value), currentTable + *keyPath))
            return std::unexpected(*failure);
    }
    return document;
}

std::optional<QString> SimpleTOMLParser::decodeUTF8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
