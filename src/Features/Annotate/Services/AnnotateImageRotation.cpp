#include "Features/Annotate/Services/AnnotateImageRotation.h"

#include "Features/Annotate/Models/AnnotationGeometry.h"

#include <QColorSpace>
#include <QImage>
#include <QTransform>

std::optional<QImage> rotated90(const QImage& image, bool clockwise)
{
    if (image.isNull())
        return std::nullopt;
    // Qt's y axis points down, so a positive quarter turn is clockwise on screen; exact quarter
    // turns move pixels without resampling.
    QImage turned = image.transformed(QTransform().rotate(clockwise ? 90 : -90));
    if (turned.isNull() || turned.width() != image.height() || turned.height() != image.width())
        return std::nullopt;
    turned.setDevicePixelRatio(image.devicePixelRatio());
    turned.setColorSpace(image.colorSpace());
    turned.setDotsPerMeterX(image.dotsPerMeterY());
    turned.setDotsPerMeterY(image.dotsPerMeterX());
    return turned;
}

namespace AnnotateImageRotation {

QPointF rotatePoint(const QPointF& point, const QSizeF& oldSize, bool clockwise)
{
    if (clockwise)
        return {point.y(), oldSize.width() - point.x()};
    return {oldSize.height() - point.y(), point.x()};
}

QRectF rotateRect(const QRectF& rect, const QSizeF& oldSize, bool clockwise)
{
    const QRectF s = AnnotationGeometry::standardized(rect);
    if (clockwise)
        return {s.y(), oldSize.width() - s.x() - s.width(), s.height(), s.width()};
    return {oldSize.height() - s.y() - s.height(), s.x(), s.height(), s.width()};
}

QRectF rotateLayoutRectPreservingSize(const QRectF& rect, const QSizeF& oldSize, bool clockwise)
{
    const QRectF s = AnnotationGeometry::standardized(rect);
    const QPointF c = rotatePoint(AnnotationGeometry::center(s), oldSize, clockwise);
    return {c.x() - s.width() / 2, c.y() - s.height() / 2, s.width(), s.height()};
}

}  // namespace AnnotateImageRotation
