#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

#include <optional>

// Pixel positions have the origin at the image's top-left corner; ranges are inclusive.

// A colour as 0–255 components.
struct VerticalCJKRGBColor {
    int red = 0;
    int green = 0;
    int blue = 0;

    // 0.299 R + 0.587 G + 0.114 B, truncated.
    int luminance() const { return int(0.299 * red + 0.587 * green + 0.114 * blue); }
    QColor color() const { return QColor(red, green, blue); }

    bool operator==(const VerticalCJKRGBColor&) const = default;
};

// The ink of one pixel row; a row without ink has minX = the image width and maxX = 0.
struct VerticalCJKForegroundRow {
    int y = 0;
    bool hasInk = false;
    int minX = 0;
    int maxX = 0;

    bool operator==(const VerticalCJKForegroundRow&) const = default;
};

// A horizontal band holding one glyph (or one merged group of strokes).
struct VerticalCJKGlyphBand {
    int startY = 0;
    int endY = 0;
    int minX = 0;
    int maxX = 0;

    int width() const { return maxX - minX + 1; }
    int height() const { return endY - startY + 1; }
    QRect cropRect() const { return QRect(minX, startY, width(), height()); }

    VerticalCJKGlyphBand merged(const VerticalCJKGlyphBand& other) const;
    // Grown by `pad` on every side, kept inside an image of the given size.
    VerticalCJKGlyphBand padded(int pad, int imageWidth, int imageHeight) const;
    // endY moved up by `count`, never above startY.
    VerticalCJKGlyphBand trimmingTrailingGap(int count) const;

    bool operator==(const VerticalCJKGlyphBand&) const = default;
};

// A rendered copy of an image: 4 bytes a pixel in the order red, green, blue, alpha, the colours
// premultiplied by alpha, rows top to bottom.
class VerticalCJKBitmap {
public:
    // None when the image cannot be rendered.
    static std::optional<VerticalCJKBitmap> render(const QImage& image);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int bytesPerRow() const { return m_width * 4; }
    const QByteArray& bytes() const { return m_bytes; }

    // The average colour of the image border, sampled every min(width, height) / 80 pixels; white
    // when there is nothing to sample.
    VerticalCJKRGBColor estimatedBackgroundColor() const;
    // One entry per pixel row. A row has ink with at least 2 ink pixels (images narrower than 50)
    // or width / 25 of them.
    QList<VerticalCJKForegroundRow> foregroundRows(const VerticalCJKRGBColor& background) const;

private:
    VerticalCJKBitmap(int width, int height, QByteArray bytes) : m_width(width), m_height(height), m_bytes(std::move(bytes)) {}

    VerticalCJKRGBColor colorAt(int x, int y) const;
    // A channel distance sum above 57, or a luminance difference above 33.
    bool isForeground(int x, int y, const VerticalCJKRGBColor& background) const;

    int m_width;
    int m_height;
    QByteArray m_bytes;
};
