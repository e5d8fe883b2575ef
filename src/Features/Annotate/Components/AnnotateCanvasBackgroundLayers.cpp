#include "Features/Annotate/Components/AnnotateCanvasBackgroundLayers.h"

#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/State/AnnotateState.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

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

void AnnotateCanvasBackgroundLayers::paintBackground(QPainter& painter, const QRectF& canvasRect, double scale,
                                                     double shadowIntensity)
{
    if (!(scale > 0) || canvasRect.isEmpty())
        return;
    const BackgroundStyle& style = m_state.backgroundStyle();
    const QSizeF size(canvasRect.width() / scale, canvasRect.height() / scale);
    painter.save();
    beginCanvasSpace(painter, canvasRect, scale);
    if (castsShadow(style)) {
        // The canvas's own shadow falls outside it, with the look of the image's shadow.
        const QRectF canvas(QPointF(0, 0), size);
        const double margin = std::max(size.width(), size.height());
        AnnotateExporter::drawCanvasShadow(painter, canvas, canvas.adjusted(-margin, -margin, margin, margin), 0,
                                           shadowIntensity);
    }
    AnnotateExporter::drawCanvasBackground(painter, style, m_state.isBlurredBackgroundEffectActive(),
                                           m_state.blurredBackgroundEffect(), backgroundPicture(), size);
    painter.restore();
}

void AnnotateCanvasBackgroundLayers::paintSourceImage(QPainter& painter, const QRectF& canvasRect, const QRectF& imageRect,
                                                      const QRectF& visibleBounds, double scale)
{
    const std::optional<QImage> image = m_state.effectiveSourceImage();
    if (!image || image->isNull() || !(scale > 0))
        return;
    const QSizeF canvas(canvasRect.width() / scale, canvasRect.height() / scale);
    const QPointF origin((imageRect.left() - canvasRect.left()) / scale, (canvasRect.bottom() - imageRect.bottom()) / scale);
    const QRectF imageArea(origin, visibleBounds.size());
    const double radius = m_state.effectiveCornerRadius();
    painter.save();
    beginCanvasSpace(painter, canvasRect, scale);
    AnnotateExporter::drawCanvasShadow(painter, imageArea, QRectF(QPointF(0, 0), canvas), radius,
                                       m_state.backgroundStyle().isNone() ? 0 : m_state.effectiveShadowIntensity());
    if (radius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(imageArea, radius, radius);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    AnnotateExporter::drawVisibleSourceImage(painter, *image, visibleBounds, origin);
    painter.restore();
}
