#include "Services/TextRecognition/OCRTextLayout.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A line whose box has its lower-left corner at (x, y).
OCRTextLine lineAt(const QString& text, double x, double y, double width = 0.3, double height = 0.05)
{
    return {text, 0.9f, QRectF(x, y, width, height)};
}

OCRRequest layoutRequest(std::optional<QString> language = u"en"_s)
{
    return {QImage(), std::move(language), OCRContentType::interfaceText};
}

QStringList texts(const QList<OCRTextLine>& lines)
{
    QStringList out;
    for (const OCRTextLine& l : lines)
        out.append(l.text);
    return out;
}

TEST(OCRTextLayout, ReadingOrderOfThreeBoxesFollowsTheRecognizersOrderWhereTheTestIsNotTransitive)
{
    // Top and bottom are on different rows; each is on the same row as the middle one.
    const OCRTextLine top = lineAt(u"top"_s, 0.5, 0.50, 0.2, 0.1);
    const OCRTextLine middle = lineAt(u"middle"_s, 0.3, 0.45, 0.2, 0.1);
    const OCRTextLine bottom = lineAt(u"bottom"_s, 0.1, 0.40, 0.2, 0.1);
    struct Case {
        QList<OCRTextLine> input;
        QStringList expected;
    };
    const Case cases[] = {
        {{top, middle, bottom}, {u"middle"_s, u"top"_s, u"bottom"_s}},
        {{middle, bottom, top}, {u"bottom"_s, u"middle"_s, u"top"_s}},
        {{top, bottom, middle}, {u"top"_s, u"bottom"_s, u"middle"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(OCRTextLayout::sortLinesForReadingOrder(c.input)), c.expected) << texts(c.input).join(u',').toStdString();
}

TEST(OCRTextLayout, ReadingOrderRowsFromTheTopAndLeftToRightWithinARow)
{
    // The right box sits slightly higher but on the same row.
    const QList<OCRTextLine> lines{lineAt(u"right"_s, 0.6, 0.52), lineAt(u"left"_s, 0.1, 0.50), lineAt(u"below"_s, 0.1, 0.3),
        lineAt(u"above"_s, 0.4, 0.8)};
    EXPECT_EQ(texts(OCRTextLayout::sortLinesForReadingOrder(lines)),
        (QStringList{u"above"_s, u"left"_s, u"right"_s, u"below"_s}));
    EXPECT_TRUE(OCRTextLayout::sortLinesForReadingOrder({}).isEmpty());
}

TEST(OCRTextLayout, ReadingOrderOfManyLinesUsesTheMergeSortAndStaysStable)
{
    // 30 rows of 5 columns, shuffled; each cell twice (equal boxes keep the recognizer's order).
    QList<OCRTextLine> expected;
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 5; ++column)
            for (int copy = 0; copy < 2; ++copy)
                expected.append(lineAt(u"%1-%2-%3"_s.arg(row).arg(column).arg(copy), column * 0.2, 0.97 - row * 0.03, 0.15, 0.02));
    QList<OCRTextLine> shuffled = expected;
    QRandomGenerator random(7);
    for (qsizetype i = shuffled.size() - 1; i > 0; --i)
        shuffled.swapItemsAt(i, random.bounded(int(i + 1)));
    // Put the copies of every cell back in their order, as the recognizer would return them.
    QList<OCRTextLine> input;
    for (const OCRTextLine& l : shuffled)
        if (l.text.endsWith(u"-0"_s))
            input.append(l);
    for (const OCRTextLine& l : shuffled)
        if (l.text.endsWith(u"-1"_s))
            input.append(l);
    EXPECT_EQ(texts(OCRTextLayout::sortLinesForReadingOrder(input)), texts(expected));
    // Already sorted and reversed inputs (ascending and descending runs).
    EXPECT_EQ(texts(OCRTextLayout::sortLinesForReadingOrder(expected)), texts(expected));
}

TEST(OCRTextLayout, ParagraphsSplitOnlyWhereTheGapExceedsTheThreshold)
{
    // Heights 0.125: threshold max(0.75, 0.68) × 0.125 = 0.09375 (exact in binary).
    const OCRTextLine first = lineAt(u"a"_s, 0.1, 0.5, 0.3, 0.125);
    EXPECT_EQ(OCRTextLayout::groupParagraphs({first, lineAt(u"b"_s, 0.1, 0.28125, 0.3, 0.125)}).size(), 1);
    EXPECT_EQ(OCRTextLayout::groupParagraphs({first, lineAt(u"b"_s, 0.1, 0.28, 0.3, 0.125)}).size(), 2);
    EXPECT_TRUE(OCRTextLayout::groupParagraphs({}).isEmpty());
}

TEST(OCRTextLayout, FormattedText)
{
    struct Case {
        const char* name;
        QList<OCRTextLine> lines;
        std::optional<QString> language;
        QString expected;
    };
    const Case cases[] = {
        {"no lines", {}, u"en"_s, u""_s},
        {"single line is trimmed, never reflowed", {lineAt(u"  Hello world \n"_s, 0.1, 0.5)}, u"en"_s, u"Hello world"_s},
        {"two narrow stacked lines keep their break",
            {lineAt(u"File"_s, 0.1, 0.6), lineAt(u"Edit"_s, 0.1, 0.54)}, u"en"_s, u"File\nEdit"_s},
        {"four narrow stacked lines are joined with spaces",
            {lineAt(u"one"_s, 0.1, 0.6), lineAt(u"two"_s, 0.1, 0.54), lineAt(u"three"_s, 0.1, 0.48), lineAt(u"four"_s, 0.1, 0.42)},
            u"en"_s, u"one two three four"_s},
        {"wide lines are joined",
            {lineAt(u"The quick brown"_s, 0.1, 0.6, 0.5), lineAt(u"fox jumps"_s, 0.1, 0.54, 0.5)}, u"en"_s,
            u"The quick brown fox jumps"_s},
        {"a long line makes narrow lines reflow",
            {lineAt(u"abcdefghij abcdefghij abcdefgh"_s, 0.1, 0.6), lineAt(u"end"_s, 0.1, 0.54)}, u"en"_s,
            u"abcdefghij abcdefghij abcdefgh end"_s},
        {"boxes on one row are joined",
            {lineAt(u"left"_s, 0.1, 0.5, 0.1), lineAt(u"right"_s, 0.3, 0.51, 0.1)}, u"en"_s, u"left right"_s},
        {"comma attaches, hyphen mends, parentheses take a space",
            {lineAt(u"Hello"_s, 0.1, 0.6, 0.5), lineAt(u", well-"_s, 0.1, 0.54, 0.5), lineAt(u"known ("_s, 0.1, 0.48, 0.5),
                lineAt(u"(note)"_s, 0.1, 0.42, 0.5)},
            u"en"_s, u"Hello, wellknown ( (note)"_s},
        {"two narrow lines of Chinese keep their break",
            {lineAt(u"文件夹"_s, 0.1, 0.6, 0.2), lineAt(u"编辑器"_s, 0.1, 0.54, 0.2)}, u"en"_s, u"文件夹\n编辑器"_s},
        {"three narrow lines of Chinese are joined without spaces",
            {lineAt(u"文件夹"_s, 0.1, 0.6, 0.2), lineAt(u"编辑器"_s, 0.1, 0.54, 0.2), lineAt(u"窗口"_s, 0.1, 0.48, 0.2)}, u"en"_s,
            u"文件夹编辑器窗口"_s},
        {"Japanese joins Latin text without spaces",
            {lineAt(u"one"_s, 0.1, 0.6), lineAt(u"two"_s, 0.1, 0.54), lineAt(u"three"_s, 0.1, 0.48)}, u"ja"_s, u"onetwothree"_s},
        {"no language is a spaced script",
            {lineAt(u"one"_s, 0.1, 0.6), lineAt(u"two"_s, 0.1, 0.54), lineAt(u"three"_s, 0.1, 0.48), lineAt(u"four"_s, 0.1, 0.42)},
            std::nullopt, u"one two three four"_s},
        {"paragraphs are joined by a blank line; a blank paragraph leaves nothing",
            {lineAt(u"First"_s, 0.1, 0.8), lineAt(u"  "_s, 0.1, 0.5), lineAt(u"\t"_s, 0.1, 0.44), lineAt(u"Last"_s, 0.1, 0.2)},
            u"en"_s, u"First\n\nLast"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OCRTextLayout::formatText(c.lines, layoutRequest(c.language)), c.expected) << c.name;
}

TEST(OCRTextLayout, Measures)
{
    EXPECT_EQ(OCRTextMeasures::cjkCharacterCount(u"漢字かなカナ한글 abc"_s), 8);
    EXPECT_EQ(OCRTextMeasures::meaningfulCharacterCount(u"é1 漢, x!?"_s), 4);
    EXPECT_EQ(OCRTextMeasures::meaningfulCharacterCount(u"😀 𝐀"_s), 1);   // a symbol does not count, a math letter does
    EXPECT_TRUE(OCRTextMeasures::isCJKDominant(u"漢字漢字漢字"_s));
    EXPECT_FALSE(OCRTextMeasures::isCJKDominant(u"漢字漢字漢"_s));
    EXPECT_TRUE(OCRTextMeasures::isCJKDominant(u"abcdefghijkl漢字漢字漢字"_s));    // 18 meaningful, 6 CJK
    EXPECT_FALSE(OCRTextMeasures::isCJKDominant(u"abcdefghijklm漢字漢字漢"_s));    // 18 meaningful, 5 CJK
    for (const char* id : {"ja", "ko", "zh-Hans", "zh-Hant"})
        EXPECT_TRUE(OCRTextMeasures::isCJKLanguage(QString::fromLatin1(id)));
    EXPECT_FALSE(OCRTextMeasures::isCJKLanguage(u"zh"_s));
    EXPECT_EQ(OCRTextMeasures::normalizedLanguage(layoutRequest(u"zh-TW"_s)), u"zh-Hant"_s);
    EXPECT_EQ(OCRTextMeasures::normalizedLanguage(layoutRequest(u""_s)), std::nullopt);
}

} // namespace
