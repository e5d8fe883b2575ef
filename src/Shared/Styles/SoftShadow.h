#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <algorithm>

// Puts a small image down unscaled at `at` (painter units, translation only) in bands of at most
// 64 rows. Qt's raster engine hands a taller blend to its thread pool and waits for it, which
// costs more than the blend of a few thousand pixels, most of all on a busy machine.
inline void drawImageInBands(QPainter& painter, QPointF at, const QImage& image)
{
    constexpr int kBand = 64;
    for (int top = 0; top < image.height(); top += kBand) {
        const int rows = std::min(kBand, image.height() - top);
        painter.drawImage(at + QPointF(0, top), image, QRect(0, top, image.width(), rows));
    }
}

// Paints the soft shadow of the rounded rectangle `shape` (painter coordinates), `blurRadius` and
// `offsetY` in the same units, made at `pixelRatio` pixels a unit: `color` blurred like a Gaussian
// of sigma blurRadius / 2, reaching 1.5 × blurRadius beyond the shape. The blurred shadows are
// made once per size, blur, corner radius and colour and shared by every caller (GUI thread).
void paintSoftShadow(QPainter& painter, const QRectF& shape, double cornerRadius, double blurRadius, double offsetY,
                     const QColor& color, double pixelRatio);
