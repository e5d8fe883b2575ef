#include "Services/TextRecognition/OCRQualityScoring.h"

#include "Platform/Text/TextRecognitionEngine.h"
#include "Services/TextRecognition/VisionOCRProfile.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace OCRQualityScoring;

namespace {

OCRRequest request(std::optional<QString> language, OCRContentType type = OCRContentType::interfaceText)
{
    return OCRRequest {QImage(), std::move(language), type};
}

OCRResult result(const QString& text, float confidence, int lineCount = 1)
{
    OCRResult r;
    r.text = text;
    r.averageConfidence = confidence;
    for (int i = 0; i < lineCount; ++i)
        r.lines.append(OCRTextLine {text, confidence, {}});
    return r;
}

const QString thirty = u"abcdefghijklmnopqrstuvwxyzabcd"_s;

TEST(OCRQualityScoring, ScoreAddsLengthDensityAndScript)
{
    const VisionOCRProfile& latin = VisionOCRProfile::defaultInterface();
    const VisionOCRProfile& cjk = VisionOCRProfile::japaneseInterface();
    const struct {
        const char* what;
        OCRResult result;
        const VisionOCRProfile& profile;
        std::optional<QString> language;
        float expected;
    } cases[] = {
        {"only spaces and breaks", result(u"  \n \t\n"_s, 0.99f), latin, u"en"_s, 0.0f},
        {"30 on one line", result(thirty, 0.5f), latin, u"en"_s, 0.74f},
        {"30 over 30 lines", result(thirty, 0.5f, 30), latin, u"en"_s, 0.60f},
        {"latin under ja with a CJK profile", result(thirty, 0.5f), cjk, u"ja"_s, 0.74f - 0.12f - 0.10f},
        {"12 meaningful, density 12", result(u"abcdef, ghijkl!"_s, 0.5f), latin, std::nullopt, 0.5f + 0.10f + 0.06f},
        {"11 meaningful over 2 lines", result(u"abcde fghijk"_s, 0.5f, 2), latin, std::nullopt, 0.5f + 0.04f},
        {"4 meaningful", result(u"abcd"_s, 0.5f), latin, std::nullopt, 0.5f + 0.04f},
        {"3 meaningful over 2 lines", result(u"a.b.c"_s, 0.5f, 2), latin, std::nullopt, 0.5f - 0.06f},
        {"kana under ja with a CJK profile", result(u"設定をひらく"_s, 0.5f), cjk, u"ja"_s, 0.5f + 0.04f + 0.05f + 0.08f + 0.12f},
        {"ideographs under ko: CJK but not Hangul", result(u"設定設定"_s, 0.5f), latin, u"ko"_s, 0.5f + 0.04f + 0.05f},
        {"CJK profile without CJK, no language", result(thirty, 0.5f), cjk, std::nullopt, 0.74f - 0.12f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(score(c.result, c.profile, request(c.language)), c.expected, 1e-5) << c.what;
}

TEST(OCRQualityScoring, AcceptanceMeasuresScoreOrCodeConfidence)
{
    const VisionOCRProfile code = VisionOCRProfile::resolve(request(std::nullopt, OCRContentType::code));
    const VisionOCRProfile& latin = VisionOCRProfile::defaultInterface();
    const struct {
        const char* what;
        OCRResult result;
        const VisionOCRProfile& profile;
        OCRContentType type;
        float score;
        bool accepted;
    } cases[] = {
        {"blank text, high confidence", result(u" \n "_s, 0.99f), latin, OCRContentType::interfaceText, 0.99f, false},
        {"punctuation only", result(u"..."_s, 0.99f), latin, OCRContentType::interfaceText, 0.99f, false},
        {"code at the threshold with a low score", result(u"x"_s, 0.42f), code, OCRContentType::code, 0.1f, true},
        {"code just below", result(u"x"_s, 0.41f), code, OCRContentType::code, 0.9f, false},
        {"score at the threshold", result(u"x"_s, 0.1f), latin, OCRContentType::interfaceText, 0.58f, true},
        {"score below", result(u"x"_s, 0.9f), latin, OCRContentType::interfaceText, 0.57f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shouldAccept(c.result, c.profile, request(std::nullopt, c.type), c.score), c.accepted) << c.what;
}

TEST(OCRQualityScoring, BetterCandidateKeepsTheHeldOneOnTies)
{
    const OCRScoredCandidate first {result(u"first"_s, 0.5f), 0.5f};
    const OCRScoredCandidate same {result(u"second"_s, 0.5f), 0.5f};
    const OCRScoredCandidate higher {result(u"higher"_s, 0.5f), 0.51f};
    EXPECT_EQ(betterCandidate(first, same)->result.text, u"first"_s);
    EXPECT_EQ(betterCandidate(first, higher)->result.text, u"higher"_s);
    EXPECT_EQ(betterCandidate(higher, first)->result.text, u"higher"_s);
    EXPECT_EQ(betterCandidate(std::nullopt, first)->result.text, u"first"_s);
    EXPECT_EQ(betterCandidate(first, std::nullopt)->result.text, u"first"_s);
    EXPECT_FALSE(betterCandidate(std::nullopt, std::nullopt));
}

TEST(OCRQualityScoring, ReadingChoiceByLanguage)
{
    const auto line = [](std::initializer_list<TextRecognitionReading> readings) {
        TextRecognitionLine l;
        l.readings = readings;
        return l;
    };
    const struct {
        const char* what;
        TextRecognitionLine line;
        std::optional<QString> language;
        QString chosen;
    } cases[] = {
        {"en takes the first even below a later one", line({{u"Ecran"_s, 0.5f}, {u"Other"_s, 0.9f}}), u"en"_s, u"Ecran"_s},
        {"no language takes the first", line({{u"Ecran"_s, 0.5f}, {u"Écran"_s, 0.9f}}), std::nullopt, u"Ecran"_s},
        {"fr: one more accent within 0.28 lifts past the top", line({{u"Ecran"_s, 0.60f}, {u"Écran"_s, 0.59f}}), u"fr"_s, u"Écran"_s},
        {"fr: the accent's bonus is not enough", line({{u"Ecran"_s, 0.60f}, {u"Écran"_s, 0.57f}}), u"fr"_s, u"Ecran"_s},
        {"fr: other letters are never chosen", line({{u"Ecran"_s, 0.60f}, {u"Écrin"_s, 0.99f}}), u"fr"_s, u"Ecran"_s},
        {"fr: more than 0.28 below the top", line({{u"Ecran"_s, 0.90f}, {u"Écran"_s, 0.61f}}), u"fr"_s, u"Ecran"_s},
        {"fr: fewer accents than the top", line({{u"Écrân"_s, 0.50f}, {u"Ecrân"_s, 0.60f}}), u"fr"_s, u"Écrân"_s},
        {"de: only the first five readings count",
            line({{u"Uber"_s, 0.6f}, {u"x"_s, 0.6f}, {u"y"_s, 0.6f}, {u"z"_s, 0.6f}, {u"w"_s, 0.6f}, {u"Über"_s, 0.6f}}), u"de"_s,
            u"Uber"_s},
        {"vi: tone letters earn the Vietnamese bonus", line({{u"Man hinh"_s, 0.70f}, {u"Màn hình"_s, 0.60f}}), u"vi"_s, u"Màn hình"_s},
        {"vi: the stroked d is a letter of its own", line({{u"Cai dat"_s, 0.70f}, {u"Cài đặt"_s, 0.69f}}), u"vi"_s, u"Cai dat"_s},
        {"es: a blank top leaves nothing viable", line({{u"  "_s, 0.9f}, {u"rápido"_s, 0.9f}}), u"es"_s, u"  "_s},
        {"fr: equal readings tie to the earlier", line({{u"été"_s, 0.6f}, {u"e\u0301te\u0301"_s, 0.6f}}), u"fr"_s, u"été"_s},
    };
    for (const auto& c : cases) {
        const auto chosen = bestTextCandidate(c.line, request(c.language));
        ASSERT_TRUE(chosen) << c.what;
        EXPECT_EQ(chosen->string, c.chosen) << c.what;
    }
    EXPECT_FALSE(bestTextCandidate(TextRecognitionLine {}, request(u"fr"_s)));
}

TEST(OCRQualityScoring, LanguageCandidateScore)
{
    const struct {
        QString text;
        std::optional<QString> language;
        float expected;
    } cases[] = {
        {u"Écran"_s, u"en"_s, 0.5f},
        {u"Écran"_s, u"fr"_s, 0.525f},
        {u"ǘǘǘǘǘ"_s, u"de"_s, 0.5f + 0.18f}, // ten marks, capped
        {u"Cài đặt"_s, u"vi"_s, 0.5f + 0.075f + 0.08f},
        {u"Cai dat"_s, u"vi"_s, 0.5f},
        {u"Cài"_s, u"es"_s, 0.525f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(languageCandidateScore({c.text, 0.5f}, c.language), c.expected, 1e-5) << c.text.toStdString();
}

TEST(OCRQualityScoring, FoldingMarksAndScripts)
{
    const struct {
        QString text;
        QString folded;
        int marks;
    } folds[] = {
        {u"Écran Noir"_s, u"ecrannoir"_s, 1}, {u"ＡＢＣ ｄ"_s, u"abcd"_s, 0}, {u"Straße\n\tx"_s, u"strassex"_s, 0},
        {u"e\u0301te\u0301"_s, u"ete"_s, 2}, {u"Tiếng Việt"_s, u"tiengviet"_s, 4}, {u"\u20DD"_s, u""_s, 1}, // an enclosing mark alone
    };
    for (const auto& f : folds) {
        EXPECT_EQ(foldedForDiacriticComparison(f.text), f.folded) << f.text.toStdString();
        EXPECT_EQ(diacriticMarkCount(f.text), f.marks) << f.text.toStdString();
    }

    EXPECT_TRUE(containsVietnameseToneOrVowelMark(u"Màn hình"_s));
    EXPECT_TRUE(containsVietnameseToneOrVowelMark(u"Đ"_s));
    EXPECT_FALSE(containsVietnameseToneOrVowelMark(u"Man hinh"_s));
    EXPECT_FALSE(containsVietnameseToneOrVowelMark(u"a\u0300"_s)); // decomposed: no match

    const struct {
        QString language;
        QString text;
        bool expected;
    } scripts[] = {
        {u"ja"_s, u"abc ひ"_s, true},
        {u"ja"_s, u"設"_s, true},
        {u"ja"_s, u"환"_s, false},
        {u"ko"_s, u"환경"_s, true},
        {u"ko"_s, u"設定"_s, false},
        {u"zh-Hans"_s, u"设置"_s, true},
        {u"zh-Hant"_s, u"ひ"_s, false},
        {u"en"_s, u"x"_s, true},
        {u"en"_s, u""_s, false},
    };
    for (const auto& s : scripts)
        EXPECT_EQ(containsExpectedScript(s.language, s.text), s.expected) << s.language.toStdString() << " " << s.text.toStdString();

    EXPECT_TRUE(isViableDiacriticAlternative({u" Ecran "_s, 0.5f}, {u"Ecran"_s, 0.78f}));
    EXPECT_FALSE(isViableDiacriticAlternative({u"Ecran"_s, 0.49f}, {u"Ecran"_s, 0.78f}));
    EXPECT_FALSE(isViableDiacriticAlternative({u""_s, 0.9f}, {u""_s, 0.9f}));
}

} // namespace
