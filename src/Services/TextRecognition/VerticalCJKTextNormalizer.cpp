#include "Services/TextRecognition/VerticalCJKTextNormalizer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int columnWidth(const QList<VerticalCJKForegroundRow>& rows)
{
    int minX = std::numeric_limits<int>::max();
    int maxX = std::numeric_limits<int>::min();
    for (const VerticalCJKForegroundRow& row : rows) {
        if (!row.hasInk)
            continue;
        minX = std::min(minX, row.minX);
        maxX = std::max(maxX, row.maxX);
    }
    return maxX < minX ? 0 : maxX - minX + 1;
}

} // namespace

QList<VerticalCJKGlyphBand> VerticalCJKTextNormalizer::rowBands(const QList<VerticalCJKForegroundRow>& rows)
{
    // The blank rows between two glyphs grow with the glyph, not with the number of glyphs.
    const int glyphSize = columnWidth(rows);
    const int maxGap = std::max(3, glyphSize / 12);
    const int minHeight = std::max(6, glyphSize / 16);
    QList<VerticalCJKGlyphBand> bands;
    std::optional<VerticalCJKGlyphBand> open;
    int lastInkRow = 0;
    int blankRows = 0;
    const auto close = [&](int trailingBlankRows) {
        VerticalCJKGlyphBand band = *open;
        band.endY = lastInkRow;
        band = band.trimmingTrailingGap(trailingBlankRows);
        if (band.height() >= minHeight)
            bands.append(band);
        open.reset();
    };
    for (const VerticalCJKForegroundRow& row : rows) {
        if (row.hasInk) {
            if (!open) {
                open = VerticalCJKGlyphBand{row.y, row.y, row.minX, row.maxX};
            } else {
                open->minX = std::min(open->minX, row.minX);
                open->maxX = std::max(open->maxX, row.maxX);
            }
            lastInkRow = row.y;
            blankRows = 0;
        } else if (open) {
            if (blankRows == maxGap)
                close(maxGap + 1);
            else
                ++blankRows;
        }
    }
    if (open)
        close(blankRows);
    return bands;
}

QList<VerticalCJKGlyphBand> VerticalCJKTextNormalizer::mergeDetachedGlyphStrokes(const QList<VerticalCJKGlyphBand>& bands)
{
    if (bands.size() < 3)
        return bands;
    QList<int> heights;
    for (const VerticalCJKGlyphBand& band : bands)
        heights.append(band.height());
    std::sort(heights.begin(), heights.end());
    const int median = heights[heights.size() / 2];
    const int small = std::max(6, int(0.45 * median));
    const int mergeGap = std::max(8, int(0.35 * median));
    const int maxMerged = std::max(median + mergeGap, int(1.9 * median));

    QList<VerticalCJKGlyphBand> result;
    VerticalCJKGlyphBand current = bands.first();
    for (qsizetype i = 1; i < bands.size(); ++i) {
        const VerticalCJKGlyphBand& next = bands[i];
        const int gap = next.startY - current.endY - 1;
        const int mergedHeight = next.endY - current.startY + 1;
        if ((current.height() <= small || next.height() <= small) && gap <= mergeGap && mergedHeight <= maxMerged) {
            current = current.merged(next);
        } else {
            result.append(current);
            current = next;
        }
    }
    result.append(current);
    return result;
}

bool VerticalCJKTextNormalizer::hasCJKLikeGlyphBands(const QList<VerticalCJKGlyphBand>& bands)
{
    const auto glyphLike = std::count_if(bands.begin(), bands.end(), [](const VerticalCJKGlyphBand& band) {
        if (band.width() < 8 || band.height() < 8)
            return false;
        const double ratio = double(band.width()) / double(band.height());
        return ratio >= 0.35 && ratio <= 1.75;
    });
    const auto needed = std::max<qsizetype>(2, qsizetype(std::ceil(0.65 * double(bands.size()))));
    return glyphLike >= needed;
}

namespace {

QImage makeContext(int width, int height)
{
    return QImage(width, height, QImage::Format_RGBA8888_Premultiplied);
}

} // namespace

std::optional<QImage> VerticalCJKTextNormalizer::normalizedImage(const QImage& image)
{
    std::optional<NormalizedColumn> column = normalizedColumn(image);
    if (!column)
        return std::nullopt;
    return std::move(column->image);
}

std::optional<VerticalCJKTextNormalizer::NormalizedColumn> VerticalCJKTextNormalizer::normalizedColumn(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    if (image.isNull() || height < int(width * 1.35) || width < 16 || height < 64)
        return std::nullopt;
    const std::optional<VerticalCJKBitmap> bitmap = VerticalCJKBitmap::render(image);
    if (!bitmap)
        return std::nullopt;

    const VerticalCJKRGBColor background = bitmap->estimatedBackgroundColor();
    const QList<VerticalCJKGlyphBand> bands =
        mergeDetachedGlyphStrokes(rowBands(bitmap->foregroundRows(background)));
    if (bands.size() < 2 || bands.size() > 32)
        return std::nullopt;

    const int shorter = std::min(width, height);
    const int pad = shorter < 144 ? 3 : shorter / 48;
    QList<VerticalCJKGlyphBand> padded;
    for (const VerticalCJKGlyphBand& band : bands)
        padded.append(band.padded(pad, width, height));
    if (!hasCJKLikeGlyphBands(padded))
        return std::nullopt;

    int maxHeight = 0;
    int widthSum = 0;
    for (const VerticalCJKGlyphBand& band : padded) {
        maxHeight = std::max(maxHeight, band.height());
        widthSum += band.width();
    }
    if (maxHeight < 8)
        return std::nullopt;
    const int spacing = std::max(8, maxHeight / 6);
    const int margin = std::max(10, maxHeight / 5);
    const int canvasWidth = 2 * margin + widthSum + spacing * int(padded.size() - 1);
    const int canvasHeight = 2 * margin + maxHeight;
    if (canvasHeight >= canvasWidth)
        return std::nullopt;

    QImage canvas = makeContext(canvasWidth, canvasHeight);
    if (canvas.isNull())
        return std::nullopt;
    canvas.fill(background.color());
    QPainter painter(&canvas);
    if (!painter.isActive())
        return std::nullopt;
    int x = margin;
    int glyphCount = 0;
    for (const VerticalCJKGlyphBand& band : padded) {
        QImage glyph = image.copy(band.cropRect());
        if (glyph.isNull())
            continue;
        // Pixel for pixel: a 2× capture's crop would otherwise be drawn at half its size.
        glyph.setDevicePixelRatio(1);
        // Centred vertically; measured from the bottom edge, as the glyph's lower margin.
        const int bottom = (canvasHeight - band.height()) / 2;
        painter.drawImage(QPoint(x, canvasHeight - bottom - band.height()), glyph);
        x += band.width() + spacing;
        ++glyphCount;
    }
    painter.end();
    return NormalizedColumn{std::move(canvas), glyphCount};
}
