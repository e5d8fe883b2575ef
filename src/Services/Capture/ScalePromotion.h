#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>

// Resampling an image that has fewer pixels per point than its output needs, then sharpening it
// lightly so the enlarged result does not look soft. Stateless; any thread; never fails outward.

struct PromotedImage {
    QImage image;
    double scaleFactor = 1.0;  // the pixels per point `image` really has
};

// Target scale = max(minimum, source); promoted only when that exceeds the source by more than
// 0.0001 and changes the pixel size (logical size × target, rounded, at least 1). Otherwise, or
// when resampling fails, the input with the source scale.
PromotedImage imageByPromotingScaleIfNeeded(const QImage& image, QSizeF logicalSize, double sourceScaleFactor,
                                            double minimumOutputScaleFactor,
                                            const std::optional<QString>& colorSpaceName = std::nullopt);

// The 3 × 3 sharpening kernel applied to images of 1 to 12,000,000 pixels; others, and any
// failure, give the input back.
QImage sharpenPromotedImageIfUseful(const QImage& image, const std::optional<QString>& colorSpaceName = std::nullopt);

inline constexpr qint64 kMaximumSharpenedPixels = 12'000'000;
