#include "Features/QuickAccess/ThumbnailScaling.h"

#include <QColorSpace>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// maxSize over the longer side (the height when both are equal); none when a side is not positive.
std::optional<double> fitScale(QSizeF points, double maxSize)
{
    if (!(points.width() > 0) || !(points.height() > 0))
        return std::nullopt;
    return maxSize / (points.height() >= points.width() ? points.height() : points.width());
}

QImage drawnInto(const QImage& source, QSize pixels, QImage::Format format)
{
    QImage scaled = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return {};
    return scaled.convertToFormat(format);
}

}  // namespace

QSizeF thumbnailPointSize(const QImage& image)
{
    return image.isNull() ? QSizeF() : image.deviceIndependentSize();
}

QImage normalizedToScreenScale(QImage image, double screenScale)
{
    if (image.isNull() || !(screenScale > 1))
        return image;
    const QSizeF points = thumbnailPointSize(image);
    if (std::abs(points.width() - image.width()) < 0.5 && std::abs(points.height() - image.height()) < 0.5)
        image.setDevicePixelRatio(screenScale);
    return image;
}

QImage scaleThumbnail(const QImage& image, double maxSize, double drawingScale)
{
    const QSizeF points = thumbnailPointSize(image);
    const std::optional<double> scale = fitScale(points, maxSize);
    if (!scale || *scale >= 1)
        return image;
    const double density = drawingScale > 1 ? drawingScale : 1.0;
    const QSize pixels(std::max(1, int(std::lround(points.width() * *scale * density))),
                       std::max(1, int(std::lround(points.height() * *scale * density))));
    QImage scaled = drawnInto(image, pixels, QImage::Format_ARGB32_Premultiplied);
    if (scaled.isNull())
        return image;
    scaled.setDevicePixelRatio(density);
    return scaled;
}

QImage cgScaleThumbnail(const QImage& image, double maxSize)
{
    const QSizeF points = thumbnailPointSize(image);
    const std::optional<double> scale = fitScale(points, maxSize);
    if (!scale || *scale >= 1)
        return image;
    const QSize pixels(int(points.width() * *scale), int(points.height() * *scale));
    if (pixels.isEmpty())
        return image;
    QImage source = image;
    if (source.colorSpace().isValid() && source.colorSpace() != QColorSpace(QColorSpace::SRgb))
        source = source.convertedToColorSpace(QColorSpace::SRgb);
    QImage scaled = drawnInto(source, pixels, QImage::Format_RGBA8888_Premultiplied);
    if (scaled.isNull())
        return image;
    scaled.setDevicePixelRatio(1.0);
    scaled.setColorSpace(QColorSpace::SRgb);
    return scaled;
}
