#include "Features/Annotate/Services/BlurStickerLooks.h"
#include "Shared/Images/GaussianBlur.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>

// Regions are in the y-up user space, so a QRectF's top() is its minimum y and bottom() its maximum.
namespace {

using Pattern = void (*)(QPainter&, const QRectF&, qreal);

// Calls `f(x, y)` at the grid points of step `v` that start half a step in from the region's
// minimum corner and stay below its maximum.
template<typename F> void forEachGridPoint(const QRectF& r, qreal v, F&& f)
{
    for (int row = 0;; ++row) {
        const qreal y = r.top() + v / 2 + row * v;
        if (y >= r.bottom())
            break;
        for (int column = 0;; ++column) {
            const qreal x = r.left() + v / 2 + column * v;
            if (x >= r.right())
                break;
            f(x, y);
        }
    }
}

void drawStars(QPainter& painter, const QRectF& r, qreal v)
{
    QPainterPath bright, warm;
    forEachGridPoint(r, v, [&](qreal x, qreal y) {
        const qreal a = 0.05 * x + 0.1 * y;
        const qreal cx = x + 0.25 * v * std::sin(a), cy = y + 0.25 * v * std::cos(a);
        const qreal intensity = std::abs(std::cos(0.2 * x - 0.2 * y));
        const qreal m = std::max(v * (0.12 * intensity + 0.12), 2.0), q = 0.15 * m;
        QPainterPath& star = intensity > 0.5 ? bright : warm;
        star.moveTo(cx, cy - m);
        star.quadTo(cx + q, cy - q, cx + m, cy);
        star.quadTo(cx + q, cy + q, cx, cy + m);
        star.quadTo(cx - q, cy + q, cx - m, cy);
        star.quadTo(cx - q, cy - q, cx, cy - m);
        star.closeSubpath();
    });
    painter.fillPath(bright, QColor::fromRgbF(1, 1, 1, 0.8));
    painter.fillPath(warm, QColor::fromRgbF(1, 0.95, 0.77, 0.7));
}

void drawGridWithCrosses(QPainter& painter, const QRectF& r, qreal v)
{
    QPainterPath lines;
    for (int i = 1; r.left() + i * v < r.right(); ++i) {
        lines.moveTo(r.left() + i * v, r.top());
        lines.lineTo(r.left() + i * v, r.bottom());
    }
    for (int i = 1; r.top() + i * v < r.bottom(); ++i) {
        lines.moveTo(r.left(), r.top() + i * v);
        lines.lineTo(r.right(), r.top() + i * v);
    }
    painter.strokePath(lines, QPen(QColor::fromRgbF(0.94, 0.82, 0.8, 0.6), 1, Qt::SolidLine, Qt::FlatCap));

    const qreal t = std::max(0.12 * v, 1.5);
    QPainterPath crosses;
    forEachGridPoint(r, v, [&](qreal x, qreal y) {
        if (std::sin(0.05 * x + 0.1 * y) <= 0)
            return;
        crosses.moveTo(x - t, y);
        crosses.lineTo(x + t, y);
        crosses.moveTo(x, y - t);
        crosses.lineTo(x, y + t);
    });
    painter.strokePath(crosses, QPen(QColor::fromRgbF(1, 1, 1, 0.8), 1.2, Qt::SolidLine, Qt::FlatCap));
}

// Each band is filled on its own, so the colour doubles where bands cross.
void drawGingham(QPainter& painter, const QRectF& r, qreal v)
{
    const QColor band = QColor::fromRgbF(0.98, 0.88, 0.65, 0.4);
    for (int i = 0; r.left() + v / 2 + i * v < r.right(); ++i)
        painter.fillRect(QRectF(r.left() + v / 2 + i * v - v / 4, r.top(), v / 2, r.height()), band);
    for (int i = 0; r.top() + v / 2 + i * v < r.bottom(); ++i)
        painter.fillRect(QRectF(r.left(), r.top() + v / 2 + i * v - v / 4, r.width(), v / 2), band);
}

void drawDiagonalStripes(QPainter& painter, const QRectF& r, qreal v)
{
    QPainterPath stripes;
    for (int i = 0; r.left() - r.height() + i * v < r.right() + r.height(); ++i) {
        const qreal x = r.left() - r.height() + i * v;
        stripes.moveTo(x, r.top());
        stripes.lineTo(x + r.height(), r.bottom());
    }
    painter.strokePath(stripes, QPen(QColor::fromRgbF(0.9, 0.9, 0.86, 1), 0.4 * v, Qt::SolidLine, Qt::FlatCap));
}

void drawDots(QPainter& painter, const QRectF& r, qreal v)
{
    const qreal radius = std::max(0.15 * v, 1.5);
    QPainterPath dots;
    forEachGridPoint(r, v, [&](qreal x, qreal y) { dots.addEllipse(QPointF(x, y), radius, radius); });
    painter.fillPath(dots, QColor::fromRgbF(1, 1, 1, 0.65));
}

struct StickerLook {
    BlurType type;
    std::array<float, 3> paper;  // opaque RGB
    Pattern pattern;
};

constexpr std::array kStickerLooks{
    StickerLook{BlurType::crystallized, {0.92f, 0.91f, 0.98f}, drawStars},
    StickerLook{BlurType::pointillism, {0.99f, 0.94f, 0.93f}, drawGridWithCrosses},
    StickerLook{BlurType::halftone, {1.0f, 0.97f, 0.9f}, drawGingham},
    StickerLook{BlurType::tape, {0.98f, 0.98f, 0.96f}, drawDiagonalStripes},
    StickerLook{BlurType::washi, {0.88f, 0.95f, 0.94f}, drawDots},
};

const StickerLook* lookFor(BlurType type)
{
    const auto it = std::ranges::find(kStickerLooks, type, &StickerLook::type);
    return it == kStickerLooks.end() ? nullptr : &*it;
}

bool isFiniteRect(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// The sticker's shadow: the outline offset by (1, -1.5) in the y-up user space, black at alpha
// 0.12, softened by a blur of 2 points. Painted at the device's resolution through an image of
// its own, as QPainter has no shadows.
void drawShadow(QPainter& painter, const QPainterPath& outline)
{
    constexpr qreal blur = 2;
    const QTransform toDevice = painter.combinedTransform();
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal deviceScale = std::sqrt(std::abs(toDevice.determinant())) * dpr;
    if (!(deviceScale > 0) || !std::isfinite(deviceScale))
        return;
    const qreal sigma = blur / 2 * deviceScale;
    const int margin = static_cast<int>(std::ceil(3 * sigma)) + 1;
    const QPainterPath shadow = toDevice.map(outline.translated(1, -1.5));
    const QRect area = (shadow.boundingRect().toAlignedRect()).adjusted(-margin, -margin, margin, margin);
    const QSize pixels(static_cast<int>(std::ceil(area.width() * dpr)), static_cast<int>(std::ceil(area.height() * dpr)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return;
    image.fill(Qt::transparent);
    {
        QPainter shadowPainter(&image);
        shadowPainter.setRenderHint(QPainter::Antialiasing);
        shadowPainter.scale(dpr, dpr);
        shadowPainter.translate(-area.topLeft());
        shadowPainter.fillPath(shadow, QColor::fromRgbF(0, 0, 0, 0.12));
    }
    // Without its blur the shadow is not drawn: a sharp copy of the shape would be wrong.
    const PixelView pixelsOfImage = PixelView::of(image);
    if (!gaussianBlur(pixelsOfImage, pixelsOfImage, sigma, PixelBorder::constant))
        return;
    image.setDevicePixelRatio(dpr);
    painter.save();
    painter.setWorldTransform(QTransform());
    painter.setViewTransformEnabled(false);
    painter.drawImage(area.topLeft(), image);
    painter.restore();
}

} // namespace

bool BlurStickerLooks::isSticker(BlurType type)
{
    return lookFor(type) != nullptr;
}

void BlurStickerLooks::draw(QPainter& painter, BlurType type, const QRectF& region, qreal value)
{
    const StickerLook* look = lookFor(type);
    const QRectF r = region.normalized();
    if (!look || !isFiniteRect(r) || !(r.width() > 0) || !(r.height() > 0))
        return;
    const qreal seed = std::trunc(r.left() + r.top());
    const QPainterPath outline = tornTapePath(r, seed);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawShadow(painter, outline);
    painter.fillPath(outline, QColor::fromRgbF(look->paper[0], look->paper[1], look->paper[2]));
    painter.setClipPath(outline, Qt::IntersectClip);
    if (value > 0 && std::isfinite(value))
        look->pattern(painter, r, value);
    painter.restore();
}

QPainterPath BlurStickerLooks::tornTapePath(const QRectF& region, qreal seed)
{
    const QRectF r = region.normalized();
    const int segments = std::max(static_cast<int>(r.height() * 0.125), 3);
    const auto wobble = [](qreal y, qreal phase) { return std::cos(1.2 * y) + 2.5 * std::sin(0.4 * y + phase); };
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right(), r.top());
    for (int j = 1; j <= segments; ++j) {
        const qreal y = r.top() + qreal(j) / segments * r.height();
        path.lineTo(r.right() - 1.5 + wobble(y, seed), y);
    }
    path.lineTo(r.left(), r.bottom());
    for (int j = segments - 1; j >= 0; --j) {
        const qreal y = r.top() + qreal(j) / segments * r.height();
        path.lineTo(r.left() + 1.5 + wobble(y, seed + 42), y);
    }
    path.closeSubpath();
    return path;
}
