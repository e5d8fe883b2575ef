#include "Services/TextRecognition/OCRTextLayout.h"

#include "Services/Localization/AppLanguageManager.h"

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

double midY(const QRectF& r) { return r.y() + r.height() / 2; }
double maxY(const QRectF& r) { return r.y() + r.height(); }

// Whether `a` is read before `b`.
bool readBefore(const OCRTextLine& a, const OCRTextLine& b)
{
    const QRectF& ra = a.boundingBox;
    const QRectF& rb = b.boundingBox;
    if (std::abs(midY(ra) - midY(rb)) > 0.6 * std::max(ra.height(), rb.height()))
        return maxY(ra) > maxY(rb);
    return ra.x() < rb.x();
}

// Inserts lines [sortedEnd, end) into the sorted range [begin, sortedEnd), never past `begin`.
void insertionSort(Lines& v, size_t begin, size_t sortedEnd, size_t end)
{
    for (size_t i = sortedEnd; i < end; ++i)
        for (size_t j = i; j > begin && readBefore(v[j], v[j - 1]); --j)
            std::swap(v[j], v[j - 1]);
}

size_t minimumRunLength(size_t n)
{
    if (n < 64)
        return n;
    bool shiftedOutBit = false;
    while (n >= 64) {
        shiftedOutBit |= (n & 1) != 0;
        n >>= 1;
    }
    return n + (shiftedOutBit ? 1 : 0);
}

// Merges the adjacent sorted ranges [low, mid) and [mid, high), stably.
void mergeRuns(Lines& v, size_t low, size_t mid, size_t high)
{
    if (mid - low < high - mid) {
        const Lines left(v.begin() + qsizetype(low), v.begin() + qsizetype(mid));
        size_t l = 0, r = mid, out = low;
        while (l < left.size() && r < high)
            v[out++] = readBefore(v[r], left[l]) ? v[r++] : left[l++];
        while (l < left.size())
            v[out++] = left[l++];
    } else {
        const Lines right(v.begin() + qsizetype(mid), v.begin() + qsizetype(high));
        size_t l = mid, r = right.size(), out = high;
        while (l > low && r > 0) {
            --out;
            if (readBefore(right[r - 1], v[l - 1]))
                v[out] = v[--l];
            else
                v[out] = right[--r];
        }
        while (r > 0)
            v[--out] = right[--r];
    }
}

struct Run {
    size_t start;
    size_t length;
};

void mergeAt(Lines& v, std::vector<Run>& runs, size_t index)
{
    Run& lower = runs[index];
    const Run& upper = runs[index + 1];
    mergeRuns(v, lower.start, lower.start + lower.length, upper.start + upper.length);
    lower.length += upper.length;
    runs.erase(runs.begin() + qsizetype(index) + 1);
}

void mergeTopRuns(Lines& v, std::vector<Run>& runs)
{
    while (runs.size() > 1) {
        size_t last = runs.size() - 1;
        const auto len = [&](size_t i) { return runs[i].length; };
        if ((last >= 3 && len(last - 3) <= len(last - 2) + len(last - 1))
            || (last >= 2 && len(last - 2) <= len(last - 1) + len(last))) {
            if (len(last - 2) < len(last))
                --last;
        } else if (len(last - 1) > len(last)) {
            break;
        }
        mergeAt(v, runs, last - 1);
    }
}

void readingOrderSort(Lines& v)
{
    const size_t n = v.size();
    const size_t minRun = minimumRunLength(n);
    if (n <= minRun) {
        insertionSort(v, 0, 1, n);
        return;
    }
    std::vector<Run> runs;
    size_t start = 0;
    while (start < n) {
        size_t end = start + 1;
        if (end < n) {
            if (readBefore(v[end], v[start])) {
                ++end;
                while (end < n && readBefore(v[end], v[end - 1]))
                    ++end;
                std::reverse(v.begin() + qsizetype(start), v.begin() + qsizetype(end));
            } else {
                ++end;
                while (end < n && !readBefore(v[end], v[end - 1]))
                    ++end;
            }
        }
        if (end < n && end - start < minRun) {
            const size_t newEnd = std::min(start + minRun, n);
            insertionSort(v, start, end, newEnd);
            end = newEnd;
        }
        runs.push_back({start, end - start});
        mergeTopRuns(v, runs);
        start = end;
    }
    while (runs.size() > 1)
        mergeAt(v, runs, runs.size() - 2);
}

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
    readingOrderSort(v);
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
