#include "Services/Capture/ScrollingCapture/ScrollingCaptureCommitFrameNormalizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Rounded half away from zero, at least 1; none beyond what an image side can be.
std::optional<int> targetSide(double logical, double scale)
{
    const double side = std::max(1.0, std::round(logical * scale));
    if (!std::isfinite(side) || side > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(side);
}

bool isPositiveFinite(double value)
{
    return std::isfinite(value) && value > 0;
}

}  // namespace

std::optional<QImage> ScrollingCaptureCommitFrameNormalizer::normalize(const QImage& image, QSizeF logicalSize,
                                                                       double sourceScaleFactor,
                                                                       double minimumOutputScaleFactor)
{
    if (!std::isfinite(sourceScaleFactor))
        return std::nullopt;
    const double scale = std::isfinite(minimumOutputScaleFactor) ? std::max(sourceScaleFactor, minimumOutputScaleFactor)
                                                                 : sourceScaleFactor;
    if (!isPositiveFinite(scale) || !isPositiveFinite(logicalSize.width()) || !isPositiveFinite(logicalSize.height()))
        return std::nullopt;
    const std::optional<int> width = targetSide(logicalSize.width(), scale);
    const std::optional<int> height = targetSide(logicalSize.height(), scale);
    if (!width || !height)
        return std::nullopt;
    const QSize target(*width, *height);
    if (image.size() == target)
        return image;

    QImage result = image;
    if (scale > sourceScaleFactor + 0.0001 && !image.isNull()) {
        QImage scaled = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!scaled.isNull() && scaled.format() != image.format())
            scaled = scaled.convertToFormat(image.format());
        if (!scaled.isNull())
            result = std::move(scaled);
    }
    if (result.size() != target)
        return std::nullopt;
    return result;
}
