#pragma once

#include <QImage>
#include <QPainter>

#include <functional>

// An image painted in the annotations' y-up space: (0, 0) is its bottom-left corner, one unit a
// point at the image's device pixel ratio.
struct YUpCanvas {
    QImage image;

    explicit YUpCanvas(QSize size, QRgb background = qRgba(0, 0, 0, 0), qreal dpr = 1)
        : image(size * dpr, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(background);
        image.setDevicePixelRatio(dpr);
    }
    explicit YUpCanvas(const QImage& start) : image(start.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {}

    void paint(const std::function<void(QPainter&)>& draw)
    {
        QPainter painter(&image);
        painter.translate(0, image.deviceIndependentSize().height());
        painter.scale(1, -1);
        draw(painter);
    }
    // The pixel whose centre is at (x + 0.5, y + 0.5) in y-up pixels.
    QRgb pixelAt(int x, int y) const { return image.pixel(x, image.height() - 1 - y); }
};
