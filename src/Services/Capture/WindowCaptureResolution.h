#pragma once

#include <QSizeF>

#include <optional>

// Whether a window image has the pixel density it should have.
namespace WindowCaptureResolution {

// The display's backing scale when present, finite and above 0; else the filter's point-to-pixel
// scale when finite and above 0; else the fallback raised to at least 1.
double scaleFactor(std::optional<double> displayBackingScaleFactor, double filterPointPixelScale, double fallback);
// Each side times the scale, rounded half away from zero, at least 1.
QSizeF expectedPixelSize(const QSizeF& logicalSize, double scaleFactor);
// The smaller of the two pixels-per-point ratios; none unless all sides are above 0.
std::optional<double> actualScaleFactor(const QSizeF& pixelSize, const QSizeF& logicalSize);
// The actual scale is below 0.75 of the expected one.
bool isUndersized(const QSizeF& pixelSize, const QSizeF& logicalSize, double expectedScaleFactor);

} // namespace WindowCaptureResolution
