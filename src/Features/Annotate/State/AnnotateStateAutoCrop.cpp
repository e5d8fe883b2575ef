#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/Services/CropContentAnalyzer.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Features/Annotate/State/AnnotateStateDetachedTask.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/AnnotateUI.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

// Auto-crop to content. GUI thread; what differs from the background is sought on the global
// thread pool, the subject by the foreground service hook.

namespace {

using namespace AnnotationGeometry;

constexpr double kCropTolerance = 0.5;
constexpr double kMinimumAreaReduction = 0.05;
constexpr double kNoticeSeconds = 2.5;

// A number as a decimal with at least one fractional digit: 12 → "12.0", 0.25 → "0.25".
QString decimal(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text;
}

// "(x, y, width, height)".
QString rectText(const QRectF& r)
{
    return u"(%1, %2, %3, %4)"_s.arg(decimal(r.x()), decimal(r.y()), decimal(r.width()), decimal(r.height()));
}

// Logs how the crop was found, from `from` to `to`, and by what `rule`.
void logAutoCrop(DiagnosticLogger& logger, const QString& message, const QRectF& from, const QRectF& to, const QString& rule)
{
    logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, message,
               {{u"from"_s, rectText(from)}, {u"to"_s, rectText(to)}, {u"rule"_s, rule}});
}

// The smallest rectangle with whole-number edges that holds `r`.
QRectF integral(const QRectF& r)
{
    const double x0 = std::floor(minX(r)), y0 = std::floor(minY(r));
    return {x0, y0, std::ceil(maxX(r)) - x0, std::ceil(maxY(r)) - y0};
}

}  // namespace

QRectF AnnotateState::convertAutoCropRectToImageCoordinates(const QRectF& s, QSizeF sourceImageSize, QSizeF sourcePixelSize)
{
    const double kx = sourceImageSize.width() / sourcePixelSize.width();
    const double ky = sourceImageSize.height() / sourcePixelSize.height();
    return {s.x() * kx, sourceImageSize.height() - s.y() * ky - s.height() * ky, s.width() * kx, s.height() * ky};
}

void AnnotateState::autoCropToContent(std::function<void()> finished)
{
    const auto end = [&finished] {
        if (finished)
            finished();
    };
    const std::optional<QImage> image = effectiveSourceImage();
    if (!m_isCropActive || !hasImage() || m_isCropResizing || !image || image->isNull())
        return end();
    if (!m_cropRect)
        initializeCrop();
    if (!m_cropRect)
        return end();
    const QRectF from = *m_cropRect;

    // What differs from the background is sought off the GUI thread: a large picture takes a
    // while to read.
    const qint64 imageID = image->cacheKey();
    runDetachedTask(
        this,
        [picture = *image, from]() {
            return CropContentAnalyzer::contentBounds(from, picture, picture.deviceIndependentSize(), autoCropMinContentSize);
        },
        [from, picture = *image, imageID, finished = std::move(finished)](AnnotateState& state,
                                                                          std::optional<QRectF> bounds) mutable {
            const std::optional<QImage> current = state.effectiveSourceImage();
            if (!current || current->cacheKey() != imageID) {
                if (finished)
                    finished();
                return;
            }
            state.autoCropWithContentBounds(from, bounds, picture, std::move(finished));
        });
}

void AnnotateState::autoCropWithContentBounds(const QRectF& from, const std::optional<QRectF>& bounds, const QImage& image,
                                              std::function<void()> finished)
{
    if (bounds) {
        // A crop the user moved meanwhile stays where they put it.
        if (m_cropRect && rectApproximatelyEqual(*m_cropRect, from, kCropTolerance)) {
            // The line keeps its name; the bounds are those of what differs from the border's colour.
            logAutoCrop(m_deps.logger, u"Auto-crop to content (edge profile)"_s, from, *bounds, u"unlike the border colour"_s);
            moveCropRectAnimated(*bounds);
        }
        if (finished)
            finished();
        return;
    }

    const qint64 imageID = image.cacheKey();
    visionSuggestedAutoCropRect(
        from, image, [this, from, imageID, finished = std::move(finished)](std::optional<QRectF> suggestion) {
            if (!suggestion) {
                if (m_deps.showToast)
                    m_deps.showToast(L10n::AnnotateUI::autoCropNoContent(), AppToastStyle::info,
                                     AppToastPosition::bottomCenter, kNoticeSeconds, AppToastVariant::regular,
                                     AppToastIconMode::symbol);
            } else if (const std::optional<QImage> current = effectiveSourceImage();
                       current && current->cacheKey() == imageID && m_cropRect
                       && rectApproximatelyEqual(*m_cropRect, from, kCropTolerance)) {
                logAutoCrop(m_deps.logger, u"Auto-crop to content (Vision fallback)"_s, from, *suggestion, u"the subject"_s);
                moveCropRectAnimated(*suggestion);
            }
            if (finished)
                finished();
        });
}

void AnnotateState::moveCropRectAnimated(const QRectF& rect)
{
    m_isCropRectChangeAnimated = true;
    updateCropRect(rect);
    m_isCropRectChangeAnimated = false;
}

void AnnotateState::visionSuggestedAutoCropRect(const QRectF& rect, const QImage& image,
                                                std::function<void(std::optional<QRectF>)> done)
{
    const QRectF r = standardized(rect);
    const QSizeF points = image.deviceIndependentSize();
    if (!(r.width() > 0 && r.height() > 0 && points.width() > 0 && points.height() > 0) || !m_deps.extractForegroundResult)
        return done(std::nullopt);
    const double sx = image.width() / points.width(), sy = image.height() / points.height();

    // The crop in pixels of the image, origin top-left.
    const QRectF region =
        integral(QRectF(sx * r.x(), sy * (points.height() - maxY(r)), sx * r.width(), sy * r.height()))
            .intersected(QRectF(0, 0, image.width(), image.height()));
    if (region.width() < 1 || region.height() < 1)
        return done(std::nullopt);
    const QImage picture = image.copy(region.toRect());
    if (picture.isNull())
        return done(std::nullopt);

    const QRectF regionPoints(region.x() / sx, points.height() - maxY(region) / sy, region.width() / sx,
                              region.height() / sy);
    const QSize pictureSize = picture.size();
    m_deps.extractForegroundResult(
        picture, [state = QPointer<AnnotateState>(this), r, regionPoints, pictureSize,
                  done = std::move(done)](ForegroundCutoutOutcome outcome) {
            if (!state)
                return;
            if (!outcome || outcome->autoCropDecision != ForegroundAutoCropDecision::suggested
                || !outcome->suggestedAutoCropRect)
                return done(std::nullopt);
            const QRectF local = convertAutoCropRectToImageCoordinates(*outcome->suggestedAutoCropRect,
                                                                       regionPoints.size(), QSizeF(pictureSize));
            const QRectF found = standardized(local.translated(regionPoints.topLeft())).intersected(r);
            if (found.isEmpty() || found.width() < autoCropMinContentSize || found.height() < autoCropMinContentSize
                || 1 - (found.width() * found.height()) / (r.width() * r.height()) < kMinimumAreaReduction)
                return done(std::nullopt);
            done(found);
        });
}
