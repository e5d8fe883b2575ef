#include "Features/Annotate/Services/MockupExportViewForAnnotate.h"

#include "Features/Annotate/Services/AnnotateExportPainting.h"
#include "Features/Annotate/Services/AnnotateExporter.h"

#include <QMatrix4x4>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QVector4D>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMargin = 100;
constexpr double kPlaceholderGrayOpacity = 0.3;

// A rotation about `axis` through `anchor`, projected with the relative vanishing point
// `perspective` (1: an eye as far away as the longer side of the view, 0: none) and flattened
// onto the view's plane, so the next rotation starts from a flat picture.
QMatrix4x4 rotationEffect(double degrees, const QVector3D& axis, const QPointF& anchor, double perspective, double longerSide)
{
    QMatrix4x4 projection;
    if (perspective != 0 && longerSide > 0)
        projection(3, 2) = float(-perspective / longerSide);
    QMatrix4x4 rotation;
    rotation.rotate(float(degrees), axis);
    QMatrix4x4 toAnchor;
    toAnchor.translate(float(anchor.x()), float(anchor.y()));
    QMatrix4x4 fromAnchor;
    fromAnchor.translate(float(-anchor.x()), float(-anchor.y()));
    QMatrix4x4 flatten;
    flatten(2, 2) = 0;
    return flatten * toAnchor * projection * rotation * fromAnchor;
}

// The mockup's background layer over the whole canvas (y down).
void drawBackgroundLayer(QPainter& painter, const AnnotateRenderSnapshot& snapshot, const QSizeF& size)
{
    const QRectF rect(QPointF(0, 0), size);
    const BackgroundStyle& style = snapshot.backgroundStyle;
    const BlurredBackgroundEffectInfo& look = info(snapshot.blurredBackgroundEffect);
    QColor tint = look.tintColor();
    tint.setAlphaF(float(std::clamp(look.tintOpacity, 0.0, 1.0)));
    const QColor placeholder = QColor::fromRgbF(0.557f, 0.557f, 0.576f, float(kPlaceholderGrayOpacity));

    const auto picture = [&](bool tinted) {
        if (!snapshot.resolvedBackgroundImage || snapshot.resolvedBackgroundImage->isNull()) {
            painter.fillRect(rect, placeholder);
            return;
        }
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect, *snapshot.resolvedBackgroundImage, QRectF(snapshot.resolvedBackgroundImage->rect()));
        painter.restore();
        if (tinted)
            painter.fillRect(rect, tint);
    };

    if (AnnotateExporter::drawViewGeneratedBackground(painter, style, snapshot.isBlurredBackgroundEffectActive,
                                                      snapshot.blurredBackgroundEffect, rect))
        return;
    if (style.as<BackgroundStyle::Wallpaper>())
        picture(snapshot.isBlurredBackgroundEffectActive);
    else if (style.as<BackgroundStyle::Blurred>())
        picture(true);
}

}  // namespace

QSizeF MockupExportViewForAnnotate::canvasSize() const
{
    const double margin = snapshot.backgroundStyle.isNone() ? kMargin : kMargin + 2 * snapshot.padding;
    return {imageSize.width() + margin, imageSize.height() + margin};
}

std::optional<QPolygonF> MockupExportViewForAnnotate::projectedCorners() const
{
    const QSizeF canvas = canvasSize();
    const QRectF frame((canvas.width() - imageSize.width()) / 2, (canvas.height() - imageSize.height()) / 2, imageSize.width(),
                       imageSize.height());
    return projectedCorners(frame, snapshot.mockupRotationX, snapshot.mockupRotationY, snapshot.mockupRotationZ,
                            snapshot.mockupPerspective);
}

std::optional<QPolygonF> MockupExportViewForAnnotate::projectedCorners(const QRectF& frame, double rotationX,
                                                                       double rotationY, double rotationZ,
                                                                       double perspective)
{
    const QPointF anchor = frame.center();
    const double longer = std::max(frame.width(), frame.height());
    const QMatrix4x4 transform = rotationEffect(rotationZ, {0, 0, 1}, anchor, 1, longer)
                                 * rotationEffect(rotationX, {1, 0, 0}, anchor, perspective, longer)
                                 * rotationEffect(rotationY, {0, 1, 0}, anchor, perspective, longer);
    QPolygonF corners;
    for (const QPointF& corner : {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()}) {
        const QVector4D p = transform.map(QVector4D(float(corner.x()), float(corner.y()), 0, 1));
        if (p.w() <= 1e-3f)
            return std::nullopt;
        corners << QPointF(p.x() / p.w(), p.y() / p.w());
    }
    return corners;
}

QImage MockupExportViewForAnnotate::render() const
{
    const QSizeF canvas = canvasSize();
    std::optional<QImage> bitmap = AnnotateExportPainting::makeBitmap(canvas, renderScale);
    if (!bitmap)
        return {};
    const QRectF source(QPointF(0, 0), imageSize);
    const std::optional<QPolygonF> corners = projectedCorners();
    QTransform tilt;
    const QPolygonF sourceQuad(source);
    if (imageSize.isEmpty() || !corners || !QTransform::quadToQuad(QPolygonF({source.topLeft(), source.topRight(),
                                                                              source.bottomRight(), source.bottomLeft()}),
                                                                    *corners, tilt)) {
        // A tilt that cannot be drawn shows the image flat.
        tilt = QTransform::fromTranslate((canvas.width() - imageSize.width()) / 2, (canvas.height() - imageSize.height()) / 2);
    }
    QPainterPath outline;
    const double radius = std::max(snapshot.cornerRadius, 0.0);
    outline.addRoundedRect(source, radius, radius);

    QPainter painter(&*bitmap);
    if (!painter.isActive())
        return {};
    const QTransform toDevice = QTransform::fromScale(renderScale, renderScale);
    painter.setTransform(toDevice);
    drawBackgroundLayer(painter, snapshot, canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // The drop shadow of the tilted outline: blurred in device pixels, offset in points (y down).
    const double opacity = std::clamp(snapshot.shadowIntensity, 0.0, 1.0);
    if (opacity > 0) {
        QImage mask(bitmap->size(), QImage::Format_Alpha8);
        if (!mask.isNull()) {
            mask.fill(0);
            {
                QPainter maskPainter(&mask);
                maskPainter.setRenderHint(QPainter::Antialiasing);
                maskPainter.setTransform(tilt * QTransform::fromTranslate(snapshot.mockupShadowOffsetX, snapshot.mockupShadowOffsetY)
                                         * toDevice);
                maskPainter.fillPath(outline, Qt::black);
            }
            AnnotateExportPainting::blurMask(mask, std::max(snapshot.mockupShadowRadius, 0.0) / 2 * renderScale);
            painter.save();
            painter.resetTransform();
            painter.setOpacity(opacity);
            painter.drawImage(QPointF(0, 0), mask);
            painter.restore();
        }
    }

    painter.setTransform(tilt * toDevice);
    painter.setClipPath(outline);
    painter.drawImage(source, flatImage, QRectF(flatImage.rect()));
    painter.end();
    bitmap->setDevicePixelRatio(renderScale);
    return *bitmap;
}
