#include "Services/Configuration/SimpleTOMLWriter.h"

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

void SimpleTOMLWriter::section(const QString& name)
{
    // Only a section writes a blank line, always before its header.
    if (m_hasLines)
        m_text += u'\n';
    m_text += u'[';
    m_text += name;
    m_text += u"]\n";
    m_hasLines = true;
}

void SimpleTOMLWriter::beginLine(const QString& key)
{
    m_text += key;
    m_text += u" = ";
    m_hasLines = true;
}

void SimpleTOMLWriter::value(const QString& key, const QString& value)
{
    beginLine(key);
    appendQuoted(m_text, value);
    m_text += u'\n';
}

void SimpleTOMLWriter::value(const QString& key, bool value)
{
    beginLine(key);
    m_text += value ? u"true\n" : u"false\n";
}

void SimpleTOMLWriter::value(const QString& key, double value)
{
    beginLine(key);
    m_text += formatDouble(value);
    m_text += u'\n';
}

void SimpleTOMLWriter::value_(const QString& key, std::int64_t value)
{
    beginLine(key);
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_text += QLatin1StringView(buffer, end - buffer);
    m_text += u'\n';
}

void SimpleTOMLWriter::stringArray(const QString& key, const QStringList& values)
{
    beginLine(key);
    m_text += u'[';
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            m_text += u", ";
        appendQuoted(m_text, values[i]);
    }
    m_text += u"]\n";
}

QString SimpleTOMLWriter::output() const
{
    return m_hasLines ? m_text : u"\n"_s;
}

QString SimpleTOMLWriter::quote(const QString& text)
{
    QString result;
    result.reserve(text.size() + 2);
    appendQuoted(result, text);
    return result;
}

void SimpleTOMLWriter::appendQuoted(QString& out, const QString& text)
{
    out += u'"';
    // Copies the runs between the characters that need an escape in one go.
    const QChar* run = text.constData();
    const QChar* const end = run + text.size();
    for (const QChar* at = run; at != end; ++at) {
        QStringView escape;
        switch (at->unicode()) {
        case u'\\':
            escape = u"\\\\";
            break;
        case u'"':
            escape = u"\\\"";
            break;
        case u'\n':
            escape = u"\\n";
            break;
        case u'\t':
            escape = u"\\t";
            break;
        // The other line breaks have no escape, and a line of the file ends at each: left out.
        case u'\r':
        case u'\v':
        case u'\f':
        case u'\u0085':
        case u'\u2028':
        case u'\u2029':
            escape = u"";
            break;
        default:
            continue;
        }
        out.append(run, at - run);
        out.append(escape);
        run = at + 1;
    }
    out.append(run, end - run);
    out += u'"';
}

QString SimpleTOMLWriter::formatDouble(double value)
{
    if (std::isnan(value))
        return u"nan"_s;
    if (std::isinf(value))
        return value < 0 ? u"-inf"_s : u"inf"_s;
    // The shortest digits that read back to the same double; a whole number with all its digits and ".0",
    // a fraction plainly from 0.0001 up and with a two-digit signed exponent below.
    char buffer[400];
    const bool whole = std::trunc(value) == value;
    const std::chars_format format = (whole || std::fabs(value) >= 0.0001) ? std::chars_format::fixed
                                                                           : std::chars_format::scientific;
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    QString text = error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString::number(value, 'g', 17);
    if (whole)
        text += u".0"_s;
    return text;
}
