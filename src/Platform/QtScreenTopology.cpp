#include "Platform/QtScreenTopology.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformscreen.h>

ScreenTopology topologyOfQtScreens(std::vector<QtScreenGeometry> screens, double qtScale)
{
    std::vector<MonitorGeometry> monitors;
    for (const QtScreenGeometry& screen : screens)
        monitors.push_back(screen.native);
    std::vector<DisplayInfo> displays = ScreenTopology::fromMonitors(std::move(monitors), qtScale).displays();
    // fromMonitors reorders; a screen is found again by its name and place.
    for (DisplayInfo& d : displays)
        for (const QtScreenGeometry& screen : screens)
            if (screen.native.name == d.name && screen.native.pixels == d.pixelGeometry)
                d.qtGeometry = screen.geometry;
    return ScreenTopology(std::move(displays));
}

ScreenTopology qtScreenTopology()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return {};
    std::vector<QtScreenGeometry> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QPlatformScreen* native = screen->handle();
        screens.push_back({{screen->name(), native ? native->geometry() : screen->geometry(),
                            native ? native->availableGeometry() : screen->availableGeometry(), screen == primary},
                           screen->geometry()});
    }
    const QPlatformScreen* native = primary->handle();
    const double platformRatio = native && native->devicePixelRatio() > 0 ? native->devicePixelRatio() : 1.0;
    return topologyOfQtScreens(std::move(screens), primary->devicePixelRatio() / platformRatio);
}

QPointF pointerInBottomLeftPoints()
{
    return qtScreenTopology().bottomLeftFromQt(QPointF(QCursor::pos()));
}
