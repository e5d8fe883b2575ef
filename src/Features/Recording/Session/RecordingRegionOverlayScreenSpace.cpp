#include "Features/Recording/Session/RecordingRegionOverlayScreenSpace.h"

#include <QGuiApplication>
#include <QScreen>

RecordingOverlayScreenSpace::RecordingOverlayScreenSpace(const QList<QRect>& qtGeometries, int mainIndex)
{
    if (mainIndex < 0 || mainIndex >= qtGeometries.size())
        return;
    const QRectF main(qtGeometries[mainIndex]);
    m_mainOrigin = main.topLeft();
    std::vector<DisplayInfo> displays;
    for (qsizetype i = 0; i < qtGeometries.size(); ++i) {
        DisplayInfo d;
        d.id = static_cast<uint32_t>(i + 1);
        d.pixelGeometry = qtGeometries[i];
        d.frame = flippedRect(QRectF(qtGeometries[i]).translated(-m_mainOrigin), main.height());
        d.visibleFrame = d.frame;
        d.isMain = i == mainIndex;
        displays.push_back(d);
    }
    m_topology = ScreenTopology(std::move(displays));
}

RecordingOverlayScreenSpace RecordingOverlayScreenSpace::current()
{
    QList<QRect> geometries;
    int mainIndex = -1;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen == primary)
            mainIndex = static_cast<int>(geometries.size());
        geometries << screen->geometry();
    }
    return RecordingOverlayScreenSpace(geometries, mainIndex);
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
    return m_topology.bottomLeftFromTopLeft(r.translated(-m_mainOrigin));
}

QPointF RecordingOverlayScreenSpace::bottomLeftFromQt(const QPointF& p) const
{
    return m_topology.bottomLeftFromTopLeft(p - m_mainOrigin);
}

QRectF RecordingOverlayScreenSpace::qtFromBottomLeft(const QRectF& frame) const
{
    return m_topology.topLeftFromBottomLeft(frame).translated(m_mainOrigin);
}

QPointF RecordingOverlayScreenSpace::qtFromBottomLeft(const QPointF& point) const
{
    return m_topology.topLeftFromBottomLeft(point) + m_mainOrigin;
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
