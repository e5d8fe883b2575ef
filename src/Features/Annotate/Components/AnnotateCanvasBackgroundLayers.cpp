#include "Features/Annotate/Components/AnnotateCanvasBackgroundLayers.h"

#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/State/AnnotateState.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The shadows of the two layers, in view points.
constexpr AnnotateShadowLook kCanvasShadow{.blur = 20, .offset = 10};
constexpr AnnotateShadowLook kImageShadow{.blur = 15, .offset = 8};

}  // namespace

AnnotateCanvasBackgroundLayers::AnnotateCanvasBackgroundLayers(const AnnotateState& state) : m_state(state) {}

std::optional<QImage> AnnotateCanvasBackgroundLayers::backgroundPicture()
{
    const BackgroundStyle& style = m_state.backgroundStyle();
    std::optional<BackgroundURL> url;
    bool blurredLook = false;
    if (const auto* wallpaper = style.as<BackgroundStyle::Wallpaper>()) {
        if (wallpaper->url.wallpaperPreset())
            return std::nullopt;
        url = wallpaper->url;
        blurredLook = m_state.isBlurredBackgroundEffectActive();
    } else if (const auto* blurred = style.as<BackgroundStyle::Blurred>()) {
        if (blurred->url.scheme() == u"preset")
            return std::nullopt;
        url = blurred->url;
        blurredLook = true;
    } else {
        return std::nullopt;
    }
    if (!blurredLook)
        return m_state.cachedBackgroundImage(*url);
    if (std::optional<QImage> preBlurred = m_state.cachedBlurredBackgroundImage(*url))
        return preBlurred;
    const std::optional<QImage> plain = m_state.cachedBackgroundImage(*url);
    if (!plain || plain->isNull())
        return std::nullopt;
    const BlurredBackgroundEffect effect = m_state.blurredBackgroundEffect();
    if (!m_liveBlur || m_liveBlur->sourceKey != plain->cacheKey() || m_liveBlur->effect != effect) {
        const std::optional<QImage> blurred = AnnotateExporter::makeBlurredBackgroundImage(*plain, effect);
        if (!blurred)
            return std::nullopt;
        ++m_liveBlurCount;
        m_liveBlur = LiveBlur{plain->cacheKey(), effect, *blurred};
    }
    return m_liveBlur->image;
}

bool AnnotateCanvasBackgroundLayers::castsShadow(const BackgroundStyle& style)
{
    if (style.as<BackgroundStyle::Gradient>() || style.as<BackgroundStyle::SolidColor>())
        return true;
    const auto* wallpaper = style.as<BackgroundStyle::Wallpaper>();
    return wallpaper && wallpaper->url.wallpaperPreset();
}

void AnnotateCanvasBackgroundLayers::beginCanvasSpace(QPainter& painter, const QRectF& canvasRect, double scale)
{
    painter.translate(canvasRect.left(), canvasRect.bottom());
    painter.scale(scale, -scale);
}

void AnnotateCanvasBackgroundLayers::paintBackground(QPainter& painter, const QRectF& canvasRect, double zoom,
                                                     double shadowIntensity)
{
    if (!(zoom > 0) || canvasRect.isEmpty())
        return;
    const BackgroundStyle& style = m_state.backgroundStyle();
    const bool blurredLook = m_state.isBlurredBackgroundEffectActive();
    const BlurredBackgroundEffect effect = m_state.blurredBackgroundEffect();
    painter.save();
    if (castsShadow(style)) {
        // The canvas's own shadow, outside it.
        const double margin = std::max(canvasRect.width(), canvasRect.height()) + kCanvasShadow.blur * zoom;
        AnnotateExporter::drawCanvasShadow(painter, canvasRect, canvasRect.adjusted(-margin, -margin, margin, margin), 0,
                                           shadowIntensity,
                                           {.blur = kCanvasShadow.blur * zoom, .offset = kCanvasShadow.offset * zoom});
    }
    if (!AnnotateExporter::drawViewGeneratedBackground(painter, style, blurredLook, effect, canvasRect)) {
        if (const std::optional<QImage> picture = backgroundPicture(); picture && !picture->isNull()) {
            // The picture fills the canvas with its proportions kept; what overflows is cut.
            const QSizeF size = picture->deviceIndependentSize().scaled(canvasRect.size(), Qt::KeepAspectRatioByExpanding);
            const QRectF target(canvasRect.center() - QPointF(size.width() / 2, size.height() / 2), size);
            painter.setClipRect(canvasRect, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, *picture, QRectF(picture->rect()));
            if (style.as<BackgroundStyle::Blurred>() || blurredLook) {
                const BlurredBackgroundEffectInfo& look = info(effect);
                QColor tint = look.tintColor();
                tint.setAlphaF(float(std::clamp(look.tintOpacity, 0.0, 1.0)));
                painter.fillRect(canvasRect, tint);
            }
        }
    }
    painter.restore();
}

void AnnotateCanvasBackgroundLayers::paintSourceImage(QPainter& painter, const QRectF& canvasRect, const QRectF& imageRect,
                                                      const QRectF& visibleBounds, double scale, double zoom)
{
    const std::optional<QImage> image = m_state.effectiveSourceImage();
    if (!image || image->isNull() || !(scale > 0) || !(zoom > 0))
        return;
    const QSizeF canvas(canvasRect.width() / scale, canvasRect.height() / scale);
    const QPointF origin((imageRect.left() - canvasRect.left()) / scale, (canvasRect.bottom() - imageRect.bottom()) / scale);
    const QRectF imageArea(origin, visibleBounds.size());
    // Lengths in view points, in the image points painted here.
    const double perViewPoint = zoom / scale;
    const double radius = m_state.effectiveCornerRadius() * perViewPoint;
    painter.save();
    beginCanvasSpace(painter, canvasRect, scale);
    AnnotateExporter::drawCanvasShadow(painter, imageArea, QRectF(QPointF(0, 0), canvas), radius,
                                       m_state.backgroundStyle().isNone() ? 0 : m_state.effectiveShadowIntensity(),
                                       {.blur = kImageShadow.blur * perViewPoint, .offset = kImageShadow.offset * perViewPoint});
    if (radius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(imageArea, radius, radius);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    AnnotateExporter::drawVisibleSourceImage(painter, *image, visibleBounds, origin);
    painter.restore();
}
