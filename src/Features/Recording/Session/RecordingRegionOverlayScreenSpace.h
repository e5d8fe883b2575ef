#pragma once

#include "Platform/ScreenTopology.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QScreen;

// The displays as Qt lists them, in bottom-left global points, and the conversions at the edge
// of the recording's own windows between Qt's global coordinates (device-independent pixels,
// origin at the root window's top-left) and bottom-left global points, through the display that
// holds the point (ScreenTopology).
class RecordingOverlayScreenSpace {
public:
    // Displays whose points are their Qt geometries (one scale, each where Qt places it), in
    // screen-list order; `mainIndex` names the primary one.
    RecordingOverlayScreenSpace(const QList<QRect>& qtGeometries, int mainIndex);
    // The application's screens now; none without a primary screen.
    static RecordingOverlayScreenSpace current();

    const ScreenTopology& topology() const { return m_topology; }
    // The union of the displays' frames, bottom-left global points (null without displays).
    QRectF desktopFrame() const;

    QRectF bottomLeftFromQt(const QRectF& qtRect) const;
    QPointF bottomLeftFromQt(const QPointF& qtPoint) const;
    QRectF qtFromBottomLeft(const QRectF& frame) const;
    QPointF qtFromBottomLeft(const QPointF& point) const;

    // A Qt screen's frame in bottom-left global points.
    QRectF frameOf(const QScreen& screen) const;
    // The application's screen whose frame is `frame` (bottom-left global points); null for none.
    QScreen* screenWithFrame(const QRectF& frame) const;

private:
    ScreenTopology m_topology;
};
