#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The displays and the three coordinate spaces that capture geometry is written in:
//
//  - bottom-left global points: y grows upwards, the origin is the main display's bottom-left
//    corner (display frames, selections, window targets);
//  - top-left global points: y grows downwards, the origin is the main display's top-left corner
//    (the window list's bounds before conversion);
//  - image pixels: the pixels of one display's image, origin at its top-left pixel.
//
// Underneath them lie root-window pixels, the X server's own coordinates (origin at the root
// window's top-left, which need not be the main display's). A point is `scaleFactor` pixels of
// its display; on X11 every display has the same scale, Qt's device pixel ratio.
//
// Qt places windows and reports the pointer in coordinates of its own (see qtGeometry): the
// conversions between those and points go through the display that holds the point, so that
// nothing else turns Qt's geometry into points.
//
// Conversions are pure functions, so formulas and tables written in one space port unchanged.

struct DisplayInfo {
    // Stable across runs: derived from `name` (see displayIdForName). Never 0.
    uint32_t id = 0;
    // The RandR monitor (output) name, e.g. "DP-1", "eDP-1", "screen" on Xvfb. QScreen::name()
    // gives the same text, so a Qt screen and a display are matched by name.
    QString name;
    // Where the display lies in root-window pixels.
    QRect pixelGeometry;
    // The display in bottom-left global points.
    QRectF frame;
    // The part not covered by panels (the window manager's work area), bottom-left global points.
    QRectF visibleFrame;
    double scaleFactor = 1.0;
    bool isMain = false;
    // Where Qt places the display: its screen's geometry in Qt's global coordinates (device-
    // independent pixels, origin at the root window's top-left). Qt keeps a screen's top-left
    // corner where its pixels begin and divides only its size by the scale, so above scale 1 a
    // display away from the origin lies elsewhere in Qt than at its points, with gaps between
    // neighbours. Null: where Qt's xcb platform places it, at its top-left root pixel with its
    // size in points.
    QRect qtGeometry;

    int pixelWidth() const { return pixelGeometry.width(); }
    int pixelHeight() const { return pixelGeometry.height(); }

    bool operator==(const DisplayInfo&) const = default;
};

// One monitor as the display server reports it, in root-window pixels.
struct MonitorGeometry {
    QString name;
    QRect pixels;
    // The work area on this monitor; empty means the whole monitor.
    QRect workArea;
    bool primary = false;
};

// A stable non-zero display id for a monitor name (32-bit FNV-1a of its UTF-8 bytes).
uint32_t displayIdForName(const QString& name);

// Rectangle conversions between the two point spaces; `mainHeight` is the main display's height
// in points. The conversion is its own inverse: y' = mainHeight - (y + height).
QRectF flippedRect(const QRectF& rect, double mainHeight);
QPointF flippedPoint(const QPointF& point, double mainHeight);

class ScreenTopology {
public:
    ScreenTopology() = default;
    // Displays as given, in screen-list order; the main display is the one marked isMain, else
    // the first.
    explicit ScreenTopology(std::vector<DisplayInfo> displays);

    // Builds the displays of an X screen where every monitor has the same scale: the primary
    // monitor first (else the first reported), then the others by position (x, then y), then
    // name. Ids come from the names; a clash (two names with one hash) is settled by counting up
    // from the hash, in that order.
    static ScreenTopology fromMonitors(std::vector<MonitorGeometry> monitors, double scaleFactor);

    const std::vector<DisplayInfo>& displays() const { return m_displays; }
    bool isEmpty() const { return m_displays.empty(); }
    // The display whose bottom-left corner is the origin of both point spaces.
    const DisplayInfo* mainDisplay() const;
    const DisplayInfo* display(uint32_t id) const;
    // Height of the main display in points (0 without displays).
    double mainHeight() const;

    // The display whose frame contains the point (bottom-left points), else none.
    const DisplayInfo* displayContaining(const QPointF& bottomLeftPoint) const;
    // The display whose pixel geometry contains the root pixel, else none.
    const DisplayInfo* displayContainingPixel(const QPointF& rootPixel) const;

    QRectF topLeftFromBottomLeft(const QRectF& rect) const { return flippedRect(rect, mainHeight()); }
    QRectF bottomLeftFromTopLeft(const QRectF& rect) const { return flippedRect(rect, mainHeight()); }
    QPointF topLeftFromBottomLeft(const QPointF& point) const { return flippedPoint(point, mainHeight()); }
    QPointF bottomLeftFromTopLeft(const QPointF& point) const { return flippedPoint(point, mainHeight()); }

    // Root pixels and points, through one display's scale and position: the display that holds
    // the point (for a rectangle, its centre), else the one nearest to it. With one scale for all
    // displays this is the same linear map everywhere.
    QPointF topLeftFromRootPixels(const QPointF& rootPixel) const;
    QPointF rootPixelsFromTopLeft(const QPointF& topLeftPoint) const;
    QRectF topLeftFromRootPixels(const QRectF& rootPixels) const;
    QRectF rootPixelsFromTopLeft(const QRectF& topLeftPoints) const;
    QRectF bottomLeftFromRootPixels(const QRectF& rootPixels) const;
    QRectF rootPixelsFromBottomLeft(const QRectF& bottomLeftPoints) const;

    // Qt's global coordinates and points: a display's points are moved onto its Qt geometry, a
    // point one of Qt's units there (Qt's scale is the display's). Through the display that holds
    // the point (for a rectangle, its centre; in Qt's coordinates, the display whose Qt geometry
    // holds it), else the nearest one, or through the display given. Without displays, unchanged.
    QPointF qtFromTopLeft(const QPointF& topLeftPoint) const;
    QPointF topLeftFromQt(const QPointF& qtPoint) const;
    QRectF qtFromTopLeft(const QRectF& topLeftPoints) const;
    QRectF topLeftFromQt(const QRectF& qtRect) const;
    QPointF qtFromBottomLeft(const QPointF& bottomLeftPoint) const;
    QPointF bottomLeftFromQt(const QPointF& qtPoint) const;
    QRectF qtFromBottomLeft(const QRectF& bottomLeftPoints) const;
    QRectF bottomLeftFromQt(const QRectF& qtRect) const;
    QRectF qtFromBottomLeft(const QRectF& bottomLeftPoints, const DisplayInfo& through) const;
    QPointF qtFromBottomLeft(const QPointF& bottomLeftPoint, const DisplayInfo& through) const;
    // Root pixels and Qt's global coordinates, through points.
    QPointF qtFromRootPixels(const QPointF& rootPixel) const;
    QPointF rootPixelsFromQt(const QPointF& qtPoint) const;
    // The display whose Qt geometry holds the point (Qt's global coordinates), else the nearest;
    // the one a rectangle in points converts through (the one holding its centre, else the nearest).
    const DisplayInfo* displayForQt(const QPointF& qtPoint) const;
    const DisplayInfo* displayForBottomLeft(const QRectF& bottomLeftPoints) const;
    // Where Qt places the display (its qtGeometry, or the xcb platform's place for it).
    static QRectF qtGeometryOf(const DisplayInfo& display);

    // Image pixels of one display's image taken at `imageScale` pixels per point (usually the
    // display's scaleFactor): a bottom-left global rectangle and back. No rounding.
    static QRectF imagePixelsFromBottomLeft(const QRectF& bottomLeftPoints, const QRectF& displayFrame, double imageScale);
    static QRectF bottomLeftFromImagePixels(const QRectF& imagePixels, const QRectF& displayFrame, double imageScale);

private:
    const DisplayInfo* displayForTopLeft(const QPointF& topLeftPoint) const;
    // Qt's place of the display's top-left corner less its top-left points.
    QPointF qtOffset(const DisplayInfo& display) const;
    const DisplayInfo* displayForRootPixel(const QPointF& rootPixel) const;

    std::vector<DisplayInfo> m_displays;
    int m_main = -1;
};
