#include "Features/Annotate/Services/AnnotateTextSnapDetector.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/Services/AnnotateTextRecognizer.h"

#include <QImage>

#include <algorithm>

namespace AnnotateTextSnapDetector {

namespace {

using namespace AnnotationGeometry;

constexpr double kMinimumConfidence = 0.3;
constexpr double kMinimumLineWidth = 6;
constexpr double kMinimumLineHeight = 4;
constexpr double kMaximumLineHeightFraction = 0.25;

// A normalised box (origin bottom-left) in image points; no flip is needed.
QRectF toImagePoints(const QRectF& normalized, QSizeF size)
{
    return standardized(QRectF(normalized.x() * size.width(), normalized.y() * size.height(),
                               normalized.width() * size.width(), normalized.height() * size.height()));
}

// The [from, to) ranges of the maximal runs of non-whitespace characters.
QList<std::pair<qsizetype, qsizetype>> wordRanges(const QString& text)
{
    QList<std::pair<qsizetype, qsizetype>> ranges;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || text.at(i).isSpace();
        if (!space && start < 0)
            start = i;
        else if (space && start >= 0) {
            ranges.append({start, i});
            start = -1;
        }
    }
    return ranges;
}

QList<double> wordEdges(const RecognizedTextCandidate& candidate, const QRectF& bounds, QSizeF size)
{
    const double lo = minX(bounds), hi = maxX(bounds);
    QList<double> edges{lo, hi};
    for (const auto& [from, to] : wordRanges(candidate.string)) {
        const std::optional<QRectF> box = candidate.boundingBox ? candidate.boundingBox(from, to - from) : std::nullopt;
        if (!box)
            continue;
        const QRectF word = toImagePoints(*box, size);
        if (word.width() <= 0)
            continue;
        edges.append(std::clamp(minX(word), lo, hi));
        edges.append(std::clamp(maxX(word), lo, hi));
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

}  // namespace

AnnotateTextLineProfile detectLines(const QImage& image, QSizeF imagePointSize, const AnnotateTextRecognizer& recognizer)
{
    if (!(imagePointSize.width() > 0) || !(imagePointSize.height() > 0) || image.isNull())
        return AnnotateTextLineProfile::empty();
    const auto observations = recognizer.recognize(image, AnnotateTextRecognitionRequest{});
    if (!observations)
        return AnnotateTextLineProfile::empty();

    QList<AnnotateTextLine> lines;
    for (const RecognizedTextObservation& observation : *observations) {
        if (observation.confidence < kMinimumConfidence || !observation.topCandidate)
            continue;
        const QRectF bounds = toImagePoints(observation.boundingBox, imagePointSize);
        if (bounds.width() < kMinimumLineWidth || bounds.height() < kMinimumLineHeight
            || bounds.height() > kMaximumLineHeightFraction * imagePointSize.height())
            continue;
        lines.append({bounds, wordEdges(*observation.topCandidate, bounds, imagePointSize)});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const AnnotateTextLine& a, const AnnotateTextLine& b) {
        return midY(a.bounds) > midY(b.bounds);
    });
    return {std::move(lines)};
}

}  // namespace AnnotateTextSnapDetector
