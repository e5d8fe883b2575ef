#include "Features/VideoEditor/Services/ZoomCompositor.h"

#include "Common/VideoEditor/VideoEditorExportLayout.h"
#include "Common/VideoEditor/ZoomCalculator.h"
#include "Features/Annotate/Services/BackgroundImageLoader.h"
#include "Shared/Images/GaussianBlur.h"
#include "Platform/Core/SerialQueue.h"
#include "Shared/Localization/Texts/ZoomCompositor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <new>
#include <span>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr QImage::Format kFrameFormat = QImage::Format_ARGB32_Premultiplied;
// Standard deviation of the blurred wallpaper, in output pixels.
constexpr double kBlurredWallpaperSigma = 20;
// The canvas shadow at intensity 1: black at this opacity, blurred by this radius and moved this
// far down, in output pixels; each scales with the intensity.
constexpr double kShadowOpacity = 0.5;
constexpr double kShadowBlur = 20;
constexpr double kShadowOffset = 10;

// A length in whole pixels; -1 for one that is not finite or too long to be a frame side.
int pixelLength(double length)
{
    if (!std::isfinite(length) || length > double(ZoomCompositor::maximumFrameSide) + 1)
        return -1;
    return int(std::lround(length));
}

QSize pixelSize(QSizeF size)
{
    return {pixelLength(size.width()), pixelLength(size.height())};
}

bool isAllocatable(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= ZoomCompositor::maximumFrameSide
           && size.height() <= ZoomCompositor::maximumFrameSide
           && qint64(size.width()) * size.height() <= ZoomCompositor::maximumFramePixels;
}

QImage newFrame(QSize size)
{
    QImage image(size, kFrameFormat);
    if (!image.isNull())
        image.fill(Qt::transparent);
    return image;
}

// The fitted rectangle in whole pixels, inside the canvas.
QRect pixelRect(const QRectF& rect, QSize canvas)
{
    const int left = int(std::lround(rect.left()));
    const int top = int(std::lround(rect.top()));
    const int right = int(std::lround(rect.right()));
    const int bottom = int(std::lround(rect.bottom()));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(0, 0), canvas);
}

Interpolation resampling(QSize from, QSize to)
{
    return to.width() < from.width() && to.height() < from.height() ? Interpolation::area : Interpolation::linear;
}

// The middle of `image` scaled uniformly to cover `size`, the excess cut evenly on both sides; null
// when there is no room for it, nothing when it could not be scaled.
std::optional<QImage> scaleToFill(const QImage& image, QSize size)
{
    const double scale = std::max(double(size.width()) / image.width(), double(size.height()) / image.height());
    const double width = size.width() / scale;
    const double height = size.height() / scale;
    const QRect visible = QRect(int(std::lround((image.width() - width) / 2)), int(std::lround((image.height() - height) / 2)),
                                std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))))
                          & image.rect();
    QImage filled(size, kFrameFormat);
    if (filled.isNull() || visible.isEmpty())
        return QImage();
    if (!sharedImageProcessor().resize(PixelView::of(image).region(visible), PixelView::of(filled), resampling(visible.size(), size)))
        return std::nullopt;
    return filled;
}

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(rect, radius, radius);
    else
        path.addRect(rect);
    return path;
}

// The canvas shadow of the rounded picture rectangle (output pixels), drawn before the picture;
// false when it could not be made.
bool drawShadow(QPainter& painter, QSize canvas, const QRectF& pictureRect, double radius, double intensity, double scale)
{
    const double i = std::clamp(intensity, 0.0, 1.0);
    const double s = std::isfinite(scale) && scale > 0 ? scale : 1.0;
    if (!(i > 0) || pictureRect.isEmpty())
        return true;
    const double sigma = kShadowBlur * i * s / 2;
    const double offset = kShadowOffset * i * s;
    const int margin = int(std::ceil(3 * sigma)) + 1;
    const QRect area = pictureRect.translated(0, offset).toAlignedRect().adjusted(-margin, -margin, margin, margin)
                       & QRect(QPoint(0, 0), canvas);
    if (area.isEmpty())
        return true;
    QImage mask(area.size(), QImage::Format_Alpha8);
    if (mask.isNull())
        return false;
    mask.fill(0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.translate(-area.x(), offset - area.y());
        maskPainter.fillPath(roundedRect(pictureRect, radius), Qt::black);
    }
    const PixelView pixels = PixelView::of(mask);
    if (!gaussianBlur(pixels, pixels, sigma, PixelBorder::constant))
        return false;
    painter.save();
    painter.setOpacity(kShadowOpacity * i);
    painter.drawImage(area.topLeft(), mask);
    painter.restore();
    return true;
}

} // namespace

QString ZoomCompositorError::description() const
{
    switch (kind) {
    case Kind::trackMismatch: {
        QStringList ids;
        for (qint32 id : available)
            ids.append(QString::number(id));
        return L10n::ZoomCompositor::trackMismatch(QString::number(expected), ids.join(u", "_s));
    }
    case Kind::noVideoTrack:
        return L10n::ZoomCompositor::noVideoTrack();
    case Kind::compositionFailed:
        break;
    }
    return L10n::ZoomCompositor::compositionFailed();
}

ZoomCompositor::ZoomCompositor(ZoomCompositorSettings settings)
    : m_settings(std::move(settings))
    , m_queue(std::make_unique<SerialQueue>(u"com.vuro.dadevoviza.zoomcompositor"_s))
{
    m_settings.zooms.removeIf([](const ZoomSegment& zoom) { return !zoom.isEnabled; });
    m_settings.transitionDuration = ZoomCalculator::clampTransitionDuration(m_settings.transitionDuration);
    m_hasBackground = !m_settings.backgroundStyle.isNone() && m_settings.backgroundPadding > 0;
    m_paddedRenderSize = VideoEditorExportLayout::paddedCanvasSize(m_settings.renderSize, m_hasBackground, m_settings.backgroundPadding);
}

ZoomCompositor::~ZoomCompositor() = default;

QString ZoomCompositor::queueLabel() const
{
    return m_queue->label();
}

ZoomCompositor::FrameResult ZoomCompositor::renderFrame(const QImage& source, double time)
{
    FrameResult result = std::unexpected(ZoomCompositorError::compositionFailed());
    m_queue->sync([&] { result = processFrame(source, time); });
    return result;
}

void ZoomCompositor::render(QImage source, double time, std::function<void(FrameResult)> completion)
{
    m_queue->async([this, source = std::move(source), time, completion = std::move(completion)] {
        FrameResult result = processFrame(source, time);
        if (completion)
            completion(std::move(result));
    });
}

bool ZoomCompositor::drain(std::chrono::milliseconds timeout)
{
    return m_queue->drain(timeout);
}

VideoEditorCameraState ZoomCompositor::cameraAt(double time) const
{
    return VideoEditorAutoFocusEngine::resolvedCameraState(
        time, std::span<const ZoomSegment>(m_settings.zooms.constData(), m_settings.zooms.size()),
        m_settings.autoFocusPaths, m_settings.transitionDuration);
}

bool ZoomCompositor::passesThrough(double time) const
{
    return !m_hasBackground && cameraAt(time).zoomLevel <= minimumRenderableZoomLevel;
}

ZoomCompositor::FrameResult ZoomCompositor::processFrame(const QImage& source, double time)
{
    const auto failed = std::unexpected(ZoomCompositorError::compositionFailed());
    if (source.isNull())
        return failed;
    const VideoEditorCameraState camera = cameraAt(time);
    const QSizeF render = m_settings.renderSize;
    if (std::abs(source.width() - render.width()) <= 0.5 && std::abs(source.height() - render.height()) <= 0.5
        && camera.zoomLevel <= minimumRenderableZoomLevel && !m_hasBackground)
        return source;

    const QSize canvasSize = pixelSize(render);
    const QSize outputSize = pixelSize(m_paddedRenderSize);
    if (!isAllocatable(canvasSize) || !isAllocatable(outputSize))
        return failed;
    try {
        QRectF fit;
        std::optional<QImage> picture = pictureOnCanvas(source, camera, fit);
        if (!picture)
            return failed;
        if (!m_hasBackground)
            return std::move(*picture);

        std::optional<QImage> output = backgroundImage(outputSize);
        if (!output)
            return failed;
        const double padding = m_settings.backgroundPadding;
        const QRectF pictureRect = fit.translated(padding, padding);
        const double shorter = std::min(fit.width(), fit.height());
        const double radius = m_settings.cornerRadius > 0
                                  ? std::min(m_settings.cornerRadius * shorter / std::min(render.width(), render.height()),
                                             shorter / 2)
                                  : 0;
        QPainter painter(&*output);
        if (!painter.isActive())
            return failed;
        if (!drawShadow(painter, outputSize, pictureRect, radius, m_settings.shadowIntensity, m_settings.shadowScale))
            return failed;
        if (radius > 0) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            QBrush brush(*picture);
            brush.setTransform(QTransform::fromTranslate(padding, padding));
            painter.setBrush(brush);
            painter.drawPath(roundedRect(pictureRect, radius));
        } else {
            painter.drawImage(QPointF(padding, padding), *picture);
        }
        painter.end();
        return std::move(*output);
    } catch (const std::bad_alloc&) {
        return failed;
    }
}

std::optional<QImage> ZoomCompositor::pictureOnCanvas(const QImage& source, const VideoEditorCameraState& camera,
                                                      QRectF& fit) const
{
    const QImage frame = source.format() == kFrameFormat ? source : source.convertToFormat(kFrameFormat);
    if (frame.isNull())
        return std::nullopt;
    const QSizeF frameSize = frame.size();
    const QSize canvasSize = pixelSize(m_settings.renderSize);
    const bool zoomed = camera.zoomLevel > minimumRenderableZoomLevel;
    // The zoomed picture has the frame's size again, so both fit alike.
    fit = VideoEditorExportLayout::aspectFitRect(frameSize, m_settings.renderSize);
    if (!zoomed && frame.size() == canvasSize && std::abs(fit.x()) <= 0.5 && std::abs(fit.y()) <= 0.5
        && std::abs(fit.width() - frameSize.width()) <= 0.5 && std::abs(fit.height() - frameSize.height()) <= 0.5)
        return frame;

    QImage canvas = newFrame(canvasSize);
    if (canvas.isNull())
        return std::nullopt;
    const QRect target = pixelRect(fit, canvasSize);
    if (target.isEmpty())
        return canvas;
    const PixelView destination = PixelView::of(canvas).region(target);
    const PixelView pixels = PixelView::of(frame);
    if (zoomed) {
        // The crop comes with the origin at the bottom left; rows here run from the top.
        const QRectF crop = ZoomCalculator::calculateCropRect(camera.center, camera.zoomLevel, frameSize);
        if (!(crop.width() > 0) || !(crop.height() > 0))
            return canvas;
        const QRectF cropTopLeft(crop.x(), frameSize.height() - crop.y() - crop.height(), crop.width(), crop.height());
        // Sampling stays inside the crop's whole pixels, so nothing beyond it bleeds into the edges.
        const QRect source = cropTopLeft.toAlignedRect() & frame.rect();
        if (source.isEmpty())
            return canvas;
        // One resample from the crop straight to the fitted rectangle; pixel centres sit at +0.5.
        const double sx = fit.width() / crop.width();
        const double sy = fit.height() / crop.height();
        const double tx = fit.x() + (0.5 - (cropTopLeft.x() - source.x())) * sx - 0.5 - target.x();
        const double ty = fit.y() + (0.5 - (cropTopLeft.y() - source.y())) * sy - 0.5 - target.y();
        if (!sharedImageProcessor().warpAffine(pixels.region(source), destination, {sx, 0, tx, 0, sy, ty}))
            return std::nullopt;
    } else if (!sharedImageProcessor().resize(pixels, destination, resampling(frame.size(), target.size()))) {
        return std::nullopt;
    }
    return canvas;
}

std::optional<QImage> ZoomCompositor::backgroundImage(QSize size)
{
    QImage image;
    bool fallback = false;
    bool failed = false;
    std::visit(
        [&](const auto& value) {
            using Case = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Case, BackgroundStyle::Wallpaper> || std::is_same_v<Case, BackgroundStyle::Blurred>) {
                const std::optional<QImage> wallpaper
                    = cachedImageBackground(value.url, size, std::is_same_v<Case, BackgroundStyle::Blurred>);
                if (!wallpaper) {
                    failed = true;
                    return;
                }
                image = *wallpaper;
                fallback = image.isNull();
            } else {
                image = newFrame(size);
                if (image.isNull())
                    return;
                if constexpr (std::is_same_v<Case, BackgroundStyle::Gradient>) {
                    const std::array<QColor, 2> ends = colors(value.preset);
                    QLinearGradient gradient(QPointF(0, 0), QPointF(size.width(), size.height()));
                    gradient.setColorAt(0, ends[0].isValid() ? ends[0] : QColor(Qt::black));
                    gradient.setColorAt(1, ends[1].isValid() ? ends[1] : QColor(Qt::white));
                    QPainter painter(&image);
                    painter.fillRect(image.rect(), gradient);
                } else if constexpr (std::is_same_v<Case, BackgroundStyle::SolidColor>) {
                    image.fill(value.color.isValid() ? value.color : QColor(Qt::white));
                }
            }
        },
        m_settings.backgroundStyle.value());
    if (failed)
        return std::nullopt;
    if (fallback) {
        image = newFrame(size);
        if (!image.isNull())
            image.fill(Qt::black);
    }
    if (image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QImage> ZoomCompositor::cachedImageBackground(const BackgroundURL& url, QSize size, bool blurred)
{
    std::optional<CachedBackground>& cache = blurred ? m_cachedBlurred : m_cachedWallpaper;
    if (cache && cache->url == url && cache->size == size)
        return cache->image;
    const auto loaded = BackgroundImageLoader().load(url);
    if (!loaded)
        return QImage();
    const QImage* picture = std::get_if<QImage>(&*loaded);
    if (!picture || picture->isNull())
        return QImage();
    const QImage pixels = picture->format() == kFrameFormat ? *picture : picture->convertToFormat(kFrameFormat);
    if (pixels.isNull())
        return QImage();
    const std::optional<QImage> scaled = scaleToFill(pixels, size);
    if (!scaled)
        return std::nullopt;
    QImage filled = *scaled;
    if (filled.isNull())
        return filled;
    if (blurred) {
        const PixelView mat = PixelView::of(filled);
        if (!gaussianBlur(mat, mat, kBlurredWallpaperSigma, PixelBorder::constant))
            return std::nullopt;
    }
    cache = CachedBackground {url, size, filled};
    return filled;
}
