// The composition half of AnnotateExporter: flat image, canvas effects, mockup.

#include "Features/Annotate/Services/AnnotateExporter.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"
#include "Features/Annotate/Services/AnnotateExportDocument.h"
#include "Features/Annotate/Services/AnnotateExportPainting.h"
#include "Features/Annotate/Services/AnnotationRenderer.h"
#include "Features/Annotate/Services/BackgroundImageLoader.h"
#include "Features/Annotate/Services/MockupExportViewForAnnotate.h"
#include "Features/Annotate/Services/SpotlightCompositor.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Images/GaussianBlur.h"

#include <QElapsedTimer>
#include <QLinearGradient>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
namespace Painting = AnnotateExportPainting;

namespace {

constexpr double kAlignedExtra = 40;

QString colorText(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

// The log's text of a background style.
QString backgroundDescription(const BackgroundStyle& style)
{
    if (const auto* gradient = style.as<BackgroundStyle::Gradient>())
        return u"gradient(%1)"_s.arg(toRaw(gradient->preset));
    if (const auto* wallpaper = style.as<BackgroundStyle::Wallpaper>())
        return u"wallpaper(%1)"_s.arg(wallpaper->url.absoluteString());
    if (const auto* blurred = style.as<BackgroundStyle::Blurred>())
        return u"blurred(%1)"_s.arg(blurred->url.absoluteString());
    if (const auto* solid = style.as<BackgroundStyle::SolidColor>())
        return u"solidColor(%1)"_s.arg(colorText(solid->color));
    return u"none"_s;
}

// The output's pixels, as the file and its history row have them: at a canvas of a fractional
// width (an aspect ratio) the points cut off would name one pixel less.
QString outputSizeText(const QSizeF& canvas, double scale)
{
    if (canvas.isEmpty())
        return u"0x0"_s;  // not known yet
    const QSize pixels = Painting::bitmapPixelSize(canvas, scale);
    return u"%1x%2"_s.arg(pixels.width()).arg(pixels.height());
}

// Colours spread evenly from `from` to `to`, filling `rect`, with no extension past either end.
template <std::size_t N>
void fillLinearGradient(QPainter& painter, const std::array<QColor, N>& colors, const QRectF& rect, QPointF from, QPointF to)
{
    QLinearGradient gradient(from, to);
    for (std::size_t i = 0; i < N; ++i)
        gradient.setColorAt(N == 1 ? 0 : double(i) / double(N - 1), colors[i]);
    painter.fillRect(rect, gradient);
}

// Colours spread evenly from the bottom-left corner to the top-right one (y up).
template <std::size_t N>
void drawLinearGradient(QPainter& painter, const std::array<QColor, N>& colors, const QSizeF& size)
{
    fillLinearGradient(painter, colors, QRectF(QPointF(0, 0), size), QPointF(0, 0), QPointF(size.width(), size.height()));
}

void drawBlurredBackgroundTint(QPainter& painter, BlurredBackgroundEffect effect, const QRectF& rect)
{
    const BlurredBackgroundEffectInfo& look = info(effect);
    QColor tint = look.tintColor();
    tint.setAlphaF(float(std::clamp(look.tintOpacity, 0.0, 1.0)));
    painter.fillRect(rect, tint);
}

void drawStretched(QPainter& painter, const QImage& image, const QSizeF& size)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painting::drawUpright(painter, image, QRectF(image.rect()), QRectF(QPointF(0, 0), size));
    painter.restore();
}

// A background picture with its tint; nothing at all when there is no picture.
void drawPicture(QPainter& painter, const std::optional<QImage>& picture, bool tinted, BlurredBackgroundEffect effect,
                 const QSizeF& size)
{
    if (!picture || picture->isNull())
        return;
    drawStretched(painter, *picture, size);
    if (tinted)
        drawBlurredBackgroundTint(painter, effect, QRectF(QPointF(0, 0), size));
}

// Gradients, preset wallpapers, colours and none: alike in both flat paths. False for the cases
// that need a picture.
bool drawGeneratedBackground(QPainter& painter, const BackgroundStyle& style, bool blurredActive,
                             BlurredBackgroundEffect effect, const QSizeF& size)
{
    if (const auto* gradient = style.as<BackgroundStyle::Gradient>()) {
        drawLinearGradient(painter, colors(gradient->preset), size);
        return true;
    }
    if (const auto* wallpaper = style.as<BackgroundStyle::Wallpaper>()) {
        if (const std::optional<WallpaperPreset> preset = wallpaper->url.wallpaperPreset()) {
            drawLinearGradient(painter, colors(*preset), size);
            return true;
        }
        return false;
    }
    if (const auto* solid = style.as<BackgroundStyle::SolidColor>()) {
        painter.fillRect(QRectF(QPointF(0, 0), size), solid->color);
        if (blurredActive)
            drawBlurredBackgroundTint(painter, effect, QRectF(QPointF(0, 0), size));
        return true;
    }
    return !style.as<BackgroundStyle::Blurred>();
}

void drawBackground(QPainter& painter, const AnnotateRenderSnapshot& snapshot, const QSizeF& size)
{
    AnnotateExporter::drawCanvasBackground(painter, snapshot.backgroundStyle, snapshot.isBlurredBackgroundEffectActive,
                                           snapshot.blurredBackgroundEffect, snapshot.resolvedBackgroundImage, size);
}

std::optional<QImage> resolveWallpaperImage(const BackgroundURL& url, BlurredBackgroundEffect effect, bool preferBlurred,
                                            const BackgroundImageLoader& loader)
{
    const auto loaded = loader.load(url);
    if (!loaded)
        return std::nullopt;
    const QImage* image = std::get_if<QImage>(&*loaded);
    if (!image)
        return std::nullopt;
    if (preferBlurred)
        return AnnotateExporter::makeBlurredBackgroundImage(*image, effect);
    return *image;
}

void drawBackground(QPainter& painter, const AnnotationCanvasEffects& effects, const BackgroundImageLoader& loader,
                    const QSizeF& size)
{
    const BackgroundStyle& style = effects.backgroundStyle;
    const bool active = AnnotateExporter::isBlurredBackgroundEffectActive(effects);
    if (drawGeneratedBackground(painter, style, active, effects.blurredBackgroundEffect, size))
        return;
    if (const auto* wallpaper = style.as<BackgroundStyle::Wallpaper>()) {
        drawPicture(painter, resolveWallpaperImage(wallpaper->url, effects.blurredBackgroundEffect, active, loader), active,
                    effects.blurredBackgroundEffect, size);
    } else if (const auto* blurred = style.as<BackgroundStyle::Blurred>()) {
        drawPicture(painter, resolveWallpaperImage(blurred->url, effects.blurredBackgroundEffect, true, loader), true,
                    effects.blurredBackgroundEffect, size);
    }
}

// The visible part of the source inside the content rectangle B, placed with B's corner at
// `origin`; pixel-exact copies draw without interpolation.
void drawSourceImage(QPainter& painter, const QImage& image, const QRectF& bounds, const QPointF& origin)
{
    const QSizeF imageSize = image.deviceIndependentSize();
    const QRectF visible = bounds & QRectF(QPointF(0, 0), imageSize);
    if (image.isNull() || visible.isEmpty())
        return;
    const QRectF destination(origin.x() + visible.x() - bounds.x(), origin.y() + visible.y() - bounds.y(), visible.width(),
                             visible.height());
    painter.save();
    if (const std::optional<QRect> pixels = AnnotateExporter::sourcePixelCropRect(visible, imageSize, image.size())) {
        const double s = AnnotateExporter::sourceImageScale(image);
        const bool exact = std::abs(s * destination.width() - pixels->width()) < 0.5
                           && std::abs(s * destination.height() - pixels->height()) < 0.5;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
        Painting::drawUpright(painter, image, QRectF(*pixels), destination);
    } else {
        const double sx = image.width() / imageSize.width();
        const double sy = image.height() / imageSize.height();
        const QRectF source(visible.x() * sx, (imageSize.height() - visible.y() - visible.height()) * sy,
                            visible.width() * sx, visible.height() * sy);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Painting::drawUpright(painter, image, source, destination);
    }
    painter.restore();
}

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

SpotlightRegion spotlightRegion(const AnnotationItem& item)
{
    const AnnotationProperties& p = item.properties;
    return {item.bounds, p.cornerRadius, p.spotlightOpacity, p.strokeColor.isValid() ? std::optional(p.strokeColor) : std::nullopt,
            p.strokeWidth, p.lineStyle};
}

// Every spotlight moved by (dx, dy) dims `imageRect` once.
void drawSpotlights(QPainter& painter, const QList<AnnotationItem>& annotations, double dx, double dy, const QRectF& imageRect)
{
    QList<SpotlightRegion> regions;
    for (const AnnotationItem& item : annotations) {
        if (item.type.kind() == AnnotationKind::spotlight)
            regions.append(spotlightRegion(item.translatedBy(dx, dy)));
    }
    SpotlightCompositor::drawOverlay(painter, regions, std::nullopt, imageRect);
}

AnnotationRenderer exportRenderer(QPainter& painter, const AnnotateRenderSnapshot& snapshot)
{
    return AnnotationRenderer{
        .context = painter,
        .sourceImage = snapshot.sourceImage,
        .embeddedImageProvider = [images = snapshot.embeddedImages](const QUuid& id) { return images.value(id); },
        .embeddedCGImageProvider = [images = snapshot.embeddedCGImages](const QUuid& id) { return images.value(id); },
    };
}

// Annotations in render order, spotlights left to the overlay; with a crop only those that leave a
// mark inside it.
void drawAnnotations(QPainter& painter, const AnnotateRenderSnapshot& snapshot, double dx, double dy)
{
    const AnnotationRenderer renderer = exportRenderer(painter, snapshot);
    const std::optional<QRectF> crop =
        snapshot.cropRect ? std::optional(AnnotationGeometry::standardized(*snapshot.cropRect)) : std::nullopt;
    for (const AnnotationItem& item : renderOrdered(snapshot.annotations)) {
        if (item.type.kind() == AnnotationKind::spotlight)
            continue;
        if (crop && !AnnotationRenderer::drawnBounds(item).intersects(*crop))
            continue;
        renderer.draw(item.translatedBy(dx, dy));
    }
}

QRectF contentBounds(const AnnotateRenderSnapshot& snapshot)
{
    if (snapshot.isCombineMode)
        return snapshot.effectiveContentBounds;
    if (snapshot.cropRect)
        return AnnotationGeometry::standardized(*snapshot.cropRect);
    return QRectF(QPointF(0, 0), snapshot.sourceImage.deviceIndependentSize());
}

std::optional<QImage> renderFlatFinalImage(const AnnotateRenderSnapshot& snapshot, DiagnosticLogger& logger)
{
    QElapsedTimer timer;
    timer.start();
    QSizeF canvas;
    const double scale = AnnotateExporter::sourceImageScale(snapshot.sourceImage);
    const auto finished = qScopeGuard([&] {
        qsizetype embedded = 0;
        for (const AnnotationItem& item : snapshot.annotations)
            embedded += item.type.kind() == AnnotationKind::embeddedImage;
        logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate, u"Render final image completed"_s,
                   {{u"mode"_s, toRaw(snapshot.editorMode)},
                    {u"annotations"_s, snapshot.annotations.size()},
                    {u"embeddedLayers"_s, embedded},
                    {u"outputSize"_s, outputSizeText(canvas, scale)},
                    {u"durationMs"_s, timer.elapsed()}});
    });
    logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate, u"Rendering final image"_s,
               {{u"annotations"_s, snapshot.annotations.size()},
                {u"hasCrop"_s, snapshot.cropRect.has_value()},
                {u"background"_s, backgroundDescription(snapshot.backgroundStyle)}});

    const QRectF bounds = contentBounds(snapshot);
    if (snapshot.isCombineMode)
        canvas = QSizeF(bounds.width() + 2 * snapshot.padding, bounds.height() + 2 * snapshot.padding);
    else
        canvas = AnnotateExporter::canvasSize(bounds.size(), snapshot.backgroundStyle, snapshot.padding,
                                              snapshot.imageAlignment, snapshot.aspectRatio, snapshot.aspectRatioOrientation);
    std::optional<QImage> bitmap = Painting::makeBitmap(canvas, scale);
    if (!bitmap)
        return std::nullopt;
    {
        QPainter painter(&*bitmap);
        if (!painter.isActive())
            return std::nullopt;
        Painting::beginImageSpace(painter, *bitmap, canvas);
        const QRectF canvasRect(QPointF(0, 0), canvas);
        drawBackground(painter, snapshot, canvas);

        const QPointF origin = snapshot.isCombineMode
                                   ? QPointF((canvas.width() - bounds.width()) / 2, (canvas.height() - bounds.height()) / 2)
                                   : AnnotateExporter::destinationOrigin(bounds.size(), canvas, snapshot.imageAlignment);
        const QRectF imageRect(origin, bounds.size());
        AnnotateExporter::drawCanvasShadow(painter, imageRect, canvasRect, snapshot.cornerRadius,
                                           snapshot.backgroundStyle.isNone() ? 0 : snapshot.shadowIntensity);
        painter.save();
        if (snapshot.cornerRadius > 0) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipPath(roundedRect(imageRect, snapshot.cornerRadius));
        }
        drawSourceImage(painter, snapshot.sourceImage, bounds, origin);
        // Annotations may spill over the padding, except in combine mode.
        if (!snapshot.isCombineMode) {
            painter.restore();
            painter.save();
        }
        const double dx = origin.x() - bounds.x();
        const double dy = origin.y() - bounds.y();
        drawSpotlights(painter, snapshot.annotations, dx, dy, imageRect);
        drawAnnotations(painter, snapshot, dx, dy);
        painter.restore();
    }
    bitmap->setDevicePixelRatio(scale);
    return bitmap;
}

// The source and its annotations at the content rectangle's own size, for the mockup to tilt.
std::optional<QImage> renderMockupFlatImage(const AnnotateRenderSnapshot& snapshot, QSizeF* pointSize)
{
    const QRectF bounds = snapshot.cropRect ? AnnotationGeometry::standardized(*snapshot.cropRect)
                                            : QRectF(QPointF(0, 0), snapshot.sourceImage.deviceIndependentSize());
    const double scale = AnnotateExporter::sourceImageScale(snapshot.sourceImage);
    std::optional<QImage> bitmap = Painting::makeBitmap(bounds.size(), scale);
    if (!bitmap)
        return std::nullopt;
    {
        QPainter painter(&*bitmap);
        if (!painter.isActive())
            return std::nullopt;
        Painting::beginImageSpace(painter, *bitmap, bounds.size());
        drawSourceImage(painter, snapshot.sourceImage, bounds, QPointF(0, 0));
        const double dx = snapshot.cropRect ? -bounds.x() : 0;
        const double dy = snapshot.cropRect ? -bounds.y() : 0;
        drawSpotlights(painter, snapshot.annotations, dx, dy, QRectF(QPointF(0, 0), bounds.size()));
        drawAnnotations(painter, snapshot, dx, dy);
    }
    bitmap->setDevicePixelRatio(scale);
    *pointSize = bounds.size();
    return bitmap;
}

std::optional<QImage> renderMockup(const AnnotateRenderSnapshot& snapshot, DiagnosticLogger& logger)
{
    logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate, u"Rendering mockup image"_s);
    QSizeF flatSize;
    const std::optional<QImage> flat = renderMockupFlatImage(snapshot, &flatSize);
    if (!flat)
        return std::nullopt;
    return MockupExportViewForAnnotate{*flat, flatSize, snapshot}.render();
}

}  // namespace

QSizeF AnnotateExporter::canvasSize(const QSizeF& contentSize, const BackgroundStyle& background, double padding,
                                    ImageAlignment alignment, AspectRatioOption ratio, AspectRatioOrientation orientation)
{
    const double pad = background.isNone() ? 0 : padding;
    const double extra = alignment == ImageAlignment::center ? 0 : kAlignedExtra;
    const double w0 = std::max(contentSize.width(), 1.0);
    const double h0 = std::max(contentSize.height(), 1.0);
    double w = w0 + (pad > 0 ? 2 * pad : 0) + extra;
    double h = h0 + (pad > 0 ? 2 * pad : 0) + extra;
    if (const std::optional<double> target = targetRatio(ratio, QSizeF(w0, h0), orientation); target && *target > 0) {
        if (w / h >= *target)
            h = w / *target;
        else
            w = h * *target;
    }
    return {w, h};
}

QPointF AnnotateExporter::destinationOrigin(const QSizeF& imageSize, const QSizeF& totalSize, ImageAlignment alignment)
{
    const double fx = totalSize.width() - imageSize.width();
    const double fy = totalSize.height() - imageSize.height();
    // Rows of the grid from the top: the top row has the largest y.
    const int index = int(std::find(kImageAlignments.begin(), kImageAlignments.end(), alignment) - kImageAlignments.begin());
    const double column = (index % 3) / 2.0;
    const double row = 1.0 - (index / 3) / 2.0;
    return {fx * column, fy * row};
}

std::optional<QRect> AnnotateExporter::sourcePixelCropRect(const QRectF& rect, const QSizeF& imageSize, const QSize& pixelSize)
{
    if (!(imageSize.width() > 0 && imageSize.height() > 0 && pixelSize.width() > 0 && pixelSize.height() > 0))
        return std::nullopt;
    const double sx = pixelSize.width() / imageSize.width();
    const double sy = pixelSize.height() / imageSize.height();
    const double x0 = std::floor(sx * AnnotationGeometry::minX(rect));
    const double x1 = std::ceil(sx * AnnotationGeometry::maxX(rect));
    const double y0 = std::floor(sy * (imageSize.height() - AnnotationGeometry::maxY(rect)));
    const double y1 = std::ceil(sy * (imageSize.height() - AnnotationGeometry::minY(rect)));
    const double left = std::max(x0, 0.0);
    const double top = std::max(y0, 0.0);
    const double right = std::min(x1, double(pixelSize.width()));
    const double bottom = std::min(y1, double(pixelSize.height()));
    if (!(right > left && bottom > top))
        return std::nullopt;
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

double AnnotateExporter::sourceImageScale(const QImage& image)
{
    const QSizeF points = image.deviceIndependentSize();
    if (image.isNull() || !(points.width() > 0 && points.height() > 0))
        return 1;
    return std::max({image.width() / points.width(), image.height() / points.height(), 1.0});
}

std::optional<QImage> AnnotateExporter::makeBlurredBackgroundImage(const QImage& image, BlurredBackgroundEffect effect)
{
    if (image.isNull())
        return std::nullopt;
    const BlurredBackgroundEffectInfo& look = info(effect);
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return std::nullopt;
    if (look.blurRadius > 0) {
        const PixelView pixels = PixelView::of(result);
        if (!gaussianBlur(pixels, pixels, look.blurRadius, PixelBorder::replicate))
            return std::nullopt;
    }
    // Colour controls: saturation about the luma, brightness added to each channel.
    const double saturation = look.saturation;
    const double brightness = look.brightness;
    if (saturation != 1 || brightness != 0) {
        for (int y = 0; y < result.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < result.width(); ++x) {
                const QRgb px = row[x];
                const double a = qAlpha(px);
                const double r = qRed(px), g = qGreen(px), b = qBlue(px);
                const double luma = 0.2125 * r + 0.7154 * g + 0.0721 * b;
                const auto channel = [&](double c) {
                    return int(std::clamp(std::lround(luma + (c - luma) * saturation + brightness * a), 0L, long(a)));
                };
                row[x] = qRgba(channel(r), channel(g), channel(b), int(a));
            }
        }
    }
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

bool AnnotateExporter::isBlurredBackgroundEffectActive(const AnnotationCanvasEffects& effects)
{
    if (!effects.backgroundStyle.supportsBlurredBackgroundEffect())
        return false;
    return effects.backgroundStyle.as<BackgroundStyle::Blurred>() || effects.isBlurredBackgroundEnabled;
}

void AnnotateExporter::drawCanvasBackground(QPainter& painter, const BackgroundStyle& style, bool blurredLookActive,
                                            BlurredBackgroundEffect effect, const std::optional<QImage>& picture,
                                            const QSizeF& size)
{
    if (drawGeneratedBackground(painter, style, blurredLookActive, effect, size))
        return;
    drawPicture(painter, picture, style.as<BackgroundStyle::Blurred>() || blurredLookActive, effect, size);
}

bool AnnotateExporter::drawViewGeneratedBackground(QPainter& painter, const BackgroundStyle& style, bool blurredLookActive,
                                                   BlurredBackgroundEffect effect, const QRectF& rect)
{
    if (const auto* gradient = style.as<BackgroundStyle::Gradient>()) {
        fillLinearGradient(painter, colors(gradient->preset), rect, rect.topLeft(), rect.bottomRight());
        return true;
    }
    if (const auto* wallpaper = style.as<BackgroundStyle::Wallpaper>()) {
        const std::optional<WallpaperPreset> preset = wallpaper->url.wallpaperPreset();
        if (!preset)
            return false;
        fillLinearGradient(painter, colors(*preset), rect, rect.topLeft(), rect.bottomLeft());
        return true;
    }
    const auto* solid = style.as<BackgroundStyle::SolidColor>();
    if (!solid)
        return false;
    if (!blurredLookActive) {
        painter.fillRect(rect, solid->color);
        return true;
    }
    // The colour's brightness shifted by the effect's amount, under its tint.
    QColor color = solid->color.toHsv();
    const float value = std::clamp(color.valueF() + float(info(effect).brightness), 0.0f, 1.0f);
    color.setHsvF(color.hsvHueF(), color.hsvSaturationF(), value, color.alphaF());
    painter.fillRect(rect, color);
    drawBlurredBackgroundTint(painter, effect, rect);
    return true;
}

void AnnotateExporter::drawVisibleSourceImage(QPainter& painter, const QImage& image, const QRectF& bounds,
                                              const QPointF& origin)
{
    drawSourceImage(painter, image, bounds, origin);
}

void AnnotateExporter::drawCanvasShadow(QPainter& painter, const QRectF& imageRect, const QRectF& canvasRect,
                                        double cornerRadius, double intensity, AnnotateShadowLook look)
{
    const double i = std::clamp(intensity, 0.0, 1.0);
    if (i == 0 || imageRect.width() <= 0 || imageRect.height() <= 0)
        return;
    const double radius = std::min(std::min(imageRect.width(), imageRect.height()) / 2, std::max(cornerRadius, 0.0));
    const QPainterPath shape = roundedRect(imageRect, radius);

    // The shadow is blurred and offset in device pixels, downwards on the device.
    const QTransform toDevice = painter.transform();
    const double scale = std::max(std::abs(toDevice.m22()), 1e-6);
    const double sigma = std::max(look.blur, 0.0) / 2 * scale;
    const double offset = look.offset * scale;
    const int margin = int(std::ceil(3 * sigma)) + 1;
    const QRect deviceBounds(0, 0, painter.device()->width(), painter.device()->height());
    const QRect area = toDevice.mapRect(imageRect).translated(0, offset).toAlignedRect().adjusted(-margin, -margin, margin, margin)
                       & deviceBounds;
    if (area.isEmpty())
        return;
    QImage mask(area.size(), QImage::Format_Alpha8);
    if (mask.isNull())
        return;
    mask.fill(0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setTransform(toDevice * QTransform::fromTranslate(-area.x(), offset - area.y()));
        maskPainter.fillPath(shape, Qt::black);
    }
    Painting::blurMask(mask, sigma);

    QPainterPath outside;
    outside.addRect(canvasRect);
    outside = outside.subtracted(shape);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(outside, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.resetTransform();
    painter.setOpacity(i);
    painter.drawImage(area.topLeft(), mask);
    painter.restore();
}

std::optional<QImage> AnnotateExporter::renderFinalImage(const AnnotateExportDocument& state, DiagnosticLogger& logger)
{
    const std::optional<AnnotateRenderSnapshot> snapshot = state.makeRenderSnapshot();
    if (!snapshot)
        return std::nullopt;
    return renderFinalImage(*snapshot, logger);
}

std::optional<QImage> AnnotateExporter::renderFinalImage(const AnnotateRenderSnapshot& snapshot, DiagnosticLogger& logger)
{
    if (snapshot.editorMode == AnnotateEditorMode::mockup)
        return renderMockup(snapshot, logger);
    return renderFlatFinalImage(snapshot, logger);
}

void AnnotateExporter::renderFinalImageAsync(AnnotateRenderSnapshot snapshot, DiagnosticLogger& logger, QObject* context,
                                             std::function<void(std::optional<QImage>)> done)
{
    QThreadPool::globalInstance()->start([snapshot = std::move(snapshot), &logger, receiver = QPointer<QObject>(context),
                                          done = std::move(done)]() mutable {
        std::optional<QImage> image = renderFinalImage(snapshot, logger);
        if (!receiver)
            return;
        QMetaObject::invokeMethod(
            receiver.data(), [done = std::move(done), image = std::move(image)]() mutable { done(std::move(image)); },
            Qt::QueuedConnection);
    });
}

std::optional<QImage> AnnotateExporter::renderCanvasEffects(const QImage& sourceImage, const AnnotationCanvasEffects& effects,
                                                            const BackgroundImageLoader& loader, DiagnosticLogger& logger)
{
    QElapsedTimer timer;
    timer.start();
    const QRectF bounds(QPointF(0, 0), sourceImage.deviceIndependentSize());
    const QSizeF canvas = canvasSize(bounds.size(), effects.backgroundStyle, effects.padding, effects.imageAlignment,
                                     effects.aspectRatio, effects.aspectRatioOrientation);
    const double scale = sourceImageScale(sourceImage);
    const auto finished = qScopeGuard([&] {
        logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate, u"Render canvas effects completed"_s,
                   {{u"background"_s, backgroundDescription(effects.backgroundStyle)},
                    {u"outputSize"_s, outputSizeText(canvas, scale)},
                    {u"durationMs"_s, timer.elapsed()}});
    });
    std::optional<QImage> bitmap = Painting::makeBitmap(canvas, scale);
    if (!bitmap)
        return std::nullopt;
    {
        QPainter painter(&*bitmap);
        if (!painter.isActive())
            return std::nullopt;
        Painting::beginImageSpace(painter, *bitmap, canvas);
        drawBackground(painter, effects, loader, canvas);
        const QPointF origin = destinationOrigin(bounds.size(), canvas, effects.imageAlignment);
        const QRectF imageRect(origin, bounds.size());
        drawCanvasShadow(painter, imageRect, QRectF(QPointF(0, 0), canvas), effects.cornerRadius,
                         effects.backgroundStyle.isNone() ? 0 : effects.shadowIntensity);
        painter.save();
        if (effects.cornerRadius > 0) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipPath(roundedRect(imageRect, effects.cornerRadius));
        }
        drawSourceImage(painter, sourceImage, bounds, origin);
        painter.restore();
    }
    bitmap->setDevicePixelRatio(scale);
    return bitmap;
}
