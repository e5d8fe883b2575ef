#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

class QColorSpace;
class QImage;
class ScreenTopology;
struct DisplayInfo;
struct DisplayCaptureFilter;

// Display geometry shared by every capture path. Rectangles are in bottom-left global points
// unless named otherwise; image pixel rectangles run top-down. None of these keeps state.

// A pixel length from a point length: nearest whole number, halves away from zero, at least 1.
int roundedPixelLength(double pixels);
QSize roundedPixelSize(double width, double height);

// Pixels per point of `pixelWidth` x `pixelHeight` pixels covering `frame`: the larger of the two
// ratios that are finite and above 0; none when neither is.
std::optional<double> dimensionScale(int pixelWidth, int pixelHeight, const QRectF& frame);

// Pixels per point of an image that covers the whole screen frame; else max(fallback, 1).
double imageScaleFactor(const QImage& image, const QRectF& screenFrame, double fallback);

// Grows `rect` outwards to whole pixels at `scaleFactor` (floor of the minimum edges, ceiling of
// the maximum edges; unchanged when the scale is not above 0), then intersects it with `bounds`.
// An edge within a millionth of a pixel of a whole one is taken as on it. The result may be empty.
QRectF pixelAlignedRect(const QRectF& rect, double scaleFactor, const QRectF& bounds);

// The displays whose frame overlaps `rect` (a shared edge alone is no overlap).
std::set<uint32_t> displayIDsIntersecting(const ScreenTopology& topology, const QRectF& rect);

// The first of the frames with the largest overlap with `rect`; none when no frame overlaps.
std::optional<int> indexOfLargestIntersectingFrame(const std::vector<QRectF>& frames, const QRectF& rect);

// The scale at which to capture a whole display: the filter's point-to-pixel scale when usable,
// else the display's pixels over the screen's frame, else over the display's own frame, else 2
// without a screen, else the screen's scale raised to at least 1. `screen` is the display as
// the desktop lists it, `display` as the capture service does; on X11 both come from the
// topology.
double displaySnapshotScaleFactor(const DisplayInfo* screen, const DisplayInfo& display, const DisplayCaptureFilter* filter);

// Names of the colour spaces a capture is taken in, stored with each display snapshot.
namespace CaptureColorSpaceName {
inline constexpr QStringView sRGB = u"sRGB";
inline constexpr QStringView displayP3 = u"DisplayP3";
} // namespace CaptureColorSpaceName

// The capture colour space for a screen's colour space: sRGB and Display P3 are kept by name,
// anything else (or none) gives none, so the capture keeps its default.
std::optional<QString> preferredCaptureColorSpaceName(const std::optional<QColorSpace>& screenColorSpace);
// The colour space of such a name; none for an absent or unknown name.
std::optional<QColorSpace> captureColorSpace(const std::optional<QString>& name);
