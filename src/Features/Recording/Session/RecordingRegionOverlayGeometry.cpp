#include "Features/Recording/Session/RecordingRegionOverlayGeometry.h"

#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace RecordingRegionOverlayGeometry {

QPointF handlePoint(RecordingResizeHandle handle, const QRectF& a)
{
    const double midX = a.x() + a.width() / 2, midY = a.y() + a.height() / 2;
    switch (handle) {
    case RecordingResizeHandle::topLeft: return {a.x(), maxY(a)};
    case RecordingResizeHandle::top: return {midX, maxY(a)};
    case RecordingResizeHandle::topRight: return {maxX(a), maxY(a)};
    case RecordingResizeHandle::left: return {a.x(), midY};
    case RecordingResizeHandle::right: return {maxX(a), midY};
    case RecordingResizeHandle::bottomLeft: return {a.x(), a.y()};
    case RecordingResizeHandle::bottom: return {midX, a.y()};
    case RecordingResizeHandle::bottomRight: return {maxX(a), a.y()};
    }
    return {};
}

std::optional<RecordingResizeHandle> handleAt(const QPointF& point, const QRectF& area)
{
    using H = RecordingResizeHandle;
    static constexpr H order[] = {H::topLeft, H::topRight, H::bottomLeft, H::bottomRight, H::top, H::bottom, H::left, H::right};
    for (H handle : order) {
        const QPointF centre = handlePoint(handle, area);
        const QRectF square(centre.x() - handleHitSize, centre.y() - handleHitSize, 2 * handleHitSize, 2 * handleHitSize);
        // Half-open like the area itself: the square's far edges belong to the next one.
        if (point.x() >= square.x() && point.x() < maxX(square) && point.y() >= square.y() && point.y() < maxY(square))
            return handle;
    }
    return std::nullopt;
}

QRectF calculateResizedRect(RecordingResizeHandle handle, const QRectF& s, const QPointF& delta)
{
    using H = RecordingResizeHandle;
    const double dx = delta.x(), dy = delta.y();
    double x = s.x(), y = s.y(), w = s.width(), h = s.height();
    switch (handle) {
    case H::topLeft: x += dx; w -= dx; h += dy; break;
    case H::top: h += dy; break;
    case H::topRight: w += dx; h += dy; break;
    case H::left: x += dx; w -= dx; break;
    case H::right: w += dx; break;
    case H::bottomLeft: x += dx; y += dy; w -= dx; h -= dy; break;
    case H::bottom: y += dy; h -= dy; break;
    case H::bottomRight: y += dy; w += dx; h -= dy; break;
    }
    if (w < minimumSelectionSize) {
        w = minimumSelectionSize;
        if (handle == H::left || handle == H::topLeft || handle == H::bottomLeft)
            x = maxX(s) - minimumSelectionSize;
    }
    if (h < minimumSelectionSize) {
        h = minimumSelectionSize;
        if (handle == H::bottom || handle == H::bottomLeft || handle == H::bottomRight)
            y = maxY(s) - minimumSelectionSize;
    }
    return {x, y, w, h};
}

QRectF clampResizedRectToDesktop(const QRectF& r, const QRectF& d)
{
    double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (x < d.x()) {
        w -= d.x() - x;
        x = d.x();
    }
    if (y < d.y()) {
        h -= d.y() - y;
        y = d.y();
    }
    if (x + w > maxX(d))
        w = maxX(d) - x;
    if (y + h > maxY(d))
        h = maxY(d) - y;
    return {x, y, std::max(w, minimumSelectionSize), std::max(h, minimumSelectionSize)};
}

QRectF clampRectToDesktop(const QRectF& r, const QRectF& d)
{
    const double x = std::max(d.x(), std::min(maxX(d) - r.width(), r.x()));
    const double y = std::max(d.y(), std::min(maxY(d) - r.height(), r.y()));
    return {x, y, r.width(), r.height()};
}

QRectF unifiedDesktopFrame(const QList<QRectF>& displayFrames)
{
    QRectF desktop;
    for (const QRectF& frame : displayFrames)
        desktop = desktop.isNull() ? frame : desktop.united(frame);
    return desktop;
}

QRectF newSelectionRect(const QPointF& a, const QPointF& b)
{
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y())};
}

bool completesNewSelection(const QRectF& rect)
{
    return rect.width() > newSelectionMinimumSize && rect.height() > newSelectionMinimumSize;
}

QRectF chromeRect(const QRectF& a)
{
    return a.adjusted(-10.5, -10.5, 10.5, 10.5);
}

QRectF chromeDirtyRect(const QRectF& localArea, const std::optional<RecordingRegionBadgeLayout>& badge)
{
    const QRectF chrome = chromeRect(localArea);
    return badge ? chrome.united(badge->frame.adjusted(-2, -2, 2, 2)) : chrome;
}

QRectF borderRect(const QRectF& a)
{
    return a.adjusted(-0.5, -0.5, 0.5, 0.5);
}

std::array<QPointF, 8> handleCentres(const QRectF& b)
{
    const double midX = b.x() + b.width() / 2, midY = b.y() + b.height() / 2;
    return {QPointF(b.x(), maxY(b)), QPointF(midX, maxY(b)), QPointF(maxX(b), maxY(b)), QPointF(b.x(), midY),
            QPointF(maxX(b), midY),  QPointF(b.x(), b.y()),  QPointF(midX, b.y()),    QPointF(maxX(b), b.y())};
}

std::optional<RecordingRegionBadgeLayout> badgeLayout(const QRectF& area, const QSizeF& size, double textWidth, const QRectF& bounds)
{
    if (!(size.width() >= 1) || !(size.height() >= 1))
        return std::nullopt;
    const double width = std::ceil(textWidth) + 16;
    double y = maxY(area) + 6;
    if (y + badgeHeight > maxY(bounds))
        y = maxY(area) - 6 - badgeHeight;
    const double x = std::min(std::max(area.x(), bounds.x()), maxX(bounds) - width);
    return RecordingRegionBadgeLayout{QRectF(x, y, width, badgeHeight), OvetDadevovizaTheme::badgeText(size.width(), size.height())};
}

std::optional<RecordingRegionBadgeLayout> badgeLayout(const QRectF& area, const QSizeF& size, const QRectF& bounds, const QFont& font)
{
    if (!(size.width() >= 1) || !(size.height() >= 1))
        return std::nullopt;
    const QString text = OvetDadevovizaTheme::badgeText(size.width(), size.height());
    return badgeLayout(area, size, QFontMetricsF(font).horizontalAdvance(text), bounds);
}

QImage diagonalResizeCursorImage(bool nwse, double scale)
{
    // The drawing is given from the image's bottom-left corner; the image's rows run downwards.
    auto p = [](double x, double y) { return QPointF(x, 16 - y); };
    QPainterPath path;
    auto arrow = [&](QPointF tip, QPointF armA, QPointF armB) {
        path.moveTo(armA);
        path.lineTo(tip);
        path.lineTo(armB);
    };
    if (nwse) {
        path.moveTo(p(3, 13));
        path.lineTo(p(13, 3));
        arrow(p(3, 13), p(3, 8), p(8, 13));
        arrow(p(13, 3), p(13, 8), p(8, 3));
    } else {
        path.moveTo(p(13, 13));
        path.lineTo(p(3, 3));
        arrow(p(13, 13), p(13, 8), p(8, 13));
        arrow(p(3, 3), p(3, 8), p(8, 3));
    }
    const int side = static_cast<int>(std::ceil(16 * scale));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 128), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    return image;
}

}  // namespace RecordingRegionOverlayGeometry
