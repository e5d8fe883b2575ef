#include "Features/Annotate/Services/AnnotateSensitiveDataDetector.h"

#include "Services/TextRecognition/LinkDataDetector.h"
#include "Shared/Extensions/RawValueTable.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

QStringView toRaw(AnnotateSensitiveDataKind kind)
{
    return RawValueTable::rawOf(kAnnotateSensitiveDataKinds, &AnnotateSensitiveDataKindInfo::kind, kind);
}

std::optional<AnnotateSensitiveDataKind> annotateSensitiveDataKindFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kAnnotateSensitiveDataKinds, &AnnotateSensitiveDataKindInfo::kind, raw);
}

namespace {

using Matches = QList<AnnotateSensitiveTextMatch>;

// \d, \w, \s and \b are Unicode-aware, as in ICU patterns.
QRegularExpression makeRegex(const QString& pattern, QRegularExpression::PatternOptions options = {})
{
    QRegularExpression regex(pattern, options | QRegularExpression::UseUnicodePropertiesOption);
    Q_ASSERT(regex.isValid());
    regex.optimize();
    return regex;
}

// `pattern` tried only at the first start of each run of `run` characters where `entry` holds
// (or at the search position). For patterns whose match from a later start of the same run can
// only succeed when the match from an earlier one does, this finds the same matches as `pattern`
// alone without scanning a run again from every start inside it, keeping the search linear.
QRegularExpression makeRunRegex(const QString& run, const QString& entry, const QString& pattern,
                                QRegularExpression::PatternOptions options = {})
{
    return makeRegex(u"(?:(?<!"_s + run + u")|\\G)(?>"_s + run + u"*?(?="_s + entry + u"))\\K"_s + pattern, options);
}

struct Patterns {
    QRegularExpression email = makeRunRegex(u"[A-Z0-9._%+-]"_s, u"\\b"_s, u"\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,}\\b"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    QRegularExpression creditCard = makeRegex(u"\\b(?:\\d[ -]?){13,19}\\b"_s);
    QRegularExpression groupedCard = makeRegex(u"^\\d{4}(?:[ -]\\d{4}){2,4}$"_s);
    QRegularExpression credentialValue = makeRegex(
        u"\\b(?:api[_-]?key|api[_-]?secret|access[_-]?token|auth[_-]?token|password|passwd|secret|client[_-]?secret|private[_-]?key)\\b\\s*[:=]\\s*[\"']?([A-Za-z0-9_./+=:-]{6,})"_s,
        QRegularExpression::CaseInsensitiveOption);
    QRegularExpression bearerToken =
        makeRegex(u"\\bAuthorization\\s*:\\s*Bearer\\s+([A-Za-z0-9._~+/=-]{10,})"_s, QRegularExpression::CaseInsensitiveOption);
    std::array<QRegularExpression, 6> accessTokens = {
        // Cloud access key ids, long-term and temporary.
        makeRegex(u"\\b(?:AKIA|ASIA)[0-9A-Z]{16}\\b"_s),
        // Code-hosting tokens: personal, OAuth, user-to-server, server-to-server, refresh.
        makeRegex(u"\\bgh[pousr]_[A-Za-z0-9_]{20,}\\b"_s),
        // Team-chat tokens: bot, app, personal, refresh, session.
        makeRunRegex(u"[A-Za-z0-9-]"_s, u"\\bxox[baprs]-"_s, u"\\bxox[baprs]-[A-Za-z0-9-]{10,}\\b"_s),
        // Payment-service secret and publishable keys, live and test.
        makeRegex(u"\\b(?:sk|pk)_(?:live|test)_[A-Za-z0-9]{16,}\\b"_s),
        // AI-service secret keys.
        makeRegex(u"\\bsk-[A-Za-z0-9]{20,}\\b"_s),
        // JSON Web Tokens: the header segment of every one starts with the encoding of `{"` and a letter.
        makeRunRegex(u"[A-Za-z0-9_-]"_s, u"\\beyJ"_s, u"\\beyJ[A-Za-z0-9_-]{5,}\\.[A-Za-z0-9_-]{8,}\\.[A-Za-z0-9_-]{8,}\\b"_s),
    };
    // Phone numbers in the usual written forms: an optional country code, an optional area code in
    // parentheses, then groups of digits with single separators, or one block of 7 to 15 digits.
    // Every start reads a bounded stretch.
    QRegularExpression phoneNumber = makeRegex(
        u"(?<![\\w+])(?:\\+[0-9]{1,3}[ .-]?)?(?:\\([0-9]{1,4}\\)[ .-]?)?(?:[0-9]{2,5}(?:[ .-][0-9]{2,5}){1,5}|[0-9]{7,15})(?!\\w)"_s);
};

const Patterns& patterns()
{
    static const Patterns shared;
    return shared;
}

bool intersects(const AnnotateTextRange& a, const AnnotateTextRange& b)
{
    return std::max(a.location, b.location) < std::min(a.end(), b.end());
}

void appendUnique(const AnnotateSensitiveTextMatch& candidate, Matches& list)
{
    const auto existing = std::ranges::find_if(list, [&](const auto& m) { return intersects(m.range, candidate.range); });
    if (existing == list.end()) {
        list.append(candidate);
        return;
    }
    if (existing->confidence >= candidate.confidence && existing->range.length >= candidate.range.length)
        return;
    *existing = candidate;
}

AnnotateTextRange rangeOf(const QRegularExpressionMatch& match, int group = 0)
{
    return {match.capturedStart(group), match.capturedLength(group)};
}

void appendRegexMatches(const QRegularExpression& regex, AnnotateSensitiveDataKind kind, float confidence, const QString& text,
                        Matches& list)
{
    for (auto it = regex.globalMatch(text); it.hasNext();)
        appendUnique({kind, rangeOf(it.next()), confidence}, list);
}

void appendCapturedRegexMatches(const QRegularExpression& regex, AnnotateSensitiveDataKind kind, float confidence,
                                const QString& text, Matches& list)
{
    for (auto it = regex.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.hasCaptured(1) && match.capturedLength(1) > 0)
            appendUnique({kind, rangeOf(match, 1), confidence}, list);
    }
}

int digitCount(QStringView text)
{
    return int(std::ranges::count_if(text, [](QChar c) { return c.isDigit(); }));
}

// Dates written as digit groups (2024-01-15, 15.01.2024) are no phone numbers.
bool looksLikeDate(const QString& text)
{
    static const QRegularExpression date = makeRegex(u"^(?:[0-9]{4}[-./][0-9]{2}[-./][0-9]{2}|[0-9]{2}[-./][0-9]{2}[-./][0-9]{4})$"_s);
    return date.match(text).hasMatch();
}

// In place of a system data detector: links (as a mail link when they are e-mail addresses) and
// phone numbers, in text order.
void appendDataDetectorMatches(const QString& text, Matches& list)
{
    struct Result {
        AnnotateSensitiveDataKind kind;
        AnnotateTextRange range;
        float confidence;
    };
    QList<Result> results;
    for (const LinkDataDetector::Match& link : LinkDataDetector::matches(text)) {
        const AnnotateTextRange range{link.location, link.length};
        const bool mail = link.url.scheme().compare(u"mailto"_s, Qt::CaseInsensitive) == 0 ||
                          text.mid(range.location, range.length).contains(u'@');
        results.append(mail ? Result{AnnotateSensitiveDataKind::email, range, 0.93f}
                            : Result{AnnotateSensitiveDataKind::url, range, 0.88f});
    }
    for (auto it = patterns().phoneNumber.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int digits = digitCount(match.capturedView());
        if (digits >= 7 && digits <= 15 && !looksLikeDate(match.captured()))
            results.append({AnnotateSensitiveDataKind::phoneNumber, rangeOf(match), 0.82f});
    }
    std::ranges::stable_sort(results, {}, [](const Result& r) { return r.range.location; });
    for (const Result& r : results)
        appendUnique({r.kind, r.range, r.confidence}, list);
}

bool isPaymentCardNumber(QStringView matched)
{
    const QString digits = AnnotateSensitiveDataDetector::numericCharacters(matched);
    const qsizetype count = digits.toUcs4().size();
    if (count < 13 || count > 19 || !AnnotateSensitiveDataDetector::hasPlausiblePaymentCardPrefix(digits))
        return false;
    return AnnotateSensitiveDataDetector::passesLuhn(digits) || AnnotateSensitiveDataDetector::isGroupedPaymentCardNumber(matched);
}

void appendCreditCardMatches(const QString& text, Matches& list)
{
    for (auto it = patterns().creditCard.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (isPaymentCardNumber(match.capturedView()))
            appendUnique({AnnotateSensitiveDataKind::creditCard, rangeOf(match), 0.98f}, list);
    }
}

// The decimal value of the first `n` characters when all are ASCII digits.
std::optional<int> prefixValue(const QList<uint>& characters, int n)
{
    if (characters.size() < n)
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < n; ++i) {
        if (characters[i] < U'0' || characters[i] > U'9')
            return std::nullopt;
        value = value * 10 + int(characters[i] - U'0');
    }
    return value;
}

} // namespace

QString AnnotateSensitiveDataDetector::numericCharacters(QStringView text)
{
    QString digits;
    for (const char32_t c : text.toUcs4())
        if (QChar::isNumber(c))
            digits.append(QChar::fromUcs4(c));
    return digits;
}

bool AnnotateSensitiveDataDetector::hasPlausiblePaymentCardPrefix(QStringView digits)
{
    const QList<uint> characters = digits.toUcs4();
    if (characters.size() < 2)
        return false;
    const auto in = [](std::optional<int> value, int low, int high) { return value && *value >= low && *value <= high; };
    const std::optional<int> p2 = prefixValue(characters, 2), p3 = prefixValue(characters, 3), p4 = prefixValue(characters, 4);
    return digits.startsWith(u"4") || in(p2, 51, 55) || p2 == 34 || p2 == 37 || in(p4, 2221, 2720) || digits.startsWith(u"6011") ||
           digits.startsWith(u"65") || in(p3, 644, 649) || digits.startsWith(u"35") || p2 == 30 || p2 == 36 || p2 == 38 ||
           p2 == 39 || digits.startsWith(u"62");
}

bool AnnotateSensitiveDataDetector::passesLuhn(QStringView digits)
{
    const QList<uint> characters = digits.toUcs4();
    if (characters.isEmpty())
        return false;
    int sum = 0;
    bool doubled = false;
    for (auto it = characters.crbegin(); it != characters.crend(); ++it) {
        int value = QChar::digitValue(*it);
        if (value < 0)
            return false;
        if (doubled) {
            value *= 2;
            if (value >= 10)
                value -= 9;
        }
        sum += value;
        doubled = !doubled;
    }
    return sum > 0 && sum % 10 == 0;
}

bool AnnotateSensitiveDataDetector::isGroupedPaymentCardNumber(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    return patterns().groupedCard.match(trimmed).hasMatch() && hasPlausiblePaymentCardPrefix(numericCharacters(trimmed));
}

QList<AnnotateSensitiveTextMatch> AnnotateSensitiveDataDetector::detect(const QString& text) const
{
    Matches list;
    if (text.isEmpty())
        return list;
    const Patterns& p = patterns();
    appendDataDetectorMatches(text, list);
    appendRegexMatches(p.email, AnnotateSensitiveDataKind::email, 0.94f, text, list);
    appendCreditCardMatches(text, list);
    appendCapturedRegexMatches(p.credentialValue, AnnotateSensitiveDataKind::credential, 0.96f, text, list);
    appendCapturedRegexMatches(p.bearerToken, AnnotateSensitiveDataKind::accessToken, 0.97f, text, list);
    for (const QRegularExpression& token : p.accessTokens)
        appendRegexMatches(token, AnnotateSensitiveDataKind::accessToken, 0.98f, text, list);
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) {
        return a.range.location != b.range.location ? a.range.location < b.range.location : a.range.length < b.range.length;
    });
    return list;
}
