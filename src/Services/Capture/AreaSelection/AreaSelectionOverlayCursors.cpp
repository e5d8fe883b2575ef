#include "Services/Capture/AreaSelection/AreaSelectionOverlayCursors.h"

#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>
#include <map>
#include <utility>

namespace AreaSelectionOverlayCursors {

namespace {

struct CrosshairLook {
    QColor circleFill;
    QColor shadowColor;
    QPointF shadowOffset;  // y down
    double shadowBlur;
    QColor lineStroke;
    QColor circleStroke;
};

CrosshairLook look(CrosshairStyle style)
{
    if (style == CrosshairStyle::light)
        return {QColor::fromRgbF(1, 1, 1, 0.15f), QColor::fromRgbF(0, 0, 0, 0.35f), QPointF(0, 1), 1.0,
                QColor::fromRgbF(1, 1, 1, 0.85f), QColor::fromRgbF(1, 1, 1, 0.3f)};
    return {QColor::fromRgbF(0, 0, 0, 0.15f), QColor::fromRgbF(1, 1, 1, 0.65f), QPointF(0, 0), 1.5,
            QColor::fromRgbF(0.2f, 0.2f, 0.2f, 0.85f), QColor::fromRgbF(0, 0, 0, 0.32f)};
}

// The shared geometry, in y-down points of the 32-point image: the lines leave a one-point gap
// where they cross at (15.5, 15.5), the circle is centred on the crossing.
QPainterPath crosshairLines()
{
    QPainterPath path;
    path.moveTo(15.5, 27);
    path.lineTo(15.5, 16);
    path.moveTo(15.5, 15);
    path.lineTo(15.5, 4);
    path.moveTo(4, 15.5);
    path.lineTo(15, 15.5);
    path.moveTo(16, 15.5);
    path.lineTo(27, 15.5);
    return path;
}

QPainterPath crosshairCircle()
{
    QPainterPath path;
    path.addEllipse(QRectF(9.5, 9.5, 12, 12));
    return path;
}

void strokeCrosshair(QPainter& p, const QColor& lines, const QColor& circle)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lines, 1, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(crosshairLines());
    p.setPen(QPen(circle, 1, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(crosshairCircle());
}

// An Alpha8 mask in `color`, as a premultiplied image.
QImage colored(const QImage& mask, const QColor& color)
{
    QImage image(mask.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawImage(0, 0, mask);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
    return image;
}

QPixmap drawCrosshair(CrosshairStyle style, double scale)
{
    const CrosshairLook l = look(style);
    const int pixels = static_cast<int>(std::ceil(crosshairSize * scale));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.fillPath(crosshairCircle(), l.circleFill);

        // The shadow of the strokes, beneath them.
        QImage mask(pixels, pixels, QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter m(&mask);
            m.setRenderHint(QPainter::Antialiasing);
            m.scale(scale, scale);
            m.translate(l.shadowOffset);
            strokeCrosshair(m, Qt::black, Qt::black);
        }
        p.resetTransform();
        p.drawImage(0, 0, colored(OvetDadevovizaTheme::blurredMask(mask, l.shadowBlur * scale), l.shadowColor));
        p.scale(scale, scale);
        strokeCrosshair(p, l.lineStroke, l.circleStroke);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

double cursorScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? std::max(1.0, std::ceil(screen->devicePixelRatio())) : 1.0;
}

QCursor makeCrosshairCursor(CrosshairStyle style)
{
    return QCursor(crosshairImage(style, cursorScale()), static_cast<int>(crosshairHotSpot.x()),
                   static_cast<int>(crosshairHotSpot.y()));
}

}  // namespace

QPixmap crosshairImage(CrosshairStyle style, double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        scale = 1;
    static std::map<std::pair<CrosshairStyle, double>, QPixmap> images;
    const auto key = std::make_pair(style, scale);
    if (const auto it = images.find(key); it != images.end())
        return it->second;
    return images.emplace(key, drawCrosshair(style, scale)).first->second;
}

const QCursor& vectorDadevovizaCrosshairLight()
{
    static const QCursor cursor = makeCrosshairCursor(CrosshairStyle::light);
    return cursor;
}

const QCursor& vectorDadevovizaCrosshairHighContrast()
{
    static const QCursor cursor = makeCrosshairCursor(CrosshairStyle::highContrast);
    return cursor;
}

const QCursor& crosshair(CrosshairStyle style)
{
    return style == CrosshairStyle::light ? vectorDadevovizaCrosshairLight() : vectorDadevovizaCrosshairHighContrast();
}

const QCursor& applicationWindowCursor()
{
    static const QCursor cursor = [] {
        const double scale = cursorScale();
        const QPixmap white = tintedSymbol(QStringLiteral("camera.fill"), 16, Qt::white, scale);
        const QPixmap black = tintedSymbol(QStringLiteral("camera.fill"), 16, Qt::black, scale);
        if (white.isNull() || black.isNull())
            return QCursor(Qt::PointingHandCursor);
        const QSizeF symbol = white.deviceIndependentSize();
        const QSizeF size(symbol.width() + 10, symbol.height() + 10);
        QPixmap canvas((size * scale).toSize());
        canvas.setDevicePixelRatio(scale);
        canvas.fill(Qt::transparent);
        QPainter p(&canvas);
        // A white camera with a one-point black outline: the black copy at the eight neighbours.
        for (const QPointF offset : {QPointF(4, 5), QPointF(6, 5), QPointF(5, 4), QPointF(5, 6), QPointF(4, 4),
                                     QPointF(6, 4), QPointF(4, 6), QPointF(6, 6)})
            p.drawPixmap(offset, black);
        p.drawPixmap(QPointF(5, 5), white);
        p.end();
        return QCursor(canvas, static_cast<int>(size.width() / 2), static_cast<int>(size.height() / 2));
    }();
    return cursor;
}

}  // namespace AreaSelectionOverlayCursors
