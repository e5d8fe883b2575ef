#pragma once

#include <QSizeF>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The target ratios of a canvas and of the crop tool. Ratios are width / height.

enum class AspectRatioOrientation { horizontal, vertical };
inline constexpr std::array kAspectRatioOrientations{AspectRatioOrientation::horizontal,
                                                     AspectRatioOrientation::vertical};
QStringView toRaw(AspectRatioOrientation orientation);
std::optional<AspectRatioOrientation> aspectRatioOrientationFromRaw(QStringView raw); // exact
// The symbol shown for the orientation.
QString systemImageName(AspectRatioOrientation orientation);

// The target aspect ratio of the canvas; the raw value is the stored form.
enum class AspectRatioOption { auto_, free, square, ratio4x3, ratio3x2, ratio16x9 };
inline constexpr std::array kAspectRatioOptions{AspectRatioOption::auto_,    AspectRatioOption::free,
                                                AspectRatioOption::square,   AspectRatioOption::ratio4x3,
                                                AspectRatioOption::ratio3x2, AspectRatioOption::ratio16x9};
QStringView toRaw(AspectRatioOption option);
std::optional<AspectRatioOption> aspectRatioOptionFromRaw(QStringView raw);
QString displayName(AspectRatioOption option);
bool supportsOrientation(AspectRatioOption option);
// The vertical name when the orientation is vertical and the option has one.
QString effectiveDisplayName(AspectRatioOption option, AspectRatioOrientation orientation);
// None for `free`, and for `auto` of an empty size; reciprocal of a ratio with orientation when vertical.
std::optional<double> targetRatio(AspectRatioOption option, QSizeF size, AspectRatioOrientation orientation);

// The ratio constraint of the crop tool; 0 means unconstrained.
enum class CropAspectRatio { free, square, ratio4x3, ratio3x2, ratio16x9, ratio21x9 };
inline constexpr std::array kCropAspectRatios{CropAspectRatio::free,     CropAspectRatio::square,
                                              CropAspectRatio::ratio4x3, CropAspectRatio::ratio3x2,
                                              CropAspectRatio::ratio16x9, CropAspectRatio::ratio21x9};
QStringView toRaw(CropAspectRatio ratio);
std::optional<CropAspectRatio> cropAspectRatioFromRaw(QStringView raw);
double ratio(CropAspectRatio ratio);
double effectiveRatio(CropAspectRatio ratio, bool isPortrait);
QString displayName(CropAspectRatio ratio);
QString effectiveDisplayName(CropAspectRatio ratio, bool isPortrait);
