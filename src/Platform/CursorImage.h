#pragma once

#include <QImage>
#include <QPoint>

// The pointer as shown: its image (premultiplied ARGB), the hot spot inside the image, and where
// the hot spot is in root-window pixels.
struct CursorImage {
    QImage image;
    QPoint hotSpot;
    QPoint position;
};

// Draws the pointer over `target`, an image of the root-window pixels starting at `targetOrigin`.
void compositeCursor(QImage& target, const QPoint& targetOrigin, const CursorImage& cursor);
