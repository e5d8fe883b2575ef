#include "Services/Configuration/SimpleTOMLParser.h"
#include "Services/Configuration/SimpleTOMLWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using V = SimpleTOMLValue;

SimpleTOMLDocument parsed(const QString& text)
{
    auto document = SimpleTOMLParser::parse(text);
    EXPECT_TRUE(document.has_value()) << text << " → " << (document ? QString() : document.error().errorDescription());
    return document ? *document : SimpleTOMLDocument{};
}

SimpleTOMLError failure(const QString& text)
{
    auto document = SimpleTOMLParser::parse(text);
    EXPECT_FALSE(document.has_value()) << text;
    return document ? SimpleTOMLError{} : document.error();
}

V tableOf(std::initializer_list<std::pair<const QString, V>> entries) { return V::table(SimpleTOMLTable(entries)); }

// Texts that parse, and the whole root they give.
struct DocumentCase {
    const char* name;
    QString text;
    SimpleTOMLTable root;
};

class SimpleTOMLDocumentCases : public testing::TestWithParam<DocumentCase> {};

TEST_P(SimpleTOMLDocumentCases, ParsesToTheRoot)
{
    const DocumentCase& c = GetParam();
    EXPECT_EQ(V::table(parsed(c.text).root), V::table(c.root)) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SimpleTOMLDocumentCases,
    testing::Values(
        DocumentCase{"empty", u""_s, {}},
        DocumentCase{"blankAndComments", u"\n   \n# only a comment\n\t# another\n"_s, {}},
        DocumentCase{"stringWithNumberSignThenComment", u"a = \"x # y\" # comment"_s, {{u"a"_s, V::string(u"x # y"_s)}}},
        DocumentCase{"integerThenComment", u"a = 42 # answer"_s, {{u"a"_s, V::integer(42)}}},
        DocumentCase{"doubledBackslash", uR"(a = "C:\\dir")"_s, {{u"a"_s, V::string(uR"(C:\dir)"_s)}}},
        DocumentCase{"unknownEscapeStays", uR"(a = "\q")"_s, {{u"a"_s, V::string(uR"(\q)"_s)}}},
        DocumentCase{"escapes", uR"(a = "\"\n\t\\")"_s, {{u"a"_s, V::string(u"\"\n\t\\"_s)}}},
        DocumentCase{"trailingBackslashStays", uR"(a = "x\")"_s, {{u"a"_s, V::string(uR"(x\)"_s)}}},
        DocumentCase{"equalsAndHashInQuotedKey", u"\"a=b#c\" = 1"_s, {{u"a=b#c"_s, V::integer(1)}}},
        DocumentCase{"keyAssignedTwice", u"a = 1\na = 2"_s, {{u"a"_s, V::integer(2)}}},
        DocumentCase{"headerRepeated", u"[t]\na = 1\n[u]\nb = 2\n[t]\nc = 3"_s,
                     {{u"t"_s, tableOf({{u"a"_s, V::integer(1)}, {u"c"_s, V::integer(3)}})},
                      {u"u"_s, tableOf({{u"b"_s, V::integer(2)}})}}},
        DocumentCase{"dottedHeaderAndKey", u"[a.b]\nc.d = true"_s,
                     {{u"a"_s, tableOf({{u"b"_s, tableOf({{u"c"_s, tableOf({{u"d"_s, V::boolean(true)}})}})}})}}},
        DocumentCase{"emptyHeaderTable", u"[x]"_s, {{u"x"_s, V::table({})}}},
        DocumentCase{"adjacentDots", u"a..b = 1"_s, {{u"a"_s, tableOf({{u"b"_s, V::integer(1)}})}}},
        DocumentCase{"leadingAndTrailingDots", u".a.b. = 1"_s, {{u"a"_s, tableOf({{u"b"_s, V::integer(1)}})}}},
        DocumentCase{"whiteSpaceInsidePiecesStays", u"[ a b . c ]\n  d e = 1"_s,
                     {{u"a b"_s, tableOf({{u"c"_s, tableOf({{u"d e"_s, V::integer(1)}})}})}}},
        DocumentCase{"quotedPieceLosesQuotes", u"\"a\".\"b\\n\" = 1"_s,
                     {{u"a"_s, tableOf({{u"b\\n"_s, V::integer(1)}})}}},
        DocumentCase{"dotInsideQuotesSplits", u"\"a.b\" = 1"_s, {{u"\"a"_s, tableOf({{u"b\""_s, V::integer(1)}})}}},
        DocumentCase{"bareKeyCharacters", u"ä/€ = 1"_s, {{u"ä/€"_s, V::integer(1)}}},
        DocumentCase{"numberThenDottedKeyBecomesTable", u"a = 1\na.b = 2"_s, {{u"a"_s, tableOf({{u"b"_s, V::integer(2)}})}}},
        DocumentCase{"mixedNestedArray", u"a = [1, \"x, ]\", [2, 3],]"_s,
                     {{u"a"_s, V::array({V::integer(1), V::string(u"x, ]"_s), V::array({V::integer(2), V::integer(3)})})}}},
        DocumentCase{"emptyArrays", u"a = []\nb = [  ]\nc = [,,]\nd = [1,,2]"_s,
                     {{u"a"_s, V::array({})}, {u"b"_s, V::array({})}, {u"c"_s, V::array({})},
                      {u"d"_s, V::array({V::integer(1), V::integer(2)})}}},
        DocumentCase{"booleans", u"t = true\nf = false"_s, {{u"t"_s, V::boolean(true)}, {u"f"_s, V::boolean(false)}}},
        DocumentCase{"valueWithEqualsSign", u"a = \"x=y\""_s, {{u"a"_s, V::string(u"x=y"_s)}}},
        DocumentCase{"everyLineBreak", u"a = 1\rb = 2\vc = 3\fd = 4\u0085e = 5\u2028f = 6\u2029g = 7\r\nh = 8"_s,
                     {{u"a"_s, V::integer(1)}, {u"b"_s, V::integer(2)}, {u"c"_s, V::integer(3)}, {u"d"_s, V::integer(4)},
                      {u"e"_s, V::integer(5)}, {u"f"_s, V::integer(6)}, {u"g"_s, V::integer(7)}, {u"h"_s, V::integer(8)}}},
        DocumentCase{"unicodeSpacesTrimmed", u"\u00a0a\u2003=\u3000 1 \t"_s, {{u"a"_s, V::integer(1)}}}),
    [](const testing::TestParamInfo<DocumentCase>& info) { return std::string(info.param.name); });

// Texts that fail, with the error and its description.
struct FailureCase {
    const char* name;
    QString text;
    SimpleTOMLError error;
    QString description;
};

class SimpleTOMLFailureCases : public testing::TestWithParam<FailureCase> {};

TEST_P(SimpleTOMLFailureCases, FailsWithTheError)
{
    const FailureCase& c = GetParam();
    const SimpleTOMLError error = failure(c.text);
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(error.errorDescription(), c.description);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SimpleTOMLFailureCases,
    testing::Values(
        FailureCase{"arrayOfTables", u"a = 1\n  [[models]] # x"_s, SimpleTOMLError::invalidLine(2, u"  [[models]] # x"_s),
                    u"Invalid TOML at line 2:   [[models]] # x"_s},
        FailureCase{"unclosedHeader", u"[general"_s, SimpleTOMLError::invalidLine(1, u"[general"_s), u"Invalid TOML at line 1: [general"_s},
        FailureCase{"keyAlone", u"\n\nlonely"_s, SimpleTOMLError::invalidLine(3, u"lonely"_s), u"Invalid TOML at line 3: lonely"_s},
        FailureCase{"equalsOnlyInString", u"\"a=b\""_s, SimpleTOMLError::invalidLine(1, u"\"a=b\""_s), u"Invalid TOML at line 1: \"a=b\""_s},
        FailureCase{"crlfLineNumber", u"a = 1\r\nb = 2\r\nc\r\n"_s, SimpleTOMLError::invalidLine(3, u"c"_s), u"Invalid TOML at line 3: c"_s},
        FailureCase{"inlineTable", u"a = { b = 1 }"_s, SimpleTOMLError::invalidValue(1, u"{ b = 1 }"_s), u"Invalid TOML value at line 1: { b = 1 }"_s},
        FailureCase{"literalString", u"a = 'x'"_s, SimpleTOMLError::invalidValue(1, u"'x'"_s), u"Invalid TOML value at line 1: 'x'"_s},
        FailureCase{"date", u"a = 2024-01-02"_s, SimpleTOMLError::invalidValue(1, u"2024-01-02"_s), u"Invalid TOML value at line 1: 2024-01-02"_s},
        FailureCase{"underscores", u"a = 1_000"_s, SimpleTOMLError::invalidValue(1, u"1_000"_s), u"Invalid TOML value at line 1: 1_000"_s},
        FailureCase{"unterminatedString", u"a = \"abc"_s, SimpleTOMLError::invalidValue(1, u"\"abc"_s), u"Invalid TOML value at line 1: \"abc"_s},
        FailureCase{"loneQuote", u"a = \""_s, SimpleTOMLError::invalidValue(1, u"\""_s), u"Invalid TOML value at line 1: \""_s},
        FailureCase{"arrayClosingLater", u"a = [1,\n2]"_s, SimpleTOMLError::invalidValue(1, u"[1,"_s), u"Invalid TOML value at line 1: [1,"_s},
        FailureCase{"badArrayItem", u"\na = [1, x, 3]"_s, SimpleTOMLError::invalidValue(2, u"x"_s), u"Invalid TOML value at line 2: x"_s},
        FailureCase{"emptyValue", u"a ="_s, SimpleTOMLError::invalidValue(1, u""_s), u"Invalid TOML value at line 1: "_s},
        FailureCase{"upperCaseBoolean", u"a = True"_s, SimpleTOMLError::invalidValue(1, u"True"_s), u"Invalid TOML value at line 1: True"_s},
        FailureCase{"emptyKey", u" = 1"_s, SimpleTOMLError::invalidKey(u""_s), u"Invalid TOML key: "_s},
        FailureCase{"onlyDots", u"... = 1"_s, SimpleTOMLError::invalidKey(u"..."_s), u"Invalid TOML key: ..."_s},
        FailureCase{"emptyHeader", u"[ ]"_s, SimpleTOMLError::invalidKey(u""_s), u"Invalid TOML key: "_s},
        FailureCase{"whiteSpacePiece", u"a. .b = 1"_s, SimpleTOMLError::invalidKey(u"a. .b"_s), u"Invalid TOML key: a. .b"_s},
        FailureCase{"headerThroughValue", u"[a]\nb = 1\n[a.b.c]"_s, SimpleTOMLError::invalidKey(u"b.c"_s), u"Invalid TOML key: b.c"_s},
        FailureCase{"firstFailureWins", u"x\n[[y]]"_s, SimpleTOMLError::invalidLine(1, u"x"_s), u"Invalid TOML at line 1: x"_s}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Value texts and what they read as; nullopt for an invalidValue.
struct NumberCase {
    const char* name;
    QString text;
    std::optional<V> value;
};

class SimpleTOMLNumberForms : public testing::TestWithParam<NumberCase> {};

TEST_P(SimpleTOMLNumberForms, ReadsTheValue)
{
    const NumberCase& c = GetParam();
    const auto document = SimpleTOMLParser::parse(u"v = "_s + c.text);
    if (!c.value) {
        ASSERT_FALSE(document.has_value()) << c.text;
        EXPECT_EQ(document.error(), SimpleTOMLError::invalidValue(1, c.text.trimmed()));
        return;
    }
    ASSERT_TRUE(document.has_value()) << c.text << " → " << document.error().errorDescription();
    const auto value = document->value({u"v"_s});
    ASSERT_TRUE(value.has_value());
    ASSERT_EQ(value->kind(), c.value->kind()) << c.text;
    if (value->kind() == V::Kind::floating) {
        const double got = *value->doubleValue();
        const double want = *c.value->doubleValue();
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(got)) << c.text;
        } else {
            EXPECT_EQ(got, want) << c.text;
            EXPECT_EQ(std::signbit(got), std::signbit(want)) << c.text;
        }
    } else {
        EXPECT_EQ(*value, *c.value) << c.text;
    }
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Forms, SimpleTOMLNumberForms,
    testing::Values(
        NumberCase{"integer", u"42"_s, V::integer(42)},
        NumberCase{"plusInteger", u"+7"_s, V::integer(7)},
        NumberCase{"minusInteger", u"-7"_s, V::integer(-7)},
        NumberCase{"leadingZeros", u"007"_s, V::integer(7)},
        NumberCase{"minusZeroInteger", u"-0"_s, V::integer(0)},
        NumberCase{"int64Max", u"9223372036854775807"_s, V::integer(std::numeric_limits<std::int64_t>::max())},
        NumberCase{"int64Min", u"-9223372036854775808"_s, V::integer(std::numeric_limits<std::int64_t>::min())},
        NumberCase{"aboveInt64Max", u"9223372036854775808"_s, V::floating(9223372036854775808.0)},
        NumberCase{"belowInt64Min", u"-9223372036854775809"_s, V::floating(-9223372036854775808.0)},
        NumberCase{"hugeInteger", u"123456789012345678901234567890"_s, V::floating(1.2345678901234568e29)},
        NumberCase{"fraction", u"3.5"_s, V::floating(3.5)},
        NumberCase{"wholeDouble", u"3.0"_s, V::floating(3.0)},
        NumberCase{"noDigitsAfterPoint", u"1."_s, V::floating(1.0)},
        NumberCase{"noDigitsBeforePoint", u"-.5"_s, V::floating(-0.5)},
        NumberCase{"exponent", u"1e-05"_s, V::floating(1e-05)},
        NumberCase{"upperExponent", u"+2.5E3"_s, V::floating(2500.0)},
        NumberCase{"minusZero", u"-0.0"_s, V::floating(-0.0)},
        NumberCase{"hexInteger", u"0x10"_s, V::floating(16.0)},
        NumberCase{"hexFloat", u"0x1.8p1"_s, V::floating(3.0)},
        NumberCase{"hexNegativeExponent", u"-0X1P-2"_s, V::floating(-0.25)},
        NumberCase{"inf", u"inf"_s, V::floating(inf)},
        NumberCase{"minusInfinity", u"-Infinity"_s, V::floating(-inf)},
        NumberCase{"plusInf", u"+INF"_s, V::floating(inf)},
        NumberCase{"nan", u"nan"_s, V::floating(nan)},
        NumberCase{"upperNan", u"NaN"_s, V::floating(nan)},
        NumberCase{"underscore", u"1_000"_s, std::nullopt},
        NumberCase{"underscoreInFraction", u"1.0_1"_s, std::nullopt},
        NumberCase{"trailingCharacters", u"12px"_s, std::nullopt},
        NumberCase{"innerSpace", u"1 2"_s, std::nullopt},
        NumberCase{"pointOnly", u"."_s, std::nullopt},
        NumberCase{"exponentWithoutDigits", u"1e"_s, std::nullopt},
        NumberCase{"doubleSign", u"+-1"_s, std::nullopt},
        NumberCase{"signOnly", u"-"_s, std::nullopt},
        NumberCase{"hexWithoutDigits", u"0x"_s, std::nullopt},
        NumberCase{"hexBadExponent", u"0x1p"_s, std::nullopt},
        NumberCase{"hexSignAfterPrefix", u"0x-1"_s, std::nullopt},
        NumberCase{"nanPayload", u"nan(1)"_s, std::nullopt},
        NumberCase{"infWithTail", u"infinit"_s, std::nullopt},
        NumberCase{"beyondDoubleRange", u"1e400"_s, std::nullopt},
        NumberCase{"arabicDigits", u"\u0661\u0662"_s, std::nullopt}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(SimpleTOMLValueTests, IntValueTakesOnlyWholeDoublesInsideTheRange)
{
    EXPECT_EQ(V::floating(3.0).intValue(), 3);
    EXPECT_EQ(V::floating(-0.0).intValue(), 0);
    EXPECT_EQ(V::floating(-9223372036854775808.0).intValue(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(V::floating(9223372036854774784.0).intValue(), 9223372036854774784);
    EXPECT_EQ(V::floating(3.5).intValue(), std::nullopt);
    EXPECT_EQ(V::floating(9223372036854775808.0).intValue(), std::nullopt);
    EXPECT_EQ(V::floating(-9223372036854777856.0).intValue(), std::nullopt);
    EXPECT_EQ(V::floating(1e300).intValue(), std::nullopt);
    EXPECT_EQ(V::floating(inf).intValue(), std::nullopt);
    EXPECT_EQ(V::floating(nan).intValue(), std::nullopt);
    EXPECT_EQ(V::string(u"3"_s).intValue(), std::nullopt);
    EXPECT_EQ(V::integer(-5).intValue(), -5);
}

TEST(SimpleTOMLValueTests, AccessorsGiveNothingForAnotherKind)
{
    EXPECT_EQ(V::integer(3).doubleValue(), 3.0);
    EXPECT_EQ(V::boolean(true).doubleValue(), std::nullopt);
    EXPECT_EQ(V::integer(1).boolValue(), std::nullopt);
    EXPECT_EQ(V::boolean(false).boolValue(), false);
    EXPECT_EQ(V::integer(1).stringValue(), std::nullopt);
    EXPECT_EQ(V::array({}).stringArrayValue(), QStringList());
    EXPECT_EQ(V::array({V::string(u"a"_s), V::string(u"b"_s)}).stringArrayValue(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(V::array({V::string(u"a"_s), V::integer(1)}).stringArrayValue(), std::nullopt);
    EXPECT_EQ(V::string(u"a"_s).stringArrayValue(), std::nullopt);
    EXPECT_EQ(V::integer(1).arrayItems(), nullptr);
    EXPECT_EQ(V::integer(1).tableEntries(), nullptr);
}

TEST(SimpleTOMLValueTests, EqualityByKindAndPayload)
{
    EXPECT_EQ(V::integer(1), V::integer(1));
    EXPECT_NE(V::integer(1), V::floating(1.0));
    EXPECT_NE(V::floating(nan), V::floating(nan));
    EXPECT_EQ(V::floating(0.0), V::floating(-0.0));
    EXPECT_NE(V::array({V::integer(1), V::integer(2)}), V::array({V::integer(2), V::integer(1)}));
    EXPECT_EQ(tableOf({{u"a"_s, V::integer(1)}, {u"b"_s, V::string(u"x"_s)}}),
              tableOf({{u"b"_s, V::string(u"x"_s)}, {u"a"_s, V::integer(1)}}));
    EXPECT_NE(tableOf({{u"a"_s, V::integer(1)}}), tableOf({{u"a"_s, V::integer(1)}, {u"b"_s, V::integer(1)}}));
    EXPECT_NE(V::string(u"1"_s), V::integer(1));
    EXPECT_EQ(SimpleTOMLError::invalidLine(2, u"x"_s), SimpleTOMLError::invalidLine(2, u"x"_s));
    EXPECT_NE(SimpleTOMLError::invalidLine(2, u"x"_s), SimpleTOMLError::invalidValue(2, u"x"_s));
}

TEST(SimpleTOMLDocumentTests, ValueSetAndEnsureTable)
{
    SimpleTOMLDocument document;
    EXPECT_EQ(document.value({}), V::table({}));
    EXPECT_EQ(document.set(V::integer(1), {}), SimpleTOMLError::invalidKey(u"Empty TOML key"_s));
    EXPECT_EQ(document.set(V::integer(1), {u"a"_s}), std::nullopt);
    EXPECT_EQ(document.value({u"a"_s}), V::integer(1));
    EXPECT_EQ(document.value({u"a"_s, u"b"_s}), std::nullopt);   // through a value
    EXPECT_EQ(document.value({u"missing"_s}), std::nullopt);
    EXPECT_EQ(document.ensureTable({}), std::nullopt);
    EXPECT_EQ(document.ensureTable({u"a"_s, u"b"_s}), SimpleTOMLError::invalidKey(u"a.b"_s));
    EXPECT_EQ(document.value({u"a"_s}), V::integer(1));
    EXPECT_EQ(document.ensureTable({u"t"_s, u"u"_s}), std::nullopt);
    EXPECT_EQ(document.set(V::boolean(true), {u"t"_s, u"u"_s, u"v"_s}), std::nullopt);
    EXPECT_EQ(document.ensureTable({u"t"_s, u"u"_s}), std::nullopt);   // reused, keeps its keys
    EXPECT_EQ(document.value({u"t"_s, u"u"_s, u"v"_s}), V::boolean(true));
    // A dotted set through a value replaces it by a table.
    EXPECT_EQ(document.set(V::integer(2), {u"a"_s, u"b"_s}), std::nullopt);
    EXPECT_EQ(document.value({u"a"_s}), tableOf({{u"b"_s, V::integer(2)}}));
    EXPECT_EQ(document.value({}), tableOf({{u"a"_s, tableOf({{u"b"_s, V::integer(2)}})},
                                           {u"t"_s, tableOf({{u"u"_s, tableOf({{u"v"_s, V::boolean(true)}})}})}}));
}

TEST(SimpleTOMLParserLimits, DeepArraysFailWithTheLine)
{
    const QString deep = QString(5000, u'[') + QString(5000, u']');
    const SimpleTOMLError error = failure(u"# deep\nv = "_s + deep);
    EXPECT_EQ(error.kind, SimpleTOMLError::Kind::invalidValue);
    EXPECT_EQ(error.line, 2);
    EXPECT_TRUE(error.errorDescription().startsWith(u"Invalid TOML value at line 2: ["_s)) << error.errorDescription();

    // 64 levels are still read.
    const QString allowed = QString(64, u'[') + u'1' + QString(64, u']');
    const auto document = parsed(u"v = "_s + allowed);
    std::optional<V> value = document.value({u"v"_s});
    for (int level = 0; level < 64; ++level) {
        ASSERT_TRUE(value && value->arrayItems() && value->arrayItems()->size() == 1) << level;
        const V inner = value->arrayItems()->front();
        value = inner;
    }
    EXPECT_EQ(value, V::integer(1));
    EXPECT_FALSE(SimpleTOMLParser::parse(u"v = "_s + QString(65, u'[') + u'1' + QString(65, u']')).has_value());
}

TEST(SimpleTOMLParserLimits, LongDottedKeysFailAsInvalidKey)
{
    QStringList pieces;
    for (int index = 0; index < 20000; ++index)
        pieces.append(u"k"_s);
    const QString key = pieces.join(u'.');
    EXPECT_EQ(failure(key + u" = 1"_s), SimpleTOMLError::invalidKey(key));
    EXPECT_EQ(failure(u"["_s + key + u"]"_s), SimpleTOMLError::invalidKey(key));

    // A header and a key are counted together.
    const QString half = pieces.mid(0, 40).join(u'.');
    EXPECT_EQ(failure(u"["_s + half + u"]\n"_s + half + u" = 1"_s), SimpleTOMLError::invalidKey(half));
    const QString sixtyFour = pieces.mid(0, 64).join(u'.');
    EXPECT_TRUE(SimpleTOMLParser::parse(sixtyFour + u" = 1"_s).has_value());
}

TEST(SimpleTOMLParserLimits, LongLinesParseInLinearTime)
{
    // Many items, long strings and many dots; each would take minutes if the scan were quadratic.
    QStringList items;
    for (int index = 0; index < 200000; ++index)
        items.append(QString::number(index));
    const auto document = parsed(u"v = ["_s + items.join(u", "_s) + u"]\ns = \""_s + QString(1000000, u'x') + u"\"\n"_s
                                 + QString(200000, u'.') + u"k = 1"_s);
    ASSERT_TRUE(document.value({u"v"_s}).has_value());
    EXPECT_EQ(document.value({u"v"_s})->arrayItems()->size(), 200000u);
    EXPECT_EQ(document.value({u"k"_s}), V::integer(1));
}

TEST(SimpleTOMLParserTests, DecodesStrictUTF8)
{
    EXPECT_EQ(SimpleTOMLParser::decodeUTF8("a = \"\xc3\xa4\"\n"), u"a = \"ä\"\n"_s);
    EXPECT_EQ(SimpleTOMLParser::decodeUTF8("\xef\xbb\xbf" "a = 1"), u"a = 1"_s);
    EXPECT_EQ(SimpleTOMLParser::decodeUTF8(""), QString());
    EXPECT_EQ(SimpleTOMLParser::decodeUTF8("a = \"\xff\""), std::nullopt);
    EXPECT_EQ(SimpleTOMLParser::decodeUTF8("a = \"\xc3\""), std::nullopt);          // cut sequence
    EXPECT_EQ(SimpleTOMLParser::decodeUTF8("\xc0\xaf"), std::nullopt);              // overlong
    EXPECT_EQ(SimpleTOMLParser::decodeUTF8("\xed\xa0\x80"), std::nullopt);          // surrogate
}

// The number forms of the writer, each read back to the same double.
TEST(SimpleTOMLWriterTests, FormatsDoubles)
{
    const std::pair<double, const char*> cases[] = {
        {0.25, "0.25"}, {12.5, "12.5"}, {0.1, "0.1"}, {1.0 / 3.0, "0.3333333333333333"}, {0.0001, "0.0001"},
        {0.00012, "0.00012"}, {1e-05, "1e-05"}, {-2.5e-07, "-2.5e-07"}, {1.2345e-100, "1.2345e-100"},
        {5e-324, "5e-324"}, {2.0, "2.0"}, {0.0, "0.0"}, {-0.0, "-0.0"}, {-3.0, "-3.0"},
        {1e20, "100000000000000000000.0"}, {1e23, "99999999999999991611392.0"},
        {9007199254740993.0, "9007199254740992.0"}, {123456.75, "123456.75"},
        {nan, "nan"}, {-nan, "nan"}, {inf, "inf"}, {-inf, "-inf"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(SimpleTOMLWriter::formatDouble(number), QString::fromLatin1(text)) << text;
        const auto back = SimpleTOMLParser::parse(u"v = "_s + SimpleTOMLWriter::formatDouble(number));
        ASSERT_TRUE(back.has_value()) << text;
        const double read = *back->value({u"v"_s})->doubleValue();
        if (std::isnan(number))
            EXPECT_TRUE(std::isnan(read));
        else
            EXPECT_TRUE(read == number && std::signbit(read) == std::signbit(number)) << text;
    }
    const QString maximum = SimpleTOMLWriter::formatDouble(std::numeric_limits<double>::max());
    EXPECT_EQ(maximum.size(), 311);   // 309 digits and ".0"
    EXPECT_TRUE(maximum.startsWith(u"17976931348623157081"_s) && maximum.endsWith(u"858368.0"_s)) << maximum;
    EXPECT_EQ(SimpleTOMLParser::parse(u"v = "_s + maximum)->value({u"v"_s}), V::floating(std::numeric_limits<double>::max()));
}

TEST(SimpleTOMLWriterTests, WritesTheLines)
{
    EXPECT_EQ(SimpleTOMLWriter().output(), u"\n"_s);

    SimpleTOMLWriter writer;
    writer.root(u"schema_version"_s, std::int64_t{1});
    writer.section(u"general"_s);
    writer.value(u"start_at_login"_s, false);
    EXPECT_EQ(writer.output(), u"schema_version = 1\n\n[general]\nstart_at_login = false\n"_s);

    SimpleTOMLWriter all;
    all.section(u"capture.dadevoviza"_s);   // no blank line first
    all.value(u"format"_s, u"png"_s);
    all.value(u"count"_s, -12);
    all.value(u"big"_s, std::numeric_limits<std::int64_t>::min());
    all.value(u"on"_s, true);
    all.value(u"scale"_s, 1.5);
    all.stringArray(u"names"_s, {u"a"_s, u"b \"c\""_s});
    all.stringArray(u"none"_s, {});
    all.root(u"label"_s, u"x"_s);
    all.section(u"next"_s);
    EXPECT_EQ(all.output(), u"[capture.dadevoviza]\nformat = \"png\"\ncount = -12\nbig = -9223372036854775808\non = true\n"
                            "scale = 1.5\nnames = [\"a\", \"b \\\"c\\\"\"]\nnone = []\nlabel = \"x\"\n\n[next]\n"_s);
}

TEST(SimpleTOMLWriterTests, QuotesInOrder)
{
    EXPECT_EQ(SimpleTOMLWriter::quote(u""_s), u"\"\""_s);
    // A line break without an escape is left out: the parser would end the line there.
    EXPECT_EQ(SimpleTOMLWriter::quote(u"a\\b\"c\nd\te\rf#=[],"_s), u"\"a\\\\b\\\"c\\nd\\tef#=[],\""_s);
    EXPECT_EQ(SimpleTOMLWriter::quote(u"\\n"_s), u"\"\\\\n\""_s);
}

TEST(SimpleTOMLWriterTests, WrittenTextsParseBack)
{
    const QString texts[] = {
        u"line\nfeed, tab\t, quote \" and backslash \\"_s, u"\\"_s, u"\\\""_s, u"ends with \\"_s, u"#not a comment"_s,
        u"a = b"_s, u"[x]"_s, u"[1, 2]"_s, u"ünïcødé ✓ 🎉"_s, u""_s, u"\\q\\n\\t"_s, u"\""_s,
    };
    SimpleTOMLWriter writer;
    writer.section(u"t"_s);
    QStringList all;
    for (qsizetype index = 0; index < std::size(texts); ++index) {
        writer.value(u"k"_s + QString::number(index), texts[index]);
        all.append(texts[index]);
    }
    writer.stringArray(u"all"_s, all);
    writer.value(u"i"_s, std::int64_t{-9});
    writer.value(u"d"_s, 0.3);
    const SimpleTOMLDocument document = parsed(writer.output());
    for (qsizetype index = 0; index < std::size(texts); ++index)
        EXPECT_EQ(document.value({u"t"_s, u"k"_s + QString::number(index)}), V::string(texts[index])) << texts[index];
    EXPECT_EQ(document.value({u"t"_s, u"all"_s})->stringArrayValue(), all);
    EXPECT_EQ(document.value({u"t"_s, u"i"_s}), V::integer(-9));
    EXPECT_EQ(document.value({u"t"_s, u"d"_s}), V::floating(0.3));
}

// The line breaks the dialect has no escape for cannot stand inside a value's line: written
// without them, the text still parses, and nothing else of it is lost.
TEST(SimpleTOMLWriterTests, LineBreaksWithoutAnEscapeAreLeftOut)
{
    const QString text = u"a\rb\r\nc\vd\fe\u0085f\u2028g\u2029h \u0001\u007f"_s;
    SimpleTOMLWriter writer;
    writer.section(u"t"_s);
    writer.value(u"k"_s, text);
    writer.stringArray(u"all"_s, {text, u"x"_s});
    const SimpleTOMLDocument document = parsed(writer.output());
    const QString kept = u"ab\ncdefgh \u0001\u007f"_s;
    EXPECT_EQ(document.value({u"t"_s, u"k"_s}), V::string(kept));
    EXPECT_EQ(document.value({u"t"_s, u"all"_s})->stringArrayValue(), (QStringList{kept, u"x"_s}));
    EXPECT_EQ(writer.output().count(u'\n'), 3);
}

} // namespace
