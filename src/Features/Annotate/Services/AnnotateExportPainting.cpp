#include "Features/Annotate/Services/AnnotateExportPainting.h"
#include "Shared/Images/GaussianBlur.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace AnnotateExportPainting {

QSize bitmapPixelSize(const QSizeF& points, double scale)
{
    const auto side = [scale](double p) {
        const double pixels = std::ceil(std::max(p, 0.0) * scale);
        return std::isfinite(pixels) ? int(std::clamp(pixels, 1.0, 1e6)) : 1;
    };
    return {side(points.width()), side(points.height())};
}

std::optional<QImage> makeBitmap(const QSizeF& points, double scale)
{
    QImage bitmap(bitmapPixelSize(points, scale), QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull())
        return std::nullopt;
    bitmap.fill(Qt::transparent);
    return bitmap;
}

void beginImageSpace(QPainter& painter, const QImage& bitmap, const QSizeF& points)
{
    const double sx = points.width() > 0 ? bitmap.width() / points.width() : 1.0;
    const double sy = points.height() > 0 ? bitmap.height() / points.height() : 1.0;
    painter.setTransform(QTransform(sx, 0, 0, -sy, 0, bitmap.height()));
}

void drawUpright(QPainter& painter, const QImage& image, const QRectF& sourcePixels, const QRectF& destination)
{
    painter.save();
    painter.translate(destination.left(), destination.top() + destination.height());
    painter.scale(1, -1);
    painter.drawImage(QRectF(0, 0, destination.width(), destination.height()), image, sourcePixels);
    painter.restore();
}

QRectF deviceRect(const QPainter& painter, const QRectF& rect)
{
    return painter.transform().mapRect(rect);
}

bool blurMask(QImage& mask, double sigma)
{
    if (sigma <= 0 || mask.isNull())
        return true;
    const PixelView pixels = PixelView::of(mask);
    if (gaussianBlur(pixels, pixels, sigma, PixelBorder::constant))
        return true;
    mask.fill(0);
    return false;
}

}  // namespace AnnotateExportPainting
