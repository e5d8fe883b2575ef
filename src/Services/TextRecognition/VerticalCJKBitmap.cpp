#include "Services/TextRecognition/VerticalCJKBitmap.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

VerticalCJKGlyphBand VerticalCJKGlyphBand::merged(const VerticalCJKGlyphBand& other) const
{
    return {std::min(startY, other.startY), std::max(endY, other.endY), std::min(minX, other.minX), std::max(maxX, other.maxX)};
}

VerticalCJKGlyphBand VerticalCJKGlyphBand::padded(int pad, int imageWidth, int imageHeight) const
{
    return {std::max(0, startY - pad), std::min(endY + pad, imageHeight - 1), std::max(0, minX - pad),
        std::min(maxX + pad, imageWidth - 1)};
}

VerticalCJKGlyphBand VerticalCJKGlyphBand::trimmingTrailingGap(int count) const
{
    return {startY, std::max(startY, endY - count), minX, maxX};
}

std::optional<VerticalCJKBitmap> VerticalCJKBitmap::render(const QImage& image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return std::nullopt;
    const int width = image.width();
    const int height = image.height();
    QByteArray bytes(qsizetype(width) * 4 * height, '\0');
    QImage target(reinterpret_cast<uchar*>(bytes.data()), width, height, width * 4, QImage::Format_RGBA8888_Premultiplied);
    if (target.isNull())
        return std::nullopt;
    {
        QPainter painter(&target);
        if (!painter.isActive())
            return std::nullopt;
        painter.drawImage(QRect(0, 0, width, height), image);
    }
    return VerticalCJKBitmap(width, height, std::move(bytes));
}

VerticalCJKRGBColor VerticalCJKBitmap::colorAt(int x, int y) const
{
    const auto* pixel = reinterpret_cast<const uchar*>(m_bytes.constData()) + qsizetype(y) * bytesPerRow() + qsizetype(x) * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

bool VerticalCJKBitmap::isForeground(int x, int y, const VerticalCJKRGBColor& background) const
{
    const VerticalCJKRGBColor c = colorAt(x, y);
    const int distance = std::abs(c.red - background.red) + std::abs(c.green - background.green) + std::abs(c.blue - background.blue);
    if (distance > 57)
        return true;
    return std::abs(c.luminance() - background.luminance()) > 33;
}

VerticalCJKRGBColor VerticalCJKBitmap::estimatedBackgroundColor() const
{
    const int shorter = std::min(m_width, m_height);
    const int step = shorter < 80 ? 1 : shorter / 80;
    qint64 red = 0, green = 0, blue = 0, count = 0;
    const auto add = [&](int x, int y) {
        const VerticalCJKRGBColor c = colorAt(x, y);
        red += c.red;
        green += c.green;
        blue += c.blue;
        ++count;
    };
    for (int x = 0; x < m_width; x += step) {
        add(x, 0);
        add(x, m_height - 1);
    }
    for (int y = 0; y < m_height; y += step) {
        add(0, y);
        add(m_width - 1, y);
    }
    if (count == 0)
        return {255, 255, 255};
    return {int(red / count), int(green / count), int(blue / count)};
}

QList<VerticalCJKForegroundRow> VerticalCJKBitmap::foregroundRows(const VerticalCJKRGBColor& background) const
{
    const int needed = m_width < 50 ? 2 : m_width / 25;
    QList<VerticalCJKForegroundRow> rows;
    rows.reserve(m_height);
    for (int y = 0; y < m_height; ++y) {
        int count = 0;
        int minX = m_width;
        int maxX = 0;
        for (int x = 0; x < m_width; ++x) {
            if (!isForeground(x, y, background))
                continue;
            ++count;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
        if (count >= needed)
            rows.append({y, true, minX, maxX});
        else
            rows.append({y, false, m_width, 0});
    }
    return rows;
}
