#include "Services/MediaAnalysis/ForegroundCutoutService.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QCoreApplication>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keeps the input's pixels where the mask is set, premultiplied by the mask's value; none when
// the mask is empty.
std::optional<QImage> maskedCanvas(const QImage& image, const QImage& mask)
{
    QImage canvas = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return QImage();
    bool any = false;
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        const uchar* coverage = mask.constScanLine(y);
        for (int x = 0; x < canvas.width(); ++x) {
            const uint m = coverage[x];
            any = any || m > 0;
            if (m == 255)
                continue;
            const QRgb p = row[x];
            const auto scaled = [m](uint channel) { return (channel * m + 127) / 255; };
            row[x] = qRgba(int(scaled(uint(qRed(p)))), int(scaled(uint(qGreen(p)))), int(scaled(uint(qBlue(p)))),
                           int(scaled(uint(qAlpha(p)))));
        }
    }
    if (!any)
        return std::nullopt;
    return canvas;
}

} // namespace

ForegroundCutoutService::ForegroundCutoutService(const SubjectMaskEstimator& estimator, DiagnosticLogger& logger)
    : m_estimator(estimator), m_logger(logger)
{
}

ForegroundCutoutService& ForegroundCutoutService::shared()
{
    static const GrabCutSubjectMaskEstimator estimator;
    static ForegroundCutoutService instance(estimator, DiagnosticLogger::shared());
    return instance;
}

void ForegroundCutoutService::extractForegroundResult(const QImage& image,
                                                      std::function<void(ForegroundCutoutOutcome)> done) const
{
    extractForegroundResult(image, ForegroundAutoCropPolicy{}, std::move(done));
}

void ForegroundCutoutService::extractForegroundResult(const QImage& image, const ForegroundAutoCropPolicy& policy,
                                                      std::function<void(ForegroundCutoutOutcome)> done) const
{
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Foreground cutout started"_s,
                 {{u"width"_s, image.width()}, {u"height"_s, image.height()},
                  {u"mode"_s, u"full-canvas+auto-crop-eval"_s}});
    QtConcurrent::run(QThreadPool::globalInstance(),
                      [this, image, policy] { return extractForegroundResultBlocking(image, policy); })
        .then(QCoreApplication::instance(), [this, done = std::move(done)](ForegroundCutoutOutcome outcome) {
            if (outcome) {
                m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Foreground cutout completed"_s,
                             {{u"width"_s, outcome->fullCanvasImage.width()},
                              {u"height"_s, outcome->fullCanvasImage.height()},
                              {u"decision"_s, rawValue(outcome->autoCropDecision)},
                              {u"hasSuggestedCrop"_s, outcome->suggestedAutoCropRect.has_value()}});
            } else {
                m_logger.logError(DiagnosticLogCategory::capture, outcome.error(), u"Foreground cutout failed"_s);
            }
            done(std::move(outcome));
        });
}

ForegroundCutoutOutcome ForegroundCutoutService::extractForegroundResultBlocking(const QImage& image,
                                                                                 const ForegroundAutoCropPolicy& policy) const
{
    using Kind = ForegroundCutoutError::Kind;
    const auto mask = m_estimator.subjectMask(image);
    if (!mask)
        return std::unexpected(ForegroundCutoutError{.kind = Kind::cutoutFailed, .underlyingDescription = mask.error().description()});
    if (mask->size() != image.size() || mask->format() != QImage::Format_Grayscale8)
        return std::unexpected(ForegroundCutoutError{.kind = Kind::imageConversionFailed, .underlyingDescription = {}});
    const std::optional<QImage> canvas = maskedCanvas(image, *mask);
    if (!canvas)
        return std::unexpected(ForegroundCutoutError{.kind = Kind::noSubjectDetected, .underlyingDescription = {}});
    if (canvas->isNull())
        return std::unexpected(ForegroundCutoutError{.kind = Kind::imageConversionFailed, .underlyingDescription = {}});
    const ForegroundAutoCropEvaluation evaluation = evaluateAutoCropSuggestion(*canvas, policy);
    return ForegroundCutoutResult{
        .fullCanvasImage = *canvas,
        .suggestedAutoCropRect = evaluation.rect ? std::optional<QRectF>(QRectF(*evaluation.rect)) : std::nullopt,
        .autoCropDecision = evaluation.decision,
    };
}

std::optional<QRect> ForegroundCutoutService::alphaBounds(const QImage& image, uint8_t alphaThreshold)
{
    if (image.width() < 1 || image.height() < 1)
        return std::nullopt;
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    if (alpha.isNull())
        return std::nullopt;
    int left = alpha.width(), top = alpha.height(), right = -1, bottom = -1;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            if (row[x] <= alphaThreshold)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return std::nullopt;
    return QRect(left, top, right - left + 1, bottom - top + 1);
}

ForegroundAutoCropEvaluation ForegroundCutoutService::evaluateAutoCropSuggestion(const QImage& cutout,
                                                                                 const ForegroundAutoCropPolicy& policy)
{
    using Decision = ForegroundAutoCropDecision;
    const std::optional<QRect> bounds = alphaBounds(cutout, policy.alphaThreshold);
    if (!bounds)
        return {std::nullopt, Decision::skippedNoOpaquePixels};

    const int width = cutout.width(), height = cutout.height();
    const double area = std::max(double(width) * double(height), 1.0);
    if (bounds->width() < policy.minimumSubjectDimensionPixels || bounds->height() < policy.minimumSubjectDimensionPixels
        || double(bounds->width()) * double(bounds->height()) / area < policy.minimumSubjectAreaRatio)
        return {std::nullopt, Decision::skippedSubjectTooSmall};

    const int inset = policy.edgeInsetPixels;
    if (bounds->x() <= inset || bounds->y() <= inset || bounds->x() + bounds->width() >= width - inset
        || bounds->y() + bounds->height() >= height - inset)
        return {std::nullopt, Decision::skippedTouchesEdge};

    int padding = int(policy.paddingRatio * double(std::min(width, height)));
    padding = std::min(policy.maximumPaddingPixels, padding);
    padding = std::max(policy.minimumPaddingPixels, padding);
    QRect crop = *bounds;
    if (padding >= 1) {
        const QRect grown = bounds->adjusted(-padding, -padding, padding, padding).intersected(QRect(0, 0, width, height));
        if (!grown.isEmpty())
            crop = grown;
    }

    const double widthReduction = 1.0 - double(crop.width()) / double(width);
    const double heightReduction = 1.0 - double(crop.height()) / double(height);
    const double areaReduction = 1.0 - double(crop.width()) * double(crop.height()) / area;
    if (widthReduction >= policy.minimumReductionRatio || heightReduction >= policy.minimumReductionRatio
        || areaReduction >= policy.minimumReductionRatio)
        return {crop, Decision::suggested};
    return {std::nullopt, Decision::skippedNotMeaningful};
}
