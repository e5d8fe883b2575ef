#include "Features/Recording/Session/RecordingRegionOverlayScreenSpace.h"

#include "Platform/QtScreenTopology.h"

#include <QGuiApplication>
#include <QScreen>

RecordingOverlayScreenSpace::RecordingOverlayScreenSpace(const QList<QRect>& qtGeometries, int mainIndex)
{
    if (mainIndex < 0 || mainIndex >= qtGeometries.size())
        return;
    const QRectF main(qtGeometries[mainIndex]);
    const QPointF mainOrigin = main.topLeft();
    std::vector<DisplayInfo> displays;
    for (qsizetype i = 0; i < qtGeometries.size(); ++i) {
        DisplayInfo d;
        d.id = static_cast<uint32_t>(i + 1);
        d.pixelGeometry = qtGeometries[i];
        d.frame = flippedRect(QRectF(qtGeometries[i]).translated(-mainOrigin), main.height());
        d.visibleFrame = d.frame;
        d.isMain = i == mainIndex;
        d.qtGeometry = qtGeometries[i];
        displays.push_back(d);
    }
    m_topology = ScreenTopology(std::move(displays));
}

RecordingOverlayScreenSpace RecordingOverlayScreenSpace::current()
{
    RecordingOverlayScreenSpace space({}, -1);
    space.m_topology = qtScreenTopology();
    return space;
}

QRectF RecordingOverlayScreenSpace::desktopFrame() const
{
    QRectF desktop;
    for (const DisplayInfo& d : m_topology.displays())
        desktop = desktop.isNull() ? d.frame : desktop.united(d.frame);
    return desktop;
}

QRectF RecordingOverlayScreenSpace::bottomLeftFromQt(const QRectF& r) const
{
    return m_topology.bottomLeftFromQt(r);
}

QPointF RecordingOverlayScreenSpace::bottomLeftFromQt(const QPointF& p) const
{
    return m_topology.bottomLeftFromQt(p);
}

QRectF RecordingOverlayScreenSpace::qtFromBottomLeft(const QRectF& frame) const
{
    return m_topology.qtFromBottomLeft(frame);
}

QPointF RecordingOverlayScreenSpace::qtFromBottomLeft(const QPointF& point) const
{
    return m_topology.qtFromBottomLeft(point);
}

QRectF RecordingOverlayScreenSpace::frameOf(const QScreen& screen) const
{
    return bottomLeftFromQt(QRectF(screen.geometry()));
}

QScreen* RecordingOverlayScreenSpace::screenWithFrame(const QRectF& frame) const
{
    for (QScreen* screen : QGuiApplication::screens())
        if (frameOf(*screen) == frame)
            return screen;
    return nullptr;
}
