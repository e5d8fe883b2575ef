#include "Platform/CursorImage.h"

#include <QPainter>

void compositeCursor(QImage& target, const QPoint& targetOrigin, const CursorImage& cursor)
{
    if (target.isNull() || cursor.image.isNull())
        return;
    const QPoint topLeft = cursor.position - cursor.hotSpot - targetOrigin;
    if (!QRect(topLeft, cursor.image.size()).intersects(target.rect()))
        return;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(topLeft, cursor.image);
}
