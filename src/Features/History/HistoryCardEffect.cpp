#include "Features/History/HistoryCardEffect.h"

#include "Shared/Styles/SoftShadow.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

void HistoryCardEffect::setParameters(const Parameters& parameters)
{
    if (m_p == parameters)
        return;
    m_p = parameters;
    updateBoundingRect();
    update();
}

QRectF HistoryCardEffect::boundingRectFor(const QRectF& rect) const
{
    const double grow = std::max(rect.width(), rect.height()) * std::max(0.0, m_p.scale - 1) / 2 + 1;
    const double shadow = m_p.color.alpha() > 0 ? m_p.blurRadius * 1.5 : 0;
    return rect.adjusted(-grow - shadow, -grow - shadow, grow + shadow, grow + shadow + m_p.offsetY);
}

void HistoryCardEffect::draw(QPainter* painter)
{
    const bool shadow = m_p.color.alpha() > 0 && !m_p.preview.isEmpty();
    // At rest the card draws straight onto the window, with no pixmap of it in between.
    if (m_p.scale == 1) {
        if (shadow)
            paintSoftShadow(*painter, m_p.preview, m_p.cornerRadius, m_p.blurRadius, m_p.offsetY, m_p.color,
                painter->device() ? painter->device()->devicePixelRatioF() : 1.0);
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) {
        drawSource(painter);
        return;
    }
    const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
    painter->save();
    painter->translate(centre);
    painter->scale(m_p.scale, m_p.scale);
    painter->translate(-centre);
    if (shadow)
        paintSoftShadow(*painter, m_p.preview, m_p.cornerRadius, m_p.blurRadius, m_p.offsetY, m_p.color, source.devicePixelRatio());
    painter->drawPixmap(offset, source);
    painter->restore();
}
