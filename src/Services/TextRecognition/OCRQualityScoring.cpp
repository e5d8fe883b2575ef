#include "Services/TextRecognition/OCRQualityScoring.h"

#include "Platform/Text/TextRecognitionEngine.h"
#include "Services/TextRecognition/OCRTextLayout.h"
#include "Services/TextRecognition/VisionOCRProfile.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

template <class Predicate> bool anyScalar(const QString& text, Predicate predicate)
{
    const QList<uint> scalars = text.toUcs4();
    return std::ranges::any_of(scalars, [&](uint s) { return predicate(char32_t(s)); });
}

bool canonicallyEqual(const QString& a, const QString& b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

} // namespace

bool OCRQualityScoring::shouldPreferDiacriticCandidates(const std::optional<QString>& language)
{
    return language && (*language == u"vi" || *language == u"es" || *language == u"fr" || *language == u"de");
}

std::optional<TextRecognitionReading> OCRQualityScoring::bestTextCandidate(const TextRecognitionLine& line, const OCRRequest& request)
{
    const QList<TextRecognitionReading> readings = line.readings.first(std::min<qsizetype>(line.readings.size(), 5));
    if (readings.isEmpty())
        return std::nullopt;
    const TextRecognitionReading& top = readings.first();
    const std::optional<QString> language = OCRTextMeasures::normalizedLanguage(request);
    if (!shouldPreferDiacriticCandidates(language))
        return top;
    std::optional<TextRecognitionReading> best;
    float bestScore = 0;
    for (const TextRecognitionReading& reading : readings) {
        if (!isViableDiacriticAlternative(reading, top))
            continue;
        const float candidateScore = languageCandidateScore(reading, language);
        if (!best || candidateScore > bestScore) {
            best = reading;
            bestScore = candidateScore;
        }
    }
    return best ? best : top;
}

float OCRQualityScoring::languageCandidateScore(const TextRecognitionReading& reading, const std::optional<QString>& language)
{
    float value = reading.confidence;
    if (shouldPreferDiacriticCandidates(language))
        value += std::min(0.025f * float(diacriticMarkCount(reading.string)), 0.18f);
    if (language == u"vi"_s && containsVietnameseToneOrVowelMark(reading.string))
        value += 0.08f;
    return value;
}

float OCRQualityScoring::score(const OCRResult& result, const VisionOCRProfile& profile, const OCRRequest& request)
{
    const QString text = result.text.trimmed();
    if (text.isEmpty())
        return 0;
    const int meaningful = OCRTextMeasures::meaningfulCharacterCount(text);
    const int cjk = OCRTextMeasures::cjkCharacterCount(text);
    const qsizetype lineCount = result.lines.size();
    const std::optional<QString> language = OCRTextMeasures::normalizedLanguage(request);

    float value = result.averageConfidence;
    if (meaningful >= 24)
        value += 0.18f;
    else if (meaningful >= 12)
        value += 0.10f;
    else if (meaningful < 4)
        value -= 0.06f;
    else
        value += 0.04f;

    const float density = float(meaningful) / float(std::max<qsizetype>(lineCount, 1));
    if (density >= 10)
        value += 0.06f;
    else if (density < 1.5f)
        value -= 0.08f;

    if (cjk > 0) {
        value += 0.05f;
        if (profile.prefersCJKContent)
            value += 0.08f;
    } else if (profile.prefersCJKContent) {
        value -= 0.12f;
    }

    if (language && OCRTextMeasures::isCJKLanguage(*language)) {
        if (containsExpectedScript(*language, text))
            value += 0.12f;
        else if (cjk == 0)
            value -= 0.10f;
    }
    return value;
}

bool OCRQualityScoring::shouldAccept(
    const OCRResult& result, const VisionOCRProfile& profile, const OCRRequest& request, float qualityScore)
{
    const QString text = result.text.trimmed();
    if (text.isEmpty() || OCRTextMeasures::meaningfulCharacterCount(text) <= 0)
        return false;
    const float measure = request.contentType == OCRContentType::code ? result.averageConfidence : qualityScore;
    return measure >= profile.minimumAcceptableConfidence;
}

std::optional<OCRScoredCandidate> OCRQualityScoring::betterCandidate(
    const std::optional<OCRScoredCandidate>& held, const std::optional<OCRScoredCandidate>& candidate)
{
    if (!held)
        return candidate;
    if (!candidate)
        return held;
    return held->score >= candidate->score ? held : candidate;
}

bool OCRQualityScoring::containsExpectedScript(const QString& language, const QString& text)
{
    using namespace OCRTextMeasures;
    if (language == u"ja")
        return anyScalar(text, [](char32_t s) { return isCJKScalar(s) || isKanaScalar(s); });
    if (language == u"ko")
        return anyScalar(text, isHangulScalar);
    if (language == u"zh-Hans" || language == u"zh-Hant")
        return anyScalar(text, isCJKScalar);
    return !text.isEmpty();
}

bool OCRQualityScoring::isViableDiacriticAlternative(const TextRecognitionReading& reading, const TextRecognitionReading& top)
{
    if (reading.confidence < top.confidence - 0.28f)
        return false;
    const QString text = reading.string.trimmed();
    const QString topText = top.string.trimmed();
    if (text.isEmpty() || topText.isEmpty())
        return false;
    if (canonicallyEqual(text, topText))
        return true;
    return foldedForDiacriticComparison(text) == foldedForDiacriticComparison(topText)
        && diacriticMarkCount(text) >= diacriticMarkCount(topText);
}

QString OCRQualityScoring::foldedForDiacriticComparison(const QString& text)
{
    // Compatibility decomposition folds widths and splits the marks off their letters.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (const uint scalar : decomposed.toUcs4())
        if (!QChar::isMark(char32_t(scalar)))
            stripped.append(QChar::fromUcs4(char32_t(scalar)));
    QString out;
    out.reserve(stripped.size());
    // Full case folding: the sharp s folds to "ss" (simple folding keeps it).
    const QString folded = stripped.toCaseFolded().replace(u'ß', u"ss"_s);
    for (const uint scalar : folded.toUcs4())
        if (!QChar::isSpace(char32_t(scalar)))
            out.append(QChar::fromUcs4(char32_t(scalar)));
    return out;
}

int OCRQualityScoring::diacriticMarkCount(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    const QList<uint> scalars = decomposed.toUcs4();
    return int(std::ranges::count_if(scalars, [](uint s) { return QChar::isMark(char32_t(s)); }));
}

bool OCRQualityScoring::containsVietnameseToneOrVowelMark(const QString& text)
{
    static const QRegularExpression pattern(u"[ăâđêôơưĂÂĐÊÔƠƯàáảãạằắẳẵặầấẩẫậèéẻẽẹềếểễệìíỉĩịòóỏõọồốổỗộờớởỡợùúủũụừứửữựỳýỷỹỵ]"_s);
    return pattern.match(text).hasMatch();
}
