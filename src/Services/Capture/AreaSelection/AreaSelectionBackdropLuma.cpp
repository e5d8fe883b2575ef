#include "Services/Capture/AreaSelection/AreaSelectionBackdropLuma.h"

#include <algorithm>
#include <cmath>

QSize AreaSelectionBackdropLuma::cachedSize(const QSize& source)
{
    const int longer = std::max(source.width(), source.height());
    if (source.width() < 1 || source.height() < 1)
        return {0, 0};
    const double factor = std::min(double(maximumSide) / longer, 1.0);
    const auto side = [factor](int pixels) { return std::max(1, static_cast<int>(std::round(pixels * factor))); };
    return {side(source.width()), side(source.height())};
}

bool AreaSelectionBackdropLuma::cache(const QImage& image, double scale)
{
    const QSize size = cachedSize(image.size());
    m_width = size.width();
    m_height = size.height();
    m_scale = scale;
    m_pixels = QImage();
    if (size.isEmpty())
        return true;
    QImage scaled = image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_pixels = scaled.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    return !m_pixels.isNull();
}

void AreaSelectionBackdropLuma::clear()
{
    m_pixels = QImage();
    m_width = 0;
    m_height = 0;
    m_scale = 1;
}

std::optional<double> AreaSelectionBackdropLuma::averageLuminance(const QRectF& r, const QSizeF& viewSize) const
{
    if (m_pixels.isNull() || m_width <= 0 || m_height <= 0 || r.isEmpty())
        return std::nullopt;
    const double sx = viewSize.width() > 0 ? m_width / viewSize.width() : m_scale;
    const double sy = viewSize.height() > 0 ? m_height / viewSize.height() : m_scale;
    const QRectF q(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
    const uchar* bytes = m_pixels.constBits();
    const qsizetype stride = m_pixels.bytesPerLine();
    double sum = 0;
    int count = 0;
    for (int i = 1; i <= 5; ++i) {
        for (int k = 1; k <= 5; ++k) {
            const double x = q.x() + q.width() * k / 6.0;
            const double y = q.y() + q.height() * i / 6.0;
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            // View y grows upwards, rows downwards.
            const int column = std::clamp(static_cast<int>(std::clamp(x, -1e9, 1e9)), 0, m_width - 1);
            const int row = std::clamp(m_height - 1 - static_cast<int>(std::clamp(y, -1e9, 1e9)), 0, m_height - 1);
            const uchar* p = bytes + row * stride + column * 4;
            sum += 0.299 * p[0] / 255.0 + 0.587 * p[1] / 255.0 + 0.114 * p[2] / 255.0;
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

bool AreaSelectionBackdropLuma::nextTintIsDark(bool isDark, double luma)
{
    if (isDark && luma < 0.4)
        return false;
    if (!isDark && luma > 0.6)
        return true;
    return isDark;
}
