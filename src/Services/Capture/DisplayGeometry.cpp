#include "Services/Capture/DisplayGeometry.h"

#include "Platform/ScreenTopology.h"
#include "Services/Capture/OneShotCapture.h"

#include <QColorSpace>
#include <QImage>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

int roundedPixelLength(double pixels)
{
    if (!std::isfinite(pixels))
        return 1;
    const double rounded = std::round(pixels);  // halves away from zero
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return std::max(1, int(rounded));
}

QSize roundedPixelSize(double width, double height)
{
    return {roundedPixelLength(width), roundedPixelLength(height)};
}

std::optional<double> dimensionScale(int pixelWidth, int pixelHeight, const QRectF& frame)
{
    const double w = frame.width() > 0 ? pixelWidth / frame.width() : 0;
    const double h = frame.height() > 0 ? pixelHeight / frame.height() : 0;
    std::optional<double> best;
    for (double ratio : {w, h})
        if (std::isfinite(ratio) && ratio > 0 && (!best || ratio > *best))
            best = ratio;
    return best;
}

double imageScaleFactor(const QImage& image, const QRectF& screenFrame, double fallback)
{
    if (auto scale = dimensionScale(image.width(), image.height(), screenFrame))
        return *scale;
    return std::max(fallback, 1.0);
}

QRectF pixelAlignedRect(const QRectF& rect, double s, const QRectF& bounds)
{
    // An edge a rounding error off a whole pixel (points computed from pixels) stays on it.
    constexpr double snap = 1e-6;
    QRectF aligned = rect.normalized();
    if (s > 0) {
        const double minX = std::floor(s * aligned.left() + snap) / s;
        const double minY = std::floor(s * aligned.top() + snap) / s;
        const double maxX = std::ceil(s * aligned.right() - snap) / s;
        const double maxY = std::ceil(s * aligned.bottom() - snap) / s;
        aligned = QRectF(minX, minY, std::max(0.0, maxX - minX), std::max(0.0, maxY - minY));
    }
    return aligned.intersected(bounds.normalized());
}

std::set<uint32_t> displayIDsIntersecting(const ScreenTopology& topology, const QRectF& rect)
{
    std::set<uint32_t> ids;
    const QRectF r = rect.normalized();
    for (const DisplayInfo& d : topology.displays())
        if (d.id != 0 && d.frame.intersects(r))
            ids.insert(d.id);
    return ids;
}

std::optional<int> indexOfLargestIntersectingFrame(const std::vector<QRectF>& frames, const QRectF& rect)
{
    std::optional<int> best;
    double bestArea = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const QRectF overlap = frames[i].normalized().intersected(rect.normalized());
        if (overlap.isEmpty())
            continue;
        const double area = overlap.width() * overlap.height();
        if (area > bestArea) {
            bestArea = area;
            best = int(i);
        }
    }
    return best;
}

double displaySnapshotScaleFactor(const DisplayInfo* screen, const DisplayInfo& display, const DisplayCaptureFilter* filter)
{
    if (filter && filter->pointPixelScale && std::isfinite(*filter->pointPixelScale) && *filter->pointPixelScale > 0)
        return *filter->pointPixelScale;
    if (screen)
        if (auto scale = dimensionScale(display.pixelWidth(), display.pixelHeight(), screen->frame))
            return *scale;
    if (auto scale = dimensionScale(display.pixelWidth(), display.pixelHeight(), display.frame))
        return *scale;
    if (!screen)
        return 2.0;
    const double backing = screen->scaleFactor;
    return (std::isnan(backing) || backing < 1.0) ? 1.0 : backing;
}

std::optional<QString> preferredCaptureColorSpaceName(const std::optional<QColorSpace>& screenColorSpace)
{
    if (!screenColorSpace || !screenColorSpace->isValid())
        return std::nullopt;
    if (*screenColorSpace == QColorSpace(QColorSpace::DisplayP3))
        return CaptureColorSpaceName::displayP3.toString();
    if (*screenColorSpace == QColorSpace(QColorSpace::SRgb))
        return CaptureColorSpaceName::sRGB.toString();
    return std::nullopt;
}

std::optional<QColorSpace> captureColorSpace(const std::optional<QString>& name)
{
    if (!name)
        return std::nullopt;
    if (*name == CaptureColorSpaceName::sRGB)
        return QColorSpace(QColorSpace::SRgb);
    if (*name == CaptureColorSpaceName::displayP3)
        return QColorSpace(QColorSpace::DisplayP3);
    return std::nullopt;
}
