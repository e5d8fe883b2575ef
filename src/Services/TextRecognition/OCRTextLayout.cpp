#include "Services/TextRecognition/OCRTextLayout.h"

#include "Services/Localization/AppLanguageManager.h"
#include "Shared/Extensions/ReadingOrder.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

bool OCRTextMeasures::isCJKScalar(char32_t s)
{
    return (s >= 0x3400 && s <= 0x4DBF) || (s >= 0x4E00 && s <= 0x9FFF) || (s >= 0xF900 && s <= 0xFAFF);
}

bool OCRTextMeasures::isKanaScalar(char32_t s)
{
    return s >= 0x3040 && s <= 0x30FF;
}

bool OCRTextMeasures::isHangulScalar(char32_t s)
{
    return (s >= 0x1100 && s <= 0x11FF) || (s >= 0x3130 && s <= 0x318F) || (s >= 0xAC00 && s <= 0xD7AF);
}

namespace {

bool isCJKFamily(char32_t s)
{
    return OCRTextMeasures::isCJKScalar(s) || OCRTextMeasures::isKanaScalar(s) || OCRTextMeasures::isHangulScalar(s);
}

bool isAlphanumeric(char32_t s)
{
    switch (QChar::category(s)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

int OCRTextMeasures::cjkCharacterCount(const QString& text)
{
    const QList<uint> scalars = text.toUcs4();
    return int(std::count_if(scalars.begin(), scalars.end(), [](uint s) { return isCJKFamily(s); }));
}

int OCRTextMeasures::meaningfulCharacterCount(const QString& text)
{
    const QList<uint> scalars = text.toUcs4();
    return int(std::count_if(scalars.begin(), scalars.end(),
        [](uint s) { return !QChar::isSpace(s) && (isAlphanumeric(s) || isCJKFamily(s)); }));
}

bool OCRTextMeasures::isCJKLanguage(const QString& id)
{
    return id == "ja"_L1 || id == "ko"_L1 || id == "zh-Hans"_L1 || id == "zh-Hant"_L1;
}

bool OCRTextMeasures::isCJKDominant(const QString& text)
{
    const int meaningful = meaningfulCharacterCount(text);
    const int cjk = cjkCharacterCount(text);
    return meaningful < 18 ? cjk > 5 : cjk >= meaningful / 3;
}

std::optional<QString> OCRTextMeasures::normalizedLanguage(const OCRRequest& request)
{
    return AppLanguageManager::normalizedLanguageIdentifier(request.preferredLanguageIdentifier);
}

namespace {

using Lines = std::vector<OCRTextLine>;

double maxY(const QRectF& r) { return r.y() + r.height(); }

bool usesCJKJoining(const QList<OCRTextLine>& paragraph, const OCRRequest& request)
{
    const std::optional<QString> language = OCRTextMeasures::normalizedLanguage(request);
    if (language && OCRTextMeasures::isCJKLanguage(*language))
        return true;
    QString joined;
    for (const OCRTextLine& line : paragraph)
        joined += line.text;
    return OCRTextMeasures::isCJKDominant(joined);
}

} // namespace

QList<OCRTextLine> OCRTextLayout::sortLinesForReadingOrder(const QList<OCRTextLine>& lines)
{
    Lines v(lines.begin(), lines.end());
    ReadingOrder::sort(v, [](const OCRTextLine& line) -> const QRectF& { return line.boundingBox; });
    return QList<OCRTextLine>(v.begin(), v.end());
}

QList<QList<OCRTextLine>> OCRTextLayout::groupParagraphs(const QList<OCRTextLine>& lines)
{
    QList<QList<OCRTextLine>> paragraphs;
    if (lines.isEmpty())
        return paragraphs;
    double heightSum = 0;
    for (const OCRTextLine& line : lines)
        heightSum += line.boundingBox.height();
    const double averageHeight = heightSum / double(lines.size());

    QList<OCRTextLine> current{lines.first()};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QRectF& previous = current.last().boundingBox;
        const QRectF& box = lines[i].boundingBox;
        const double gap = previous.y() - maxY(box);
        const double threshold = std::max(0.75 * averageHeight, 0.68 * std::max(previous.height(), box.height()));
        if (gap > threshold) {
            paragraphs.append(current);
            current = {lines[i]};
        } else {
            current.append(lines[i]);
        }
    }
    paragraphs.append(current);
    return paragraphs;
}

bool OCRTextLayout::isSingleVisualRow(const QList<OCRTextLine>& lines)
{
    if (lines.size() < 2)
        return false;
    double lowest = lines.first().boundingBox.y();
    double highest = maxY(lines.first().boundingBox);
    double heightSum = 0;
    for (const OCRTextLine& line : lines) {
        lowest = std::min(lowest, line.boundingBox.y());
        highest = std::max(highest, maxY(line.boundingBox));
        heightSum += line.boundingBox.height();
    }
    const double averageHeight = heightSum / double(lines.size());
    if (averageHeight <= 0)
        return false;
    return highest - lowest <= 1.45 * averageHeight;
}

bool OCRTextLayout::shouldReflowParagraph(const QList<OCRTextLine>& paragraph, const OCRRequest& request)
{
    const qsizetype n = paragraph.size();
    if (n < 2)
        return false;
    if (isSingleVisualRow(paragraph))
        return true;
    double widthSum = 0;
    int longest = 0;
    for (const OCRTextLine& line : paragraph) {
        widthSum += line.boundingBox.width();
        longest = std::max(longest, OCRTextMeasures::meaningfulCharacterCount(line.text));
    }
    const double averageWidth = widthSum / double(n);
    if (usesCJKJoining(paragraph, request))
        return averageWidth >= 0.24 || n != 2;
    return averageWidth >= 0.36 || longest >= 28 || n > 3;
}

QString OCRTextLayout::reflowedParagraphText(const QList<OCRTextLine>& paragraph, const OCRRequest& request)
{
    static const QString leadingInlinePunctuation = u",.;:!?)]}%"_s;
    const bool spaced = !usesCJKJoining(paragraph, request);
    QString result;
    bool started = false;
    for (const OCRTextLine& line : paragraph) {
        const QString piece = line.text.trimmed();
        if (piece.isEmpty())
            continue;
        if (!started) {
            result = piece;
            started = true;
        } else if (!spaced) {
            result += piece;
        } else if (result.endsWith(u'-')) {
            result.chop(1);
            result += piece;
        } else if (leadingInlinePunctuation.contains(piece.front())) {
            result += piece;
        } else {
            result += u' ' + piece;
        }
    }
    return result;
}

QString OCRTextLayout::formatText(const QList<OCRTextLine>& lines, const OCRRequest& request)
{
    QStringList texts;
    for (const QList<OCRTextLine>& paragraph : groupParagraphs(lines)) {
        QString text;
        if (shouldReflowParagraph(paragraph, request)) {
            text = reflowedParagraphText(paragraph, request);
        } else {
            QStringList pieces;
            for (const OCRTextLine& line : paragraph)
                pieces.append(line.text.trimmed());
            text = pieces.join(u'\n');
        }
        text = text.trimmed();
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(u"\n\n"_s);
}
