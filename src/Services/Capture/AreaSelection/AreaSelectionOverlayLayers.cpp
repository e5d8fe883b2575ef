#include "Services/Capture/AreaSelection/AreaSelectionOverlayLayers.h"

#include "Services/Capture/AreaSelection/AreaSelectionOverlayGeometry.h"
#include "Services/Capture/AreaSelection/CoordinateBubbleStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using AreaSelectionOverlayGeometry::widgetRect;

namespace {

// A rectangle of view points as the widget pixels it touches, grown by `margin` points.
QRect touched(const QRectF& viewRect, double viewHeight, double margin = 1.0)
{
    return widgetRect(viewRect, viewHeight).adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

// The band a centred stroke of `width` paints along a rectangle's edges.
QRegion strokeBand(const QRectF& viewRect, double viewHeight, double width)
{
    const double half = width / 2 + 1;
    const QRectF r = widgetRect(viewRect, viewHeight);
    const QRegion outer(r.adjusted(-half, -half, half, half).toAlignedRect());
    const QRectF inner = r.adjusted(half, half, -half, -half);
    if (inner.isEmpty())
        return outer;
    return outer.subtracted(QRegion(inner.toAlignedRect()));
}

QRegion filled(const std::optional<QRectF>& viewRect, double viewHeight)
{
    if (!viewRect || viewRect->isEmpty())
        return {};
    // The inner part only: the edges are part of the stroke band or of the rounding margin.
    return QRegion(widgetRect(*viewRect, viewHeight).toAlignedRect());
}

const QColor kInsideFillDark(0, 0, 0, 31);     // black, alpha 0.12
const QColor kInsideStrokeDark(0, 0, 0, 77);   // black, alpha 0.3
const QColor kInsideFillLight(255, 255, 255, 38);    // white, alpha 0.15
const QColor kInsideStrokeLight(255, 255, 255, 89);  // white, alpha 0.35
const QColor kModeHintBackground(0, 0, 0, 173);  // black, alpha 0.68

}  // namespace

bool AreaSelectionOverlayLayers::samePopovers(const std::vector<RetainedPopover>& a, const std::vector<RetainedPopover>& b)
{
    return std::ranges::equal(a, b, [](const RetainedPopover& x, const RetainedPopover& y) {
        return x.windowID == y.windowID && x.frame == y.frame && x.image.cacheKey() == y.image.cacheKey() && x.hidden == y.hidden;
    });
}

namespace {

// The shown popover images over a picture `viewHeight` high.
void paintRetainedPopovers(QPainter& painter, const std::vector<AreaSelectionOverlayLayers::RetainedPopover>& popovers,
                           double viewHeight)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& popover : popovers)
        if (!popover.hidden && !popover.image.isNull())
            painter.drawImage(widgetRect(popover.frame, viewHeight), popover.image);
}

}  // namespace

QRectF AreaSelectionOverlayLayers::bubblePaintedRect() const
{
    const double blur = CoordinateBubbleStyle::shadowRadius;
    const QRectF halo = bubbleTextFrame.translated(CoordinateBubbleStyle::shadowOffset).adjusted(-blur, -blur, blur, blur);
    return bubbleBackgroundFrame.united(bubbleTextFrame).united(halo);
}

namespace AreaSelectionOverlayLayerDamage {

QRegion damage(const AreaSelectionOverlayLayers& a, const AreaSelectionOverlayLayers& b, double viewWidth,
               double viewHeight)
{
    const QRegion everything(QRect(0, 0, qCeil(viewWidth), qCeil(viewHeight)));
    if (a.snapshotHidden != b.snapshotHidden || a.snapshotImage.cacheKey() != b.snapshotImage.cacheKey()
        || a.snapshotScale != b.snapshotScale || a.dimHidden != b.dimHidden || a.dimColor != b.dimColor
        || a.dimFrame != b.dimFrame || !AreaSelectionOverlayLayers::samePopovers(a.retainedPopovers, b.retainedPopovers))
        return everything;

    QRegion region;
    const bool dimDrawn = !b.dimHidden && b.dimColor.isValid() && b.dimColor.alpha() > 0;
    if (a.dimMask != b.dimMask && dimDrawn) {
        const std::optional<QRectF> before = a.dimMask && !a.dimMask->isEmpty() ? a.dimMask : std::nullopt;
        const std::optional<QRectF> after = b.dimMask && !b.dimMask->isEmpty() ? b.dimMask : std::nullopt;
        region += filled(before, viewHeight).xored(filled(after, viewHeight));
        // Pixel rounding of the hole's edges.
        if (before)
            region += strokeBand(*before, viewHeight, 0);
        if (after)
            region += strokeBand(*after, viewHeight, 0);
    }

    if (a.insideSelectionHidden != b.insideSelectionHidden || a.insideSelectionRect != b.insideSelectionRect
        || a.insideSelectionDark != b.insideSelectionDark) {
        const auto shown = [](const AreaSelectionOverlayLayers& l) {
            return l.insideSelectionHidden ? std::optional<QRectF>() : std::optional<QRectF>(l.insideSelectionRect);
        };
        if (a.insideSelectionDark != b.insideSelectionDark || a.insideSelectionHidden != b.insideSelectionHidden) {
            region += filled(shown(a), viewHeight);
            region += filled(shown(b), viewHeight);
        } else {
            region += filled(shown(a), viewHeight).xored(filled(shown(b), viewHeight));
        }
        for (const auto& l : {&a, &b})
            if (!l->insideSelectionHidden)
                region += strokeBand(l->insideSelectionRect, viewHeight, AreaSelectionOverlayLayers::insideSelectionLineWidth);
    }

    if (a.selectionBorderHidden != b.selectionBorderHidden || a.selectionBorderRect != b.selectionBorderRect) {
        for (const auto& l : {&a, &b})
            if (!l->selectionBorderHidden)
                region += strokeBand(l->selectionBorderRect, viewHeight, AreaSelectionOverlayLayers::selectionBorderWidth);
    }

    if (a.cursorProxyHidden != b.cursorProxyHidden || a.cursorProxyFrame != b.cursorProxyFrame
        || a.cursorProxyImage.cacheKey() != b.cursorProxyImage.cacheKey()) {
        for (const auto& l : {&a, &b})
            if (!l->cursorProxyHidden)
                region += touched(l->cursorProxyFrame, viewHeight);
    }

    if (a.bubbleHidden != b.bubbleHidden || a.bubbleBackgroundFrame != b.bubbleBackgroundFrame
        || a.bubbleText != b.bubbleText || a.bubbleTextFrame != b.bubbleTextFrame) {
        for (const auto& l : {&a, &b})
            if (!l->bubbleHidden)
                region += touched(l->bubblePaintedRect(), viewHeight, 2);
    }

    if (a.modeHintHidden != b.modeHintHidden || a.modeHintBackgroundFrame != b.modeHintBackgroundFrame
        || a.modeHintText != b.modeHintText || a.modeHintTextFrame != b.modeHintTextFrame) {
        for (const auto& l : {&a, &b})
            if (!l->modeHintHidden)
                region += touched(l->modeHintBackgroundFrame.united(l->modeHintTextFrame), viewHeight, 2);
    }
    return region.intersected(everything);
}

}  // namespace AreaSelectionOverlayLayerDamage

void AreaSelectionOverlayPainter::invalidate()
{
    m_plain = {};
    m_dimmed = {};
    m_imageKey = -1;
    m_ratio = 0;
}

bool AreaSelectionOverlayPainter::isCached(const AreaSelectionOverlayLayers& layers, const QSizeF& viewSize,
                                           double devicePixelRatio) const
{
    const QColor dim = layers.dimHidden ? QColor() : layers.dimColor;
    return m_imageKey == layers.snapshotImage.cacheKey() && m_size == viewSize && m_ratio == devicePixelRatio
        && m_dimColor == dim && AreaSelectionOverlayLayers::samePopovers(m_popovers, layers.retainedPopovers);
}

void AreaSelectionOverlayPainter::rebuild(const AreaSelectionOverlayLayers& layers, const QSizeF& viewSize,
                                          double devicePixelRatio)
{
    m_imageKey = layers.snapshotImage.cacheKey();
    m_size = viewSize;
    m_ratio = devicePixelRatio;
    m_dimColor = layers.dimHidden ? QColor() : layers.dimColor;
    m_popovers = layers.retainedPopovers;

    const QSize pixels = (viewSize * devicePixelRatio).toSize();
    m_plain = QPixmap(pixels);
    m_plain.setDevicePixelRatio(devicePixelRatio);
    m_plain.fill(Qt::black);
    if (!layers.snapshotImage.isNull()) {
        QPainter p(&m_plain);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The image covers the whole view, whatever its own pixel scale.
        p.drawImage(QRectF(QPointF(0, 0), viewSize), layers.snapshotImage);
    }
    {
        QPainter p(&m_plain);
        paintRetainedPopovers(p, m_popovers, viewSize.height());
    }
    m_dimmed = m_plain.copy();
    if (m_dimColor.isValid() && m_dimColor.alpha() > 0) {
        QPainter p(&m_dimmed);
        p.fillRect(QRectF(QPointF(0, 0), viewSize), m_dimColor);
    }
}

void AreaSelectionOverlayPainter::paint(QPainter& painter, const QRegion& region,
                                        const AreaSelectionOverlayLayers& layers, const QSizeF& viewSize,
                                        double devicePixelRatio, bool translucent)
{
    const double h = viewSize.height();
    painter.setClipRegion(region);
    const QRectF hole = layers.dimMask && !layers.dimMask->isEmpty() ? widgetRect(*layers.dimMask, h) : QRectF();
    const bool dimDrawn = !layers.dimHidden && layers.dimColor.isValid() && layers.dimColor.alpha() > 0;

    // Opaque windows always paint a picture of the screen: the frozen image when there is one.
    const bool paintsImage = !layers.snapshotHidden || !translucent;
    if (paintsImage) {
        if (!isCached(layers, viewSize, devicePixelRatio))
            rebuild(layers, viewSize, devicePixelRatio);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : region) {
            QRegion outside(r);
            if (!hole.isEmpty()) {
                const QRectF inside = QRectF(r).intersected(hole);
                if (!inside.isEmpty()) {
                    painter.drawPixmap(inside, m_plain, QRectF(inside.topLeft() * devicePixelRatio, inside.size() * devicePixelRatio));
                    outside -= QRegion(inside.toAlignedRect());
                }
            }
            for (const QRect& o : outside)
                painter.drawPixmap(QRectF(o), m_dimmed, QRectF(QPointF(o.topLeft()) * devicePixelRatio, QSizeF(o.size()) * devicePixelRatio));
        }
    } else {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QColor outsideColor = dimDrawn ? layers.dimColor : QColor(0, 0, 0, 0);
        for (const QRect& r : region) {
            QRegion outside(r);
            if (!hole.isEmpty()) {
                const QRectF inside = QRectF(r).intersected(hole);
                if (!inside.isEmpty()) {
                    painter.fillRect(inside, Qt::transparent);
                    outside -= QRegion(inside.toAlignedRect());
                }
            }
            for (const QRect& o : outside)
                painter.fillRect(o, outsideColor);
        }
        // The live screen shows through; popover images go over it and under the dim.
        for (const auto& popover : layers.retainedPopovers) {
            if (popover.hidden || popover.image.isNull())
                continue;
            const QRectF frame = widgetRect(popover.frame, h);
            const QRegion area = region.intersected(QRegion(frame.toAlignedRect()));
            if (area.isEmpty())
                continue;
            painter.save();
            painter.setClipRegion(area);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(frame, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            paintRetainedPopovers(painter, {popover}, h);
            if (dimDrawn) {
                painter.setClipRegion(hole.isEmpty() ? area : area.subtracted(QRegion(hole.toAlignedRect())));
                painter.fillRect(frame, layers.dimColor);
            }
            painter.restore();
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);

    if (!layers.insideSelectionHidden && !layers.insideSelectionRect.isEmpty()) {
        const QRectF r = widgetRect(layers.insideSelectionRect, h);
        painter.fillRect(r, layers.insideSelectionDark ? kInsideFillDark : kInsideFillLight);
        painter.setPen(QPen(layers.insideSelectionDark ? kInsideStrokeDark : kInsideStrokeLight,
                            AreaSelectionOverlayLayers::insideSelectionLineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
    if (!layers.selectionBorderHidden && !layers.selectionBorderRect.isEmpty()) {
        painter.setPen(QPen(Qt::white, AreaSelectionOverlayLayers::selectionBorderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(widgetRect(layers.selectionBorderRect, h));
    }
    if (!layers.cursorProxyHidden && !layers.cursorProxyImage.isNull())
        painter.drawPixmap(widgetRect(layers.cursorProxyFrame, h), layers.cursorProxyImage,
                           QRectF(QPointF(0, 0), layers.cursorProxyImage.size()));

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (!layers.modeHintHidden) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kModeHintBackground);
        painter.drawRoundedRect(widgetRect(layers.modeHintBackgroundFrame, h), 8, 8);
        painter.setFont(modeHintFont);
        painter.setPen(Qt::white);
        painter.drawText(widgetRect(layers.modeHintTextFrame, h), Qt::AlignLeft | Qt::AlignTop, layers.modeHintText);
    }
}

void AreaSelectionOverlayPainter::paintBubble(QPainter& painter, const QRegion& region, const AreaSelectionOverlayLayers& layers,
                                              const QSizeF& viewSize)
{
    if (layers.bubbleHidden)
        return;
    const double h = viewSize.height();
    painter.save();
    painter.setClipRegion(region);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    CoordinateBubbleStyle::paint(painter, widgetRect(layers.bubbleBackgroundFrame, h), widgetRect(layers.bubbleTextFrame, h),
                                 layers.bubbleText, bubbleFont);
    painter.restore();
}
