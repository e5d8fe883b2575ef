#include "Services/Diagnostics/DiagnosticLogEntry.h"

#include <QLocale>
#include <QTime>

#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// The time formatter of the process: the locale is the one current at first use.
struct TimeFormatter {
    QLocale locale;
    bool asciiDigits = locale.zeroDigit() == u"0"_s;

    QString format(const QTime& time) const
    {
        if (!asciiDigits)
            return locale.toString(time, u"HH:mm:ss.zzz"_s);
        const auto two = [](char16_t* out, int v) {
            out[0] = char16_t(u'0' + v / 10);
            out[1] = char16_t(u'0' + v % 10);
        };
        char16_t text[12];
        two(text, time.hour());
        text[2] = u':';
        two(text + 3, time.minute());
        text[5] = u':';
        two(text + 6, time.second());
        text[8] = u'.';
        const int ms = time.msec();
        text[9] = char16_t(u'0' + ms / 100);
        two(text + 10, ms % 100);
        return QString(reinterpret_cast<const QChar*>(text), 12);
    }
};

const TimeFormatter& timeFormatter()
{
    static const TimeFormatter formatter;
    return formatter;
}

QStringView shortFileName(const QString& file)
{
    return QStringView(file).sliced(file.lastIndexOf(u'/') + 1);
}

bool isAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 0x7f)
            return false;
    return true;
}

void appendDetails(QString& line, const QMap<QString, QString>& context)
{
    line += u" {"_s;
    bool first = true;
    const auto append = [&](const QString& key, const QString& value) {
        if (!first)
            line += u", "_s;
        first = false;
        line += key;
        line += u'=';
        line += value;
    };
    if (std::all_of(context.keyBegin(), context.keyEnd(), isAscii)) {
        // The map's order is UTF-16 order, which for ASCII is byte order.
        for (auto it = context.cbegin(); it != context.cend(); ++it)
            append(it.key(), it.value());
    } else {
        // Unicode scalar order after canonical normalisation.
        std::vector<std::pair<QList<uint>, QMap<QString, QString>::const_iterator>> sorted;
        sorted.reserve(std::size_t(context.size()));
        for (auto it = context.cbegin(); it != context.cend(); ++it)
            sorted.emplace_back(it.key().normalized(QString::NormalizationForm_C).toUcs4(), it);
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [scalars, it] : sorted)
            append(it.key(), it.value());
    }
    line += u'}';
}

bool isIdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '~'
        || static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

DiagnosticLogEntry::DiagnosticLogEntry(DiagnosticLogLevel level, DiagnosticLogCategory category, QString message,
                                       QMap<QString, QString> context, QString file, QString function, qint64 line,
                                       QDateTime timestamp)
    : timestamp(std::move(timestamp)), level(level), category(category), message(std::move(message)),
      file(std::move(file)), function(std::move(function)), line(line), context(std::move(context))
{
}

QString DiagnosticLogEntry::toLogLine() const
{
    return toLogLine(timestamp.toLocalTime().time());
}

QString DiagnosticLogEntry::toLogLine(QTime localTime) const
{
    const QStringView fileName = shortFileName(file);
    QString out;
    out.reserve(48 + fileName.size() + function.size() + message.size() + context.size() * 24);
    out += u'[';
    out += timeFormatter().format(localTime);
    out += u"]["_s;
    out += toRaw(level);
    out += u"]["_s;
    out += toRaw(category);
    out += u"]["_s;
    out += fileName;
    out += u':';
    out += QString::number(line);
    out += u':';
    out += function;
    out += u"] "_s;
    out += message;
    if (!context.isEmpty())
        appendDetails(out, context);
    out += u'\n';
    return out;
}

QString diagnosticFunctionName(const char* compilerSignature)
{
    if (!compilerSignature)
        return {};
    std::string_view s(compilerSignature);

    // Templates: "void f(T) [with T = int]".
    if (s.ends_with(']')) {
        if (const auto with = s.rfind(" [with "); with != std::string_view::npos)
            s = s.substr(0, with);
    }
    // Lambdas: "Outer::run(int) const::<lambda()>": keep the enclosing function.
    if (const auto lambda = s.find("::<lambda"); lambda != std::string_view::npos)
        s = s.substr(0, lambda);

    // The parameter list: the last ")" and the "(" that opens it.
    const auto close = s.rfind(')');
    if (close == std::string_view::npos)
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    int depth = 0;
    std::size_t open = std::string_view::npos;
    for (std::size_t i = close + 1; i-- > 0;) {
        const char c = s[i];
        if (c == ')' || c == '>')
            ++depth;
        else if (c == '(' || c == '<') {
            if (--depth == 0 && c == '(') {
                open = i;
                break;
            }
        }
    }
    if (open == std::string_view::npos)
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    std::string_view head = s.substr(0, open);

    // Operators: "bool Foo::operator==", "Foo::operator QString", "operator()".
    for (std::size_t at = head.rfind("operator"); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : head.rfind("operator", at - 1)) {
        const bool startsName = at == 0 || head[at - 1] == ':' || head[at - 1] == ' ';
        const std::size_t after = at + 8;
        const bool endsWord = after >= head.size() || !isIdentifierChar(head[after]);
        if (startsName && endsWord) {
            const std::string_view name = head.substr(at);
            return QString::fromUtf8(name.data(), qsizetype(name.size())) + u"()"_s;
        }
    }

    // Drop template arguments of the name itself ("f<int>"), then take the last identifier.
    std::size_t end = head.size();
    if (end > 0 && head[end - 1] == '>') {
        int angle = 0;
        for (std::size_t i = end; i-- > 0;) {
            if (head[i] == '>')
                ++angle;
            else if (head[i] == '<' && --angle == 0) {
                end = i;
                break;
            }
        }
    }
    std::size_t begin = end;
    while (begin > 0 && isIdentifierChar(head[begin - 1]))
        --begin;
    const std::string_view name = head.substr(begin, end - begin);
    return QString::fromUtf8(name.data(), qsizetype(name.size())) + u"()"_s;
}
