#include "Services/Capture/AreaSelection/AreaSelectionOverlayGeometry.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace AreaSelectionOverlayGeometry {

namespace {

QString integerPart(double value)
{
    return QString::number(static_cast<qint64>(std::trunc(value)));
}

QString number(double value)
{
    // Whole values without a fraction, others as the shortest exact form.
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 17);
}

}  // namespace

QString coordinateText(const QPointF& viewPoint, double boundsHeight)
{
    return integerPart(viewPoint.x()) + u'\n' + integerPart(boundsHeight - viewPoint.y());
}

QString sizeText(const QSizeF& size)
{
    return integerPart(size.width()) + u'\n' + integerPart(size.height());
}

QRectF bubbleTextRect(const QPointF& pointer, const QSizeF& textSize, const QRectF& bounds)
{
    const double w = textSize.width(), h = textSize.height();
    double x = pointer.x() + 12;
    double y = pointer.y() - h - 4;
    if (x + w > bounds.right())
        x = pointer.x() - w - 12;
    if (y < bounds.top())  // view points: top() is the minimum y, the display's bottom edge
        y = pointer.y() + 12;
    return {x, y, w, h};
}

QRectF bubbleBackgroundRect(const QRectF& textRect)
{
    return textRect.adjusted(-4, -2, 4, 2);
}

QRectF modeHintBackgroundRect(const QSizeF& textSize, const QRectF& bounds)
{
    return {(bounds.width() - textSize.width()) * 0.5 - 10, 24, textSize.width() + 20, textSize.height() + 12};
}

QRectF modeHintTextRect(const QSizeF& textSize, const QRectF& backgroundRect)
{
    return {QPointF(backgroundRect.x() + 10, backgroundRect.y() + 5), textSize};
}

QRectF visibleSelection(const QRectF& screenRect, const QPointF& windowOrigin, const QRectF& bounds)
{
    const QRectF moved = screenRect.translated(-windowOrigin);
    const QRectF v = moved.intersected(bounds);
    return v.isEmpty() ? QRectF() : v;
}

QSizeF multiLineTextSize(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(u'\n');
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const double lineHeight = metrics.boundingRect(QStringLiteral("0")).height();
    return {std::ceil(width), lineHeight * lines.size() + 2};
}

QString rectText(const QRectF& rect)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(number(rect.x()), number(rect.y()), number(rect.width()), number(rect.height()));
}

QString pointText(const QPointF& point)
{
    return QStringLiteral("{%1, %2}").arg(number(point.x()), number(point.y()));
}

QPointF topLeftGlobalPoint(const QPointF& screenPoint, double mainDisplayHeight)
{
    return {screenPoint.x(), mainDisplayHeight - screenPoint.y()};
}

}  // namespace AreaSelectionOverlayGeometry
