#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <optional>

// The brightness of an overlay's backdrop under a rectangle, read from a small copy of the image so
// that a sample on every pointer move touches 25 pixels. GUI thread.
class AreaSelectionBackdropLuma {
public:
    // The longer side of the copy, in pixels; images are never enlarged.
    static constexpr int maximumSide = 512;

    // The copy's size for an image of `source` pixels: scaled by min(512 / longer side, 1), each
    // side rounded half away from zero and at least 1.
    static QSize cachedSize(const QSize& source);

    // Replaces the copy with `image` scaled to cachedSize() (medium quality), bytes red, green,
    // blue, alpha (premultiplied), rows from the top; `scale` is the backdrop's pixels per point.
    // An image without pixels leaves no copy and a size of 0 × 0. False when the copy could not be
    // made (no copy is left then).
    bool cache(const QImage& image, double scale);
    void clear();

    bool hasPixels() const { return !m_pixels.isNull(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    double scale() const { return m_scale; }
    qsizetype cachedBytes() const { return m_pixels.isNull() ? 0 : m_pixels.sizeInBytes(); }

    // The mean luma (0.299 R + 0.587 G + 0.114 B, each 0...1) of a 5 × 5 grid inside `viewRect`
    // (view points, y up, in a view of `viewSize`); none without a copy or for an empty rectangle.
    std::optional<double> averageLuminance(const QRectF& viewRect, const QSizeF& viewSize) const;

    // The inside-selection tint after a sample of `luma`: dark turns light below 0.4, light turns
    // dark above 0.6, and between the two the tint stays.
    static bool nextTintIsDark(bool isDark, double luma);

private:
    QImage m_pixels;
    int m_width = 0;
    int m_height = 0;
    double m_scale = 1;
};
