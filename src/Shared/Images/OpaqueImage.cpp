#include "Shared/Images/OpaqueImage.h"

#include <QPainter>

QImage opaqueOnWhite(const QImage& image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return image;
    QImage opaque(image.size(), QImage::Format_RGB32);
    if (opaque.isNull())
        return {};
    opaque.fill(Qt::white);
    opaque.setDotsPerMeterX(image.dotsPerMeterX());
    opaque.setDotsPerMeterY(image.dotsPerMeterY());
    for (const QString& key : image.textKeys())
        opaque.setText(key, image.text(key));
    {
        QPainter painter(&opaque);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Pixel for pixel, whatever the image's device pixel ratio.
        painter.drawImage(QRectF(opaque.rect()), image, QRectF(image.rect()));
    }
    opaque.setDevicePixelRatio(image.devicePixelRatio());
    return opaque;
}
