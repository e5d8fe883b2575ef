#include "Services/Capture/QuickLookWindowCompositing.h"

#include <QColorSpace>
#include <QPainter>

#include <cmath>

QImage imageByCompositingQuickLookWindows(const QImage& baseImage, const QRectF& screenFrame,
                                          const std::vector<ImmediateQuickLookCapture>& captures)
{
    const int W = baseImage.width(), H = baseImage.height();
    if (captures.empty() || !(screenFrame.width() > 0 && screenFrame.height() > 0) || W <= 0 || H <= 0)
        return baseImage;
    QImage composed(W, H, QImage::Format_ARGB32_Premultiplied);
    if (composed.isNull())
        return baseImage;
    composed.setColorSpace(baseImage.colorSpace());
    composed.fill(Qt::transparent);
    QPainter painter(&composed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, W, H), baseImage);
    const double sx = W / screenFrame.width(), sy = H / screenFrame.height();
    const double screenMaxY = screenFrame.y() + screenFrame.height();
    for (const ImmediateQuickLookCapture& capture : captures) {
        const QRectF on = capture.frame.intersected(screenFrame);
        if (on.isEmpty())
            continue;
        // The point space counts up from the bottom edge, the image's rows down from the top.
        const QRectF pixels((on.x() - screenFrame.x()) * sx, (screenMaxY - (on.y() + on.height())) * sy, on.width() * sx,
                            on.height() * sy);
        const double left = std::floor(pixels.x()), top = std::floor(pixels.y());
        const double right = std::ceil(pixels.x() + pixels.width()), bottom = std::ceil(pixels.y() + pixels.height());
        const QRectF target = QRectF(left, top, right - left, bottom - top).intersected(QRectF(0, 0, W, H));
        if (target.isEmpty())
            continue;
        painter.drawImage(target, capture.image);
    }
    painter.end();
    if (baseImage.format() != composed.format() && !baseImage.hasAlphaChannel())
        return composed.convertToFormat(baseImage.format());
    return composed;
}

ImmediateWindowPainter quickLookPainter(std::vector<ImmediateQuickLookCapture> captures)
{
    if (captures.empty())
        return {};
    return [captures = std::move(captures)](uint32_t displayID, const QImage& image, const QRectF& screenFrame) {
        std::vector<ImmediateQuickLookCapture> own;
        for (const ImmediateQuickLookCapture& capture : captures)
            if (capture.displayID == displayID)
                own.push_back(capture);
        return imageByCompositingQuickLookWindows(image, screenFrame, own);
    };
}
