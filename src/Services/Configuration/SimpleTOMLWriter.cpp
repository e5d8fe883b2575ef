#include "Services/Configuration/SimpleTOMLWriter.h"

#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

void SimpleTOMLWriter::section(const QString& name)
{
    if (!m_lines.isEmpty() && !m_lines.last().isEmpty())
        m_lines.append(QString());
    m_lines.append(u'[' + name + u']');
}

void SimpleTOMLWriter::value(const QString& key, const QString& value)
{
    m_lines.append(key + u" = "_s + quote(value));
}

void SimpleTOMLWriter::value(const QString& key, bool value)
{
    m_lines.append(key + (value ? u" = true"_s : u" = false"_s));
}

void SimpleTOMLWriter::value(const QString& key, double value)
{
    m_lines.append(key + u" = "_s + formatDouble(value));
}

void SimpleTOMLWriter::value_(const QString& key, std::int64_t value)
{
    m_lines.append(key + u" = "_s + QString::number(value));
}

void SimpleTOMLWriter::stringArray(const QString& key, const QStringList& values)
{
    QStringList quoted;
    quoted.reserve(values.size());
    for (const QString& text : values)
        quoted.append(quote(text));
    m_lines.append(key + u" = ["_s + quoted.join(u", "_s) + u']');
}

QString SimpleTOMLWriter::output() const
{
    return m_lines.join(u'\n') + u'\n';
}

QString SimpleTOMLWriter::quote(const QString& text)
{
    QString result;
    result.reserve(text.size() + 2);
    result.append(u'"');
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
        default:
            continue;
        }
        result.append(run, at - run);
        result.append(escape);
        run = at + 1;
    }
    result.append(run, end - run);
    result.append(u'"');
    return result;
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
