#include "Services/Capture/AreaSelection/CoordinateBubbleStyle.h"

#include <QGuiApplication>
#include <QPainter>

namespace CoordinateBubbleStyle {

QFont font()
{
    QFont f = QGuiApplication::font();
    f.setPointSizeF(10);
    f.setWeight(QFont::Medium);
    return f;
}

QColor textColor()
{
    return QColor::fromRgbF(0.05f, 0.05f, 0.05f, 1.0f);
}

QColor backgroundColor()
{
    return QColor(Qt::transparent);
}

QColor shadowColor()
{
    return QColor(Qt::white);
}

void paint(QPainter& painter, const QRectF& backgroundRect, const QRectF& textRect, const QString& text, const QFont& font)
{
    const QColor background = backgroundColor();
    if (background.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(backgroundRect, cornerRadius, cornerRadius);
    }
    painter.setFont(font);
    // The halo: the text in white beneath itself, moved right and down. Its blur is a tenth of a
    // point, below a device pixel, so the copy is drawn sharp.
    QColor halo = shadowColor();
    halo.setAlphaF(halo.alphaF() * static_cast<float>(shadowOpacity));
    const QPointF offset(shadowOffset.x(), -shadowOffset.y());
    painter.setPen(halo);
    painter.drawText(textRect.translated(offset), Qt::AlignLeft | Qt::AlignTop, text);
    painter.setPen(textColor());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace CoordinateBubbleStyle
