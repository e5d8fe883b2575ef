#pragma once

#include "Services/TextRecognition/OCRTypes.h"

#include <QList>
#include <QString>

// Character and script measures shared by the text layout and the recognition quality score.
// Counting is by Unicode scalar.
namespace OCRTextMeasures {
bool isCJKScalar(char32_t scalar);     // U+3400–4DBF, U+4E00–9FFF, U+F900–FAFF
bool isKanaScalar(char32_t scalar);    // hiragana and katakana, U+3040–30FF
bool isHangulScalar(char32_t scalar);  // U+1100–11FF, U+3130–318F, U+AC00–D7AF
// Ideographs, kana and Hangul.
int cjkCharacterCount(const QString& text);
// Letters, marks and digits of any script, plus ideographs, kana and Hangul; no punctuation, symbols or spaces.
int meaningfulCharacterCount(const QString& text);
// "ja", "ko", "zh-Hans" and "zh-Hant".
bool isCJKLanguage(const QString& identifier);
// More than 5 CJK scalars below 18 meaningful ones; from 18 on, at least a third of them.
bool isCJKDominant(const QString& text);
// The request's preferred language mapped onto an offered one; none when absent, empty or not offered.
std::optional<QString> normalizedLanguage(const OCRRequest& request);
} // namespace OCRTextMeasures

// Turns recognised lines into the text a user copies: reading order, paragraphs by vertical gaps,
// wrapped lines joined into one (with or without spaces by script), paragraphs joined by blank lines.
// Boxes are normalised with the origin at the lower-left corner, y up.
namespace OCRTextLayout {
// Rows from the top, left to right within a row; a stable natural merge sort on the pairwise test,
// so arrangements where that test is not transitive come out in one fixed order.
QList<OCRTextLine> sortLinesForReadingOrder(const QList<OCRTextLine>& lines);
// Consecutive lines split where the gap between them exceeds the larger of 0.75 × the average
// height and 0.68 × the taller of the two.
QList<QList<OCRTextLine>> groupParagraphs(const QList<OCRTextLine>& lines);
// Two or more boxes whose vertical extent is at most 1.45 × their average height.
bool isSingleVisualRow(const QList<OCRTextLine>& lines);
// Whether the paragraph's lines are the wrapped pieces of one text rather than separate items.
bool shouldReflowParagraph(const QList<OCRTextLine>& paragraph, const OCRRequest& request);
// The paragraph's trimmed lines joined into one: without separator for CJK, else with spaces,
// mending hyphenated breaks and attaching leading ",.;:!?)]}%".
QString reflowedParagraphText(const QList<OCRTextLine>& paragraph, const OCRRequest& request);
// Lines in reading order to the final text; blank paragraphs leave no trace.
QString formatText(const QList<OCRTextLine>& lines, const OCRRequest& request);
} // namespace OCRTextLayout
