#include "Platform/ScreenTopology.h"

#include <QByteArray>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Half-open containment: the maximum edges lie outside, so neighbouring displays never share a point.
bool containsHalfOpen(const QRectF& r, const QPointF& p)
{
    return p.x() >= r.left() && p.x() < r.left() + r.width() && p.y() >= r.top() && p.y() < r.top() + r.height();
}

double distanceTo(const QRectF& r, const QPointF& p)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - (r.left() + r.width())});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - (r.top() + r.height())});
    return std::hypot(dx, dy);
}

template <typename Area>
const DisplayInfo* containingOrNearest(const std::vector<DisplayInfo>& displays, const QPointF& p, Area area)
{
    const DisplayInfo* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const DisplayInfo& d : displays) {
        const QRectF r = area(d);
        if (containsHalfOpen(r, p))
            return &d;
        const double dist = distanceTo(r, p);
        if (dist < best) {
            best = dist;
            nearest = &d;
        }
    }
    return nearest;
}

} // namespace

uint32_t displayIdForName(const QString& name)
{
    uint32_t hash = 2166136261u;
    for (const char byte : name.toUtf8()) {
        hash ^= uint8_t(byte);
        hash *= 16777619u;
    }
    return hash == 0 ? 1 : hash;
}

QRectF flippedRect(const QRectF& rect, double mainHeight)
{
    return {rect.x(), mainHeight - (rect.y() + rect.height()), rect.width(), rect.height()};
}

QPointF flippedPoint(const QPointF& point, double mainHeight)
{
    return {point.x(), mainHeight - point.y()};
}

ScreenTopology::ScreenTopology(std::vector<DisplayInfo> displays) : m_displays(std::move(displays))
{
    for (size_t i = 0; i < m_displays.size(); ++i) {
        if (m_displays[i].isMain) {
            m_main = int(i);
            break;
        }
    }
    if (m_main < 0 && !m_displays.empty())
        m_main = 0;
}

ScreenTopology ScreenTopology::fromMonitors(std::vector<MonitorGeometry> monitors, double scaleFactor)
{
    if (monitors.empty())
        return {};
    if (!(scaleFactor > 0) || !std::isfinite(scaleFactor))
        scaleFactor = 1.0;

    auto primary = std::find_if(monitors.begin(), monitors.end(), [](const MonitorGeometry& m) { return m.primary; });
    if (primary == monitors.end())
        primary = monitors.begin();
    std::rotate(monitors.begin(), primary, primary + 1);
    std::stable_sort(monitors.begin() + 1, monitors.end(), [](const MonitorGeometry& a, const MonitorGeometry& b) {
        if (a.pixels.x() != b.pixels.x())
            return a.pixels.x() < b.pixels.x();
        if (a.pixels.y() != b.pixels.y())
            return a.pixels.y() < b.pixels.y();
        return a.name < b.name;
    });

    const QPointF origin = monitors.front().pixels.topLeft();
    const double mainHeight = monitors.front().pixels.height() / scaleFactor;
    auto toBottomLeft = [&](const QRect& pixels) {
        const QRectF topLeft((pixels.x() - origin.x()) / scaleFactor, (pixels.y() - origin.y()) / scaleFactor,
                             pixels.width() / scaleFactor, pixels.height() / scaleFactor);
        return flippedRect(topLeft, mainHeight);
    };

    std::vector<DisplayInfo> displays;
    QSet<uint32_t> used;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const MonitorGeometry& m = monitors[i];
        DisplayInfo d;
        d.id = displayIdForName(m.name);
        while (used.contains(d.id) || d.id == 0)
            ++d.id;
        used.insert(d.id);
        d.name = m.name;
        d.pixelGeometry = m.pixels;
        d.scaleFactor = scaleFactor;
        d.isMain = i == 0;
        d.frame = toBottomLeft(m.pixels);
        const QRect work = m.workArea.intersected(m.pixels);
        d.visibleFrame = work.isEmpty() ? d.frame : toBottomLeft(work);
        displays.push_back(std::move(d));
    }
    return ScreenTopology(std::move(displays));
}

const DisplayInfo* ScreenTopology::mainDisplay() const
{
    return m_main < 0 ? nullptr : &m_displays[size_t(m_main)];
}

const DisplayInfo* ScreenTopology::display(uint32_t id) const
{
    for (const DisplayInfo& d : m_displays)
        if (d.id == id)
            return &d;
    return nullptr;
}

double ScreenTopology::mainHeight() const
{
    const DisplayInfo* main = mainDisplay();
    return main ? main->frame.height() : 0.0;
}

const DisplayInfo* ScreenTopology::displayContaining(const QPointF& bottomLeftPoint) const
{
    for (const DisplayInfo& d : m_displays)
        if (containsHalfOpen(d.frame, bottomLeftPoint))
            return &d;
    return nullptr;
}

const DisplayInfo* ScreenTopology::displayContainingPixel(const QPointF& rootPixel) const
{
    for (const DisplayInfo& d : m_displays)
        if (containsHalfOpen(QRectF(d.pixelGeometry), rootPixel))
            return &d;
    return nullptr;
}

const DisplayInfo* ScreenTopology::displayForTopLeft(const QPointF& topLeftPoint) const
{
    const double h = mainHeight();
    return containingOrNearest(m_displays, topLeftPoint, [h](const DisplayInfo& d) { return flippedRect(d.frame, h); });
}

const DisplayInfo* ScreenTopology::displayForRootPixel(const QPointF& rootPixel) const
{
    return containingOrNearest(m_displays, rootPixel, [](const DisplayInfo& d) { return QRectF(d.pixelGeometry); });
}

QPointF ScreenTopology::topLeftFromRootPixels(const QPointF& rootPixel) const
{
    const DisplayInfo* d = displayForRootPixel(rootPixel);
    if (!d)
        return rootPixel;
    const QPointF origin = flippedRect(d->frame, mainHeight()).topLeft();
    return origin + (rootPixel - QPointF(d->pixelGeometry.topLeft())) / d->scaleFactor;
}

QPointF ScreenTopology::rootPixelsFromTopLeft(const QPointF& topLeftPoint) const
{
    const DisplayInfo* d = displayForTopLeft(topLeftPoint);
    if (!d)
        return topLeftPoint;
    const QPointF origin = flippedRect(d->frame, mainHeight()).topLeft();
    return QPointF(d->pixelGeometry.topLeft()) + (topLeftPoint - origin) * d->scaleFactor;
}

QRectF ScreenTopology::topLeftFromRootPixels(const QRectF& rootPixels) const
{
    const DisplayInfo* d = displayForRootPixel(rootPixels.center());
    if (!d)
        return rootPixels;
    const QPointF origin = flippedRect(d->frame, mainHeight()).topLeft();
    const double s = d->scaleFactor;
    return {origin + (rootPixels.topLeft() - QPointF(d->pixelGeometry.topLeft())) / s, rootPixels.size() / s};
}

QRectF ScreenTopology::rootPixelsFromTopLeft(const QRectF& topLeftPoints) const
{
    const DisplayInfo* d = displayForTopLeft(topLeftPoints.center());
    if (!d)
        return topLeftPoints;
    const QPointF origin = flippedRect(d->frame, mainHeight()).topLeft();
    const double s = d->scaleFactor;
    return {QPointF(d->pixelGeometry.topLeft()) + (topLeftPoints.topLeft() - origin) * s, topLeftPoints.size() * s};
}

QRectF ScreenTopology::bottomLeftFromRootPixels(const QRectF& rootPixels) const
{
    return bottomLeftFromTopLeft(topLeftFromRootPixels(rootPixels));
}

QRectF ScreenTopology::rootPixelsFromBottomLeft(const QRectF& bottomLeftPoints) const
{
    return rootPixelsFromTopLeft(topLeftFromBottomLeft(bottomLeftPoints));
}

QRectF ScreenTopology::qtGeometryOf(const DisplayInfo& d)
{
    if (!d.qtGeometry.isNull())
        return QRectF(d.qtGeometry);
    const double s = d.scaleFactor > 0 ? d.scaleFactor : 1.0;
    return {QPointF(d.pixelGeometry.topLeft()), QSizeF(d.pixelGeometry.size()) / s};
}

QPointF ScreenTopology::qtOffset(const DisplayInfo& d) const
{
    return qtGeometryOf(d).topLeft() - flippedRect(d.frame, mainHeight()).topLeft();
}

const DisplayInfo* ScreenTopology::displayForQt(const QPointF& qtPoint) const
{
    return containingOrNearest(m_displays, qtPoint, [](const DisplayInfo& d) { return qtGeometryOf(d); });
}

const DisplayInfo* ScreenTopology::displayForBottomLeft(const QRectF& r) const
{
    return displayForTopLeft(topLeftFromBottomLeft(r).center());
}

QPointF ScreenTopology::qtFromTopLeft(const QPointF& p) const
{
    const DisplayInfo* d = displayForTopLeft(p);
    return d ? p + qtOffset(*d) : p;
}

QPointF ScreenTopology::topLeftFromQt(const QPointF& q) const
{
    const DisplayInfo* d = displayForQt(q);
    return d ? q - qtOffset(*d) : q;
}

QRectF ScreenTopology::qtFromTopLeft(const QRectF& r) const
{
    const DisplayInfo* d = displayForTopLeft(r.center());
    return d ? r.translated(qtOffset(*d)) : r;
}

QRectF ScreenTopology::topLeftFromQt(const QRectF& r) const
{
    const DisplayInfo* d = displayForQt(r.center());
    return d ? r.translated(-qtOffset(*d)) : r;
}

QPointF ScreenTopology::qtFromBottomLeft(const QPointF& p) const
{
    return qtFromTopLeft(topLeftFromBottomLeft(p));
}

QPointF ScreenTopology::bottomLeftFromQt(const QPointF& q) const
{
    return bottomLeftFromTopLeft(topLeftFromQt(q));
}

QRectF ScreenTopology::qtFromBottomLeft(const QRectF& r) const
{
    return qtFromTopLeft(topLeftFromBottomLeft(r));
}

QRectF ScreenTopology::bottomLeftFromQt(const QRectF& r) const
{
    return bottomLeftFromTopLeft(topLeftFromQt(r));
}

QRectF ScreenTopology::qtFromBottomLeft(const QRectF& r, const DisplayInfo& through) const
{
    return topLeftFromBottomLeft(r).translated(qtOffset(through));
}

// One display for both steps, so a pixel on the edge two displays share stays on one of them.
QPointF ScreenTopology::qtFromBottomLeft(const QPointF& p, const DisplayInfo& through) const
{
    return topLeftFromBottomLeft(p) + qtOffset(through);
}

QPointF ScreenTopology::qtFromRootPixels(const QPointF& rootPixel) const
{
    const DisplayInfo* d = displayForRootPixel(rootPixel);
    if (!d)
        return rootPixel;
    return qtGeometryOf(*d).topLeft() + (rootPixel - QPointF(d->pixelGeometry.topLeft())) / d->scaleFactor;
}

QPointF ScreenTopology::rootPixelsFromQt(const QPointF& q) const
{
    const DisplayInfo* d = displayForQt(q);
    if (!d)
        return q;
    return QPointF(d->pixelGeometry.topLeft()) + (q - qtGeometryOf(*d).topLeft()) * d->scaleFactor;
}

QRectF ScreenTopology::imagePixelsFromBottomLeft(const QRectF& r, const QRectF& frame, double s)
{
    return {(r.x() - frame.x()) * s, (frame.y() + frame.height() - (r.y() + r.height())) * s, r.width() * s, r.height() * s};
}

QRectF ScreenTopology::bottomLeftFromImagePixels(const QRectF& px, const QRectF& frame, double s)
{
    return {frame.x() + px.x() / s, frame.y() + frame.height() - (px.y() + px.height()) / s, px.width() / s, px.height() / s};
}
