#pragma once

#include "Services/TextRecognition/OCRTypes.h"

#include <QString>

#include <optional>

struct TextRecognitionLine;
struct TextRecognitionReading;
struct VisionOCRProfile;

// A run's result with its quality score.
struct OCRScoredCandidate {
    OCRResult result;
    float score = 0;
};

// How the on-device cascade chooses a line's reading, scores a run, accepts it and compares runs.
// Pure functions. Languages are normalised ones ("vi", "zh-Hans"); none is no preference.
namespace OCRQualityScoring {
// Of the line's first five readings: the top one, or for "vi", "es", "fr" and "de" the viable
// reading with the highest language score (the earlier on a tie). None when the line has no reading.
std::optional<TextRecognitionReading> bestTextCandidate(const TextRecognitionLine& line, const OCRRequest& request);
// True exactly for "vi", "es", "fr" and "de".
bool shouldPreferDiacriticCandidates(const std::optional<QString>& language);
// The confidence, plus 0.025 a diacritic mark (at most 0.18) where diacritics are preferred, plus
// 0.08 for a Vietnamese tone or vowel letter under "vi".
float languageCandidateScore(const TextRecognitionReading& reading, const std::optional<QString>& language);
// The average confidence adjusted for length, line density and the expected script; not clamped.
float score(const OCRResult& result, const VisionOCRProfile& profile, const OCRRequest& request);
// Meaningful text whose measure (the average confidence for code, else the score) reaches the
// profile's minimum.
bool shouldAccept(const OCRResult& result, const VisionOCRProfile& profile, const OCRRequest& request, float qualityScore);
// The held candidate unless the new one scores strictly higher.
std::optional<OCRScoredCandidate> betterCandidate(
    const std::optional<OCRScoredCandidate>& held, const std::optional<OCRScoredCandidate>& candidate);
// Whether a scalar of the text is in the language's script (ideographs and kana for "ja", Hangul
// for "ko", ideographs for Chinese; any scalar for other languages).
bool containsExpectedScript(const QString& language, const QString& text);
// Within 0.28 of the top's confidence, both trimmed texts non-empty, and either canonically equal
// or equal once folded with at least as many diacritic marks as the top.
bool isViableDiacriticAlternative(const TextRecognitionReading& reading, const TextRecognitionReading& top);
// Case, diacritic and width folded, every whitespace character removed.
QString foldedForDiacriticComparison(const QString& text);
// Combining marks of the canonical decomposition.
int diacriticMarkCount(const QString& text);
bool containsVietnameseToneOrVowelMark(const QString& text);
} // namespace OCRQualityScoring
