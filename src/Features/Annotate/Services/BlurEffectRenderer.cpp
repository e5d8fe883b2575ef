#include "Features/Annotate/Services/BlurEffectRenderer.h"

#include "Features/Annotate/Services/BlurStickerLooks.h"
#include "Features/Annotate/Services/HexagonalMosaic.h"
#include "Shared/Images/GaussianBlur.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>

// Rectangles in image points and in the painter's user space are y-up: a QRectF's top() is its
// minimum y and bottom() its maximum. Pixel rectangles (QRect) count rows from the bitmap's top.
namespace {

// Pixel views over QImage pixels.
namespace ImageMat {

// Whether the filters may work on the image's own bytes: four bytes a pixel whose channels average
// correctly (premultiplied or opaque).
bool isDirectFormat(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return true;
    default:
        return false;
    }
}

// A read-only view of `rect` of `source` (which must contain it): its own bytes when the format
// allows, else a premultiplied copy of the rectangle alone. `image` keeps the bytes alive.
struct View {
    QImage image;
    PixelView pixels;
    QImage::Format format = QImage::Format_Invalid;
};

View view(const QImage& source, const QRect& rect)
{
    View result;
    if (isDirectFormat(source.format())) {
        result.image = source;
        result.format = source.format();
        // The view of a const image does not detach; the filters only read through it.
        result.pixels = PixelView::of(source).region(rect);
        return result;
    }
    result.image = source.copy(rect).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (result.image.isNull())
        return {};
    result.format = result.image.format();
    result.pixels = PixelView::of(result.image);
    return result;
}

// A new image of `size` in `format` and a view of its bytes; empty when it cannot be made.
struct Target {
    QImage image;
    PixelView pixels;
};

Target target(const QSize& size, QImage::Format format)
{
    Target result;
    result.image = QImage(size, format);
    if (result.image.isNull())
        return {};
    result.pixels = PixelView::of(result.image);
    return result;
}
} // namespace ImageMat

const QColor kGray = QColor::fromRgbF(0.5, 0.5, 0.5);

bool isFiniteRegion(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

bool hasFiniteArea(const QRectF& r)
{
    return isFiniteRegion(r) && r.width() > 0 && r.height() > 0;
}

void drawFallbackBlur(QPainter& painter, const QRectF& region)
{
    painter.fillRect(region, QColor::fromRgbF(0.5, 0.5, 0.5, 0.7));
}

// Draws `source` of `image` into `dest` of the y-up user space with the image's top row at the
// top (the largest y).
void drawImageUpright(QPainter& painter, const QRectF& dest, const QImage& image, const QRectF& source)
{
    painter.save();
    painter.translate(0, dest.top() + dest.bottom());
    painter.scale(1, -1);
    painter.drawImage(dest, image, source);
    painter.restore();
}

QSizeF pointSize(const QImage& image)
{
    return image.isNull() ? QSizeF() : image.deviceIndependentSize();
}

enum class FilterLook { gaussian, hexagonal };

// gaussian and hexagonal: the pixels under the region plus a margin, shrunk at the quality's cap,
// filtered with clamped edges and drawn back into the destination.
void drawFilterRegion(QPainter& painter, const QImage& bitmap, const QSizeF& sourceSize, const QRectF& sourceRegion, const QRectF& destRegion,
    FilterLook look, qreal value, BlurRenderQuality quality)
{
    const QRectF s = sourceRegion.normalized(), d = destRegion.normalized();
    if (!hasFiniteArea(s) || !hasFiniteArea(d))
        return;
    const auto mapping = BlurEffectRenderer::makeRegionMapping(sourceSize, bitmap.size(), s, d);
    if (!mapping || bitmap.isNull() || !std::isfinite(value)) {
        drawFallbackBlur(painter, d);
        return;
    }
    const QRectF dest = mapping->destRegion;
    const QRect pixels = mapping->pixelRegion;
    const qreal imageScale = std::max(mapping->scaleX, mapping->scaleY);
    const qreal radius = BlurEffectRenderer::effectiveGaussianRadiusPixels(value, imageScale, pixels.size());
    const int margin = static_cast<int>(std::ceil(look == FilterLook::gaussian ? 2 * radius : imageScale * 40));

    const QRect sample = pixels.adjusted(-margin, -margin, margin, margin) & bitmap.rect();
    const ImageMat::View view = sample.isEmpty() ? ImageMat::View{} : ImageMat::view(bitmap, sample);
    if (view.pixels.isEmpty()) {
        drawFallbackBlur(painter, dest);
        return;
    }

    const qreal k = BlurEffectRenderer::samplingFactor(qreal(sample.width()) * sample.height(), quality);
    PixelView prepared = view.pixels;
    QImage scaledKeeper;
    if (k < 0.999) {
        const QSize scaledSize(std::max(1, qRound(sample.width() * k)), std::max(1, qRound(sample.height() * k)));
        ImageMat::Target scaled = ImageMat::target(scaledSize, view.format);
        if (scaled.image.isNull()) {
            drawFallbackBlur(painter, dest);
            return;
        }
        if (!sharedImageProcessor().resize(view.pixels, scaled.pixels, Interpolation::area)) {
            drawFallbackBlur(painter, dest);
            return;
        }
        prepared = scaled.pixels;
        scaledKeeper = scaled.image;
    }
    const qreal kx = qreal(prepared.width) / sample.width(), ky = qreal(prepared.height) / sample.height();

    // The region inside the prepared sample (rows from the top), and the whole pixels around it.
    const QRectF crop((pixels.left() - sample.left()) * kx, (pixels.top() - sample.top()) * ky, pixels.width() * kx, pixels.height() * ky);
    const QRect cropPixels = crop.toAlignedRect() & QRect(0, 0, prepared.width, prepared.height);
    if (cropPixels.isEmpty()) {
        drawFallbackBlur(painter, dest);
        return;
    }

    // The whole sample is filtered, so the crop takes its neighbours from the sample.
    const ImageMat::Target filtered = ImageMat::target(QSize(prepared.width, prepared.height), view.format);
    if (filtered.image.isNull()) {
        drawFallbackBlur(painter, dest);
        return;
    }
    const bool done = look == FilterLook::gaussian
        ? gaussianBlur(prepared, filtered.pixels, std::max(radius * k, 1.0), PixelBorder::replicate).has_value()
        : hexagonalMosaic(prepared, filtered.pixels, BlurEffectRenderer::hexagonalCellScalePixels(imageScale, k, value));
    const QImage output = done ? filtered.image.copy(cropPixels) : QImage();
    if (output.isNull()) {
        drawFallbackBlur(painter, dest);
        return;
    }

    painter.save();
    painter.setClipRect(dest, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, k < 0.999);
    drawImageUpright(painter, dest, output, crop.translated(-cropPixels.topLeft()));
    painter.restore();
}

void drawPixelated(QPainter& painter, const QImage& bitmap, const QSizeF& sourceSize, const QRectF& sourceRegion, const QRectF& destRegion,
    qreal pixelSize)
{
    const QRectF s = sourceRegion.normalized(), d = destRegion.normalized();
    if (!hasFiniteArea(s) || !hasFiniteArea(d))
        return;
    const auto mapping = BlurEffectRenderer::makeRegionMapping(sourceSize, bitmap.size(), s, d);
    if (!mapping || bitmap.isNull()) {
        drawFallbackBlur(painter, d);
        return;
    }
    const QRectF dest = mapping->destRegion;
    const ImageMat::View view = ImageMat::view(bitmap, mapping->pixelRegion);
    const qreal cell = std::max(pixelSize * std::max(mapping->scaleX, mapping->scaleY), 1.0);
    if (view.pixels.isEmpty() || !std::isfinite(cell)) {
        drawFallbackBlur(painter, dest);
        return;
    }
    const QSize cells(std::max(1, static_cast<int>(std::ceil(view.pixels.width / cell))),
        std::max(1, static_cast<int>(std::ceil(view.pixels.height / cell))));
    ImageMat::Target small = ImageMat::target(cells, view.format);
    if (small.image.isNull()) {
        drawFallbackBlur(painter, dest);
        return;
    }
    if (!sharedImageProcessor().resize(view.pixels, small.pixels, Interpolation::area)) {
        drawFallbackBlur(painter, dest);
        return;
    }

    painter.save();
    painter.setClipRect(dest, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    drawImageUpright(painter, dest, small.image, QRectF(small.image.rect()));
    painter.restore();
}

void drawSolid(QPainter& painter, const QImage&, const QSizeF&, const QRectF&, const QRectF& dest, qreal, BlurRenderQuality)
{
    const QRectF d = dest.normalized();
    if (hasFiniteArea(d))
        painter.fillRect(d, Qt::black);
}

// One row per look; drawRegion dispatches through it.
using RegionDrawer = void (*)(QPainter&, const QImage&, const QSizeF&, const QRectF&, const QRectF&, qreal, BlurRenderQuality);

template<BlurType type> void drawStickerRow(QPainter& painter, const QImage&, const QSizeF&, const QRectF&, const QRectF& dest, qreal value,
    BlurRenderQuality)
{
    BlurStickerLooks::draw(painter, type, dest, value);
}

struct BlurLook {
    BlurType type;
    RegionDrawer draw;
};

constexpr std::array kBlurLooks{
    BlurLook{BlurType::gaussian,
        [](QPainter& p, const QImage& b, const QSizeF& size, const QRectF& s, const QRectF& d, qreal v, BlurRenderQuality q) {
            BlurEffectRenderer::drawGaussianRegion(p, b, size, s, d, v, q);
        }},
    BlurLook{BlurType::pixelated,
        [](QPainter& p, const QImage& b, const QSizeF& size, const QRectF& s, const QRectF& d, qreal v, BlurRenderQuality) {
            BlurEffectRenderer::drawPixelatedRegion(p, b, size, s, d, v);
        }},
    BlurLook{BlurType::solid, drawSolid},
    BlurLook{BlurType::hexagonal,
        [](QPainter& p, const QImage& b, const QSizeF& size, const QRectF& s, const QRectF& d, qreal v, BlurRenderQuality q) {
            BlurEffectRenderer::drawHexagonalRegion(p, b, size, s, d, v, q);
        }},
    BlurLook{BlurType::crystallized, drawStickerRow<BlurType::crystallized>},
    BlurLook{BlurType::pointillism, drawStickerRow<BlurType::pointillism>},
    BlurLook{BlurType::halftone, drawStickerRow<BlurType::halftone>},
    BlurLook{BlurType::tape, drawStickerRow<BlurType::tape>},
    BlurLook{BlurType::washi, drawStickerRow<BlurType::washi>},
};

} // namespace

void BlurEffectRenderer::drawGaussianRegion(QPainter& painter, const QImage& sourceImage, const QRectF& region, qreal radius,
    BlurRenderQuality quality)
{
    drawGaussianRegion(painter, sourceImage, region, region, radius, quality);
}

void BlurEffectRenderer::drawGaussianRegion(QPainter& painter, const QImage& sourceImage, const QRectF& sourceRegion, const QRectF& destRegion,
    qreal radius, BlurRenderQuality quality)
{
    drawGaussianRegion(painter, sourceImage, pointSize(sourceImage), sourceRegion, destRegion, radius, quality);
}

void BlurEffectRenderer::drawGaussianRegion(QPainter& painter, const QImage& sourceBitmap, const QSizeF& sourceSize, const QRectF& sourceRegion,
    const QRectF& destRegion, qreal radius, BlurRenderQuality quality)
{
    drawFilterRegion(painter, sourceBitmap, sourceSize, sourceRegion, destRegion, FilterLook::gaussian, radius, quality);
}

void BlurEffectRenderer::drawHexagonalRegion(QPainter& painter, const QImage& sourceImage, const QRectF& region, qreal scale,
    BlurRenderQuality quality)
{
    drawHexagonalRegion(painter, sourceImage, region, region, scale, quality);
}

void BlurEffectRenderer::drawHexagonalRegion(QPainter& painter, const QImage& sourceImage, const QRectF& sourceRegion, const QRectF& destRegion,
    qreal scale, BlurRenderQuality quality)
{
    drawHexagonalRegion(painter, sourceImage, pointSize(sourceImage), sourceRegion, destRegion, scale, quality);
}

void BlurEffectRenderer::drawHexagonalRegion(QPainter& painter, const QImage& sourceBitmap, const QSizeF& sourceSize, const QRectF& sourceRegion,
    const QRectF& destRegion, qreal scale, BlurRenderQuality quality)
{
    drawFilterRegion(painter, sourceBitmap, sourceSize, sourceRegion, destRegion, FilterLook::hexagonal, scale, quality);
}

void BlurEffectRenderer::drawPixelatedRegion(QPainter& painter, const QImage& sourceImage, const QRectF& region, qreal pixelSize)
{
    drawPixelatedRegion(painter, sourceImage, region, region, pixelSize);
}

void BlurEffectRenderer::drawPixelatedRegion(QPainter& painter, const QImage& sourceImage, const QRectF& sourceRegion, const QRectF& destRegion,
    qreal pixelSize)
{
    drawPixelatedRegion(painter, sourceImage, pointSize(sourceImage), sourceRegion, destRegion, pixelSize);
}

void BlurEffectRenderer::drawPixelatedRegion(QPainter& painter, const QImage& sourceBitmap, const QSizeF& sourceSize, const QRectF& sourceRegion,
    const QRectF& destRegion, qreal pixelSize)
{
    drawPixelated(painter, sourceBitmap, sourceSize, sourceRegion, destRegion, pixelSize);
}

void BlurEffectRenderer::drawCrystallizedRegion(QPainter& painter, const QRectF& region, qreal radius)
{
    BlurStickerLooks::draw(painter, BlurType::crystallized, region, radius);
}

void BlurEffectRenderer::drawPointillismRegion(QPainter& painter, const QRectF& region, qreal radius)
{
    BlurStickerLooks::draw(painter, BlurType::pointillism, region, radius);
}

void BlurEffectRenderer::drawHalftoneRegion(QPainter& painter, const QRectF& region, qreal width)
{
    BlurStickerLooks::draw(painter, BlurType::halftone, region, width);
}

void BlurEffectRenderer::drawTapeRegion(QPainter& painter, const QRectF& region, qreal patternSpacing)
{
    BlurStickerLooks::draw(painter, BlurType::tape, region, patternSpacing);
}

void BlurEffectRenderer::drawWashiRegion(QPainter& painter, const QRectF& region, qreal patternSpacing)
{
    BlurStickerLooks::draw(painter, BlurType::washi, region, patternSpacing);
}

void BlurEffectRenderer::drawRegion(QPainter& painter, BlurType type, const QImage& sourceBitmap, const QSizeF& sourceSize,
    const QRectF& sourceRegion, const QRectF& destRegion, qreal value, BlurRenderQuality quality)
{
    const auto look = std::ranges::find(kBlurLooks, type, &BlurLook::type);
    if (look != kBlurLooks.end())
        look->draw(painter, sourceBitmap, sourceSize, sourceRegion, destRegion, value, quality);
}

void BlurEffectRenderer::drawBlurPreview(QPainter& painter, const QRectF& region, const QColor& strokeColor)
{
    const QRectF r = region.normalized();
    if (!isFiniteRegion(r))
        return;
    painter.save();
    painter.fillRect(r, QColor::fromRgbF(0.5, 0.5, 0.5, 0.5));
    QPen pen(strokeColor, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern({6.0 / 2, 4.0 / 2});  // in pen widths
    pen.setDashOffset(0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.restore();
}

void BlurEffectRenderer::drawBlurPlaceholder(QPainter& painter, const QRectF& region)
{
    drawBlurPreview(painter, region, kGray);
}

std::optional<BlurEffectRenderer::RegionMapping> BlurEffectRenderer::makeRegionMapping(const QSizeF& sourceSize, const QSize& bitmapSize,
    const QRectF& sourceRegion, const QRectF& destRegion)
{
    const QRectF s = sourceRegion.normalized(), d = destRegion.normalized();
    if (!(sourceSize.width() > 0) || !(sourceSize.height() > 0) || !hasFiniteArea(s) || !hasFiniteArea(d) || bitmapSize.isEmpty())
        return std::nullopt;

    const qreal left = std::max(s.left(), 0.0), right = std::min(s.right(), sourceSize.width());
    const qreal bottom = std::max(s.top(), 0.0), top = std::min(s.bottom(), sourceSize.height());
    if (!(right > left) || !(top > bottom))
        return std::nullopt;
    const QRectF clipped(left, bottom, right - left, top - bottom);

    RegionMapping mapping;
    mapping.sourceRegion = clipped;
    if (clipped == s) {
        mapping.destRegion = d;
    } else {
        const qreal sx = d.width() / s.width(), sy = d.height() / s.height();
        mapping.destRegion = QRectF(d.left() + (clipped.left() - s.left()) * sx, d.top() + (clipped.top() - s.top()) * sy, clipped.width() * sx,
            clipped.height() * sy);
    }
    mapping.scaleX = bitmapSize.width() / sourceSize.width();
    mapping.scaleY = bitmapSize.height() / sourceSize.height();

    const qreal w = bitmapSize.width(), h = bitmapSize.height();
    const auto pixelLeft = static_cast<int>(std::max(0.0, std::floor(mapping.scaleX * clipped.left())));
    const auto pixelTop = static_cast<int>(std::max(0.0, std::floor(mapping.scaleY * (sourceSize.height() - clipped.bottom()))));
    const auto pixelRight = static_cast<int>(std::min(w, std::ceil(mapping.scaleX * clipped.right())));
    const auto pixelBottom = static_cast<int>(std::min(h, std::ceil(mapping.scaleY * (sourceSize.height() - clipped.top()))));
    if (pixelRight - pixelLeft < 1 || pixelBottom - pixelTop < 1)
        return std::nullopt;
    mapping.pixelRegion = QRect(pixelLeft, pixelTop, pixelRight - pixelLeft, pixelBottom - pixelTop);
    return mapping;
}

qreal BlurEffectRenderer::effectiveGaussianRadiusPixels(qreal baseRadius, qreal imageScale, const QSize& pixelRegion)
{
    const qreal shorter = std::min(pixelRegion.width(), pixelRegion.height());
    const qreal longer = std::max(pixelRegion.width(), pixelRegion.height());
    const qreal lower = std::max({baseRadius * imageScale, 1.0, 0.35 * shorter});
    const qreal upper = std::max(std::min(0.9 * longer, 120.0), 24.0);
    return std::min(upper, lower);
}

qreal BlurEffectRenderer::samplingFactor(qreal samplePixels, BlurRenderQuality quality)
{
    const auto cap = maxGaussianSamplePixels(quality);
    if (!cap || !(samplePixels > *cap))
        return 1;
    return std::max(std::sqrt(*cap / samplePixels), 0.05);
}

qreal BlurEffectRenderer::hexagonalCellScalePixels(qreal imageScale, qreal samplingFactor, qreal scale)
{
    return std::max(imageScale * samplingFactor * scale, 2.0);
}

QPainterPath BlurEffectRenderer::tornTapePath(const QRectF& region, qreal seed)
{
    return BlurStickerLooks::tornTapePath(region, seed);
}
