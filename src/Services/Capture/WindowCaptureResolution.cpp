#include "Services/Capture/WindowCaptureResolution.h"

#include <algorithm>
#include <cmath>

namespace WindowCaptureResolution {

double scaleFactor(std::optional<double> displayBackingScaleFactor, double filterPointPixelScale, double fallback)
{
    if (displayBackingScaleFactor && std::isfinite(*displayBackingScaleFactor) && *displayBackingScaleFactor > 0)
        return *displayBackingScaleFactor;
    if (std::isfinite(filterPointPixelScale) && filterPointPixelScale > 0)
        return filterPointPixelScale;
    return std::isfinite(fallback) ? std::max(fallback, 1.0) : 1.0;
}

QSizeF expectedPixelSize(const QSizeF& logicalSize, double scaleFactor)
{
    const auto side = [scaleFactor](double logical) {
        const double pixels = std::round(logical * scaleFactor);
        return std::isfinite(pixels) ? std::max(pixels, 1.0) : 1.0;
    };
    return QSizeF(side(logicalSize.width()), side(logicalSize.height()));
}

std::optional<double> actualScaleFactor(const QSizeF& pixelSize, const QSizeF& logicalSize)
{
    if (!(pixelSize.width() > 0 && pixelSize.height() > 0 && logicalSize.width() > 0 && logicalSize.height() > 0))
        return std::nullopt;
    const double scale = std::min(pixelSize.width() / logicalSize.width(), pixelSize.height() / logicalSize.height());
    if (!std::isfinite(scale) || !(scale > 0))
        return std::nullopt;
    return scale;
}

bool isUndersized(const QSizeF& pixelSize, const QSizeF& logicalSize, double expectedScaleFactor)
{
    if (!std::isfinite(expectedScaleFactor) || !(expectedScaleFactor > 0))
        return false;
    const std::optional<double> actual = actualScaleFactor(pixelSize, logicalSize);
    return actual && *actual < 0.75 * expectedScaleFactor;
}

} // namespace WindowCaptureResolution
