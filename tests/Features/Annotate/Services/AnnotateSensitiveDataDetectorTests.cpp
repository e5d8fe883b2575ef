#include "Features/Annotate/Services/AnnotateSensitiveDataDetector.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using DataKind = AnnotateSensitiveDataKind;
using Match = AnnotateSensitiveTextMatch;

// The match of `part` inside `text` (its first occurrence).
Match matchOf(const QString& text, const QString& part, DataKind kind, float confidence)
{
    return {kind, {text.indexOf(part), part.size()}, confidence};
}

QString describeMatches(const QList<Match>& matches, const QString& text)
{
    QStringList parts;
    for (const Match& m : matches)
        parts.append(u"%1 '%2' %3"_s.arg(toRaw(m.kind)).arg(text.mid(m.range.location, m.range.length)).arg(m.confidence));
    return parts.join(u", "_s);
}

const QString jwt = u"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.dozjgNryP4J3jVmNHl0w5N_XgL0n3I9PlFUP0THsR8U"_s;

} // namespace

TEST(AnnotateSensitiveDataKind, RawValuesAreTheCaseNamesInOrder)
{
    QStringList raws;
    for (const auto& info : kAnnotateSensitiveDataKinds) {
        raws.append(info.raw.toString());
        EXPECT_EQ(annotateSensitiveDataKindFromRaw(info.raw), info.kind);
        EXPECT_EQ(toRaw(info.kind), info.raw);
    }
    EXPECT_EQ(raws, (QStringList{u"email"_s, u"phoneNumber"_s, u"url"_s, u"creditCard"_s, u"paymentCardExpiration"_s,
                                 u"paymentCardholderName"_s, u"credential"_s, u"accessToken"_s}));
    EXPECT_EQ(annotateSensitiveDataKindFromRaw(u"Email"), std::nullopt);
}

// Each line and exactly the matches it gives, with the part of the line each covers.
TEST(AnnotateSensitiveDataDetector, FindsEachKindWithItsConfidence)
{
    const struct {
        QString text;
        QList<std::tuple<QString, DataKind, float>> expected;
    } cases[] = {
        {u""_s, {}},
        {u"     "_s, {}},
        {u"nothing to see here"_s, {}},
        // The data detector's mail link (0.93) gives way to the pattern's address (0.94).
        {u"mail jane.doe@example.com today"_s, {{u"jane.doe@example.com"_s, DataKind::email, 0.94f}}},
        {u"MAIL JANE@EXAMPLE.ORG"_s, {{u"JANE@EXAMPLE.ORG"_s, DataKind::email, 0.94f}}},
        // A link that is no mail link but holds an at sign enters as an address; the pattern's
        // address inside it replaces it.
        {u"see https://user@example.com/path now"_s, {{u"user@example.com"_s, DataKind::email, 0.94f}}},
        {u"visit https://example.com/a?b=1 now"_s, {{u"https://example.com/a?b=1"_s, DataKind::url, 0.88f}}},
        {u"call +1 (555) 123-4567 now"_s, {{u"+1 (555) 123-4567"_s, DataKind::phoneNumber, 0.82f}}},
        {u"on 2024-01-15 at noon"_s, {}},
        // Card numbers: plain, spaced, dashed; a failing checksum counts only in four groups of four.
        {u"card 4111111111111111"_s, {{u"4111111111111111"_s, DataKind::creditCard, 0.98f}}},
        {u"card 4111 1111 1111 1111"_s, {{u"4111 1111 1111 1111"_s, DataKind::creditCard, 0.98f}}},
        {u"card 5555-5555-5555-4444"_s, {{u"5555-5555-5555-4444"_s, DataKind::creditCard, 0.98f}}},
        // Taken for a phone number first (15 digits), then replaced by the card number.
        {u"amex 378282246310005"_s, {{u"378282246310005"_s, DataKind::creditCard, 0.98f}}},
        {u"card 4111 1111 1111 1112"_s, {{u"4111 1111 1111 1112"_s, DataKind::creditCard, 0.98f}}},
        {u"card 4111111111111112"_s, {}},
        {u"card 9111111111111110"_s, {}},
        {u"card 0000 0000 0000 0000"_s, {}},
        // Credentials: the value only, at least six characters, any letter case, quoted or not.
        {u"password: hunter22"_s, {{u"hunter22"_s, DataKind::credential, 0.96f}}},
        {u"password: abcde"_s, {}},
        {u"API_KEY = 'abc123xyz'"_s, {{u"abc123xyz"_s, DataKind::credential, 0.96f}}},
        {u"Client-Secret=\"s3cr3t.v4lue\""_s, {{u"s3cr3t.v4lue"_s, DataKind::credential, 0.96f}}},
        // Bearer tokens: the token only.
        {u"authorization: BEARER abcdefghij123"_s, {{u"abcdefghij123"_s, DataKind::accessToken, 0.97f}}},
        {u"Authorization: Bearer short"_s, {}},
        // The bearer match gives way to the more confident web token over the same text.
        {u"Authorization: Bearer "_s + jwt, {{jwt, DataKind::accessToken, 0.98f}}},
        // The six token formats.
        {u"key AKIAIOSFODNN7EXAMPLE end"_s, {{u"AKIAIOSFODNN7EXAMPLE"_s, DataKind::accessToken, 0.98f}}},
        {u"key AKIAIOSFODNN7EXAMPL end"_s, {}},
        {u"ghp_aBcDeFgHiJkLmNoPqRsTuVwXyZ0123456789"_s, {{u"ghp_aBcDeFgHiJkLmNoPqRsTuVwXyZ0123456789"_s, DataKind::accessToken, 0.98f}}},
        {u"ghx_aBcDeFgHiJkLmNoPqRsTuVwXyZ0123456789"_s, {}},
        {u"slack xoxb-123456789012-abcdefABCDEF"_s, {{u"xoxb-123456789012-abcdefABCDEF"_s, DataKind::accessToken, 0.98f}}},
        {u"sk_live_4eC39HqLyjWDarjtT1zdp7dc"_s, {{u"sk_live_4eC39HqLyjWDarjtT1zdp7dc"_s, DataKind::accessToken, 0.98f}}},
        {u"sk-proj1234567890abcdefghijKLMN"_s, {{u"sk-proj1234567890abcdefghijKLMN"_s, DataKind::accessToken, 0.98f}}},
        {u"token "_s + jwt, {{jwt, DataKind::accessToken, 0.98f}}},
    };
    const AnnotateSensitiveDataDetector detector;
    for (const auto& c : cases) {
        QList<Match> expected;
        for (const auto& [part, kind, confidence] : c.expected)
            expected.append(matchOf(c.text, part, kind, confidence));
        const QList<Match> found = detector.detect(c.text);
        EXPECT_EQ(found, expected) << c.text.toStdString() << " -> " << describeMatches(found, c.text).toStdString();
    }
}

TEST(AnnotateSensitiveDataDetector, SortsByLocationWhateverRuleFoundTheMatch)
{
    const QString text = u"ghp_aBcDeFgHiJkLmNoPqRsTuVwXyZ0123456789 password=hunter22 jane@example.com"_s;
    const QList<Match> found = AnnotateSensitiveDataDetector().detect(text);
    EXPECT_EQ(found, (QList<Match>{matchOf(text, u"ghp_aBcDeFgHiJkLmNoPqRsTuVwXyZ0123456789"_s, DataKind::accessToken, 0.98f),
                                   matchOf(text, u"hunter22"_s, DataKind::credential, 0.96f),
                                   matchOf(text, u"jane@example.com"_s, DataKind::email, 0.94f)}))
        << describeMatches(found, text).toStdString();
}

TEST(AnnotateSensitiveDataDetector, CardTests)
{
    const struct {
        QString digits;
        bool prefix, luhn;
    } numbers[] = {
        {u"4111111111111111"_s, true, true},  {u"5555555555554444"_s, true, true}, {u"378282246310005"_s, true, true},
        {u"6011111111111117"_s, true, true},  {u"2221000000000009"_s, true, true}, {u"6441111111111111"_s, true, false},
        {u"3530111333300000"_s, true, true},  {u"9111111111111110"_s, false, true}, {u"0000000000000000"_s, false, false},
        {u"4111111111111112"_s, true, false}, {u"5"_s, false, false},              {u""_s, false, false},
        // Digits of another script have a digit value but no prefix value.
        {u"\u0664\u0661\u0661\u0661"_s, false, false},
    };
    for (const auto& n : numbers) {
        EXPECT_EQ(AnnotateSensitiveDataDetector::hasPlausiblePaymentCardPrefix(n.digits), n.prefix) << n.digits.toStdString();
        EXPECT_EQ(AnnotateSensitiveDataDetector::passesLuhn(n.digits), n.luhn) << n.digits.toStdString();
    }
    EXPECT_TRUE(AnnotateSensitiveDataDetector::passesLuhn(u"\u0664\u0661\u0661\u0661\u0661\u0661\u0661\u0661\u0661\u0661\u0661\u0661\u0661\u0661\u0661\u0661"_s));
    EXPECT_FALSE(AnnotateSensitiveDataDetector::passesLuhn(u"41a1"_s));

    const struct {
        QString text;
        bool grouped;
    } groups[] = {
        {u" 4111 1111 1111 1112 \n"_s, true}, {u"4111-1111-1111"_s, true},       {u"4111 1111 1111 1111 1111"_s, true},
        {u"4111  1111 1111 1111"_s, false},   {u"4111 1111"_s, false},            {u"41111 111 1111 1111"_s, false},
        {u"9111 1111 1111 1111"_s, false},    {u"4111 1111 1111 1111 1111 1111"_s, false},
    };
    for (const auto& g : groups)
        EXPECT_EQ(AnnotateSensitiveDataDetector::isGroupedPaymentCardNumber(g.text), g.grouped) << g.text.toStdString();
}

// The address search skips ahead inside runs of address characters; it finds what the plain
// pattern finds.
TEST(AnnotateSensitiveDataDetector, AddressesAreThoseOfThePlainPattern)
{
    const QRegularExpression plain(u"\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,}\\b"_s,
                                   QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QString texts[] = {
        u"a@b.cc.d@e.ff"_s, u".x@y.zz"_s, u"x..y@a.bc"_s, u"_a@b.cd"_s, u"..%%a.b@c.de and f@g.hi"_s, u"a.b.c.d"_s,
        u"é.a@b.cd"_s, u"-a-b@c-d.ef-"_s, u"a@b.c1 x@y.zz"_s,
    };
    for (const QString& text : texts) {
        QList<AnnotateTextRange> expected;
        for (auto it = plain.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            expected.append({m.capturedStart(), m.capturedLength()});
        }
        QList<AnnotateTextRange> found;
        for (const Match& m : AnnotateSensitiveDataDetector().detect(text))
            if (m.kind == DataKind::email && m.confidence == 0.94f)
                found.append(m.range);
        EXPECT_EQ(found, expected) << text.toStdString();
    }
}

// Lines of 10 000 characters built to make a backtracking search rescan them from every start;
// the findings at their ends are still found.
TEST(AnnotateSensitiveDataDetector, LongLinesAreSearchedThrough)
{
    const struct {
        QString filler;
        QString tail;
        std::optional<DataKind> found;
    } cases[] = {
        {u"a."_s, u" jane@example.com"_s, DataKind::email},
        {u"eyJ-"_s, u" "_s + jwt, DataKind::accessToken},
        {u"xoxb-"_s, u" xoxb-123456789012-abcdefABCDEF"_s, DataKind::accessToken},
        {u"1 "_s, u" 4111111111111111"_s, DataKind::creditCard},
        {u"%a"_s, u" password=hunter22"_s, DataKind::credential},
        {u"password "_s, u""_s, std::nullopt},
        {u"a"_s, u""_s, std::nullopt},
    };
    for (const auto& c : cases) {
        const QString text = c.filler.repeated(10'000 / c.filler.size()) + c.tail;
        const QList<Match> found = AnnotateSensitiveDataDetector().detect(text);
        const bool hasTail = std::ranges::any_of(found, [&](const Match& m) { return m.kind == c.found && m.range.end() == text.size(); });
        EXPECT_EQ(hasTail, c.found.has_value()) << c.filler.toStdString();
    }
}
