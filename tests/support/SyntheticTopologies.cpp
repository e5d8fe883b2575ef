#include "support/SyntheticTopologies.h"

using namespace Qt::StringLiterals;

namespace SyntheticTopologies {

ScreenTopology single(QSize pixels, double scale)
{
    return ScreenTopology::fromMonitors({{u"screen"_s, QRect(QPoint(0, 0), pixels), {}, true}}, scale);
}

ScreenTopology sideBySide(double scale)
{
    return ScreenTopology::fromMonitors({{u"DP-1"_s, QRect(0, 0, 1920, 1080), {}, true}, {u"HDMI-1"_s, QRect(1920, 0, 1920, 1080), {}, false}},
                                        scale);
}

ScreenTopology leftAndHigher(double scale)
{
    return ScreenTopology::fromMonitors({{u"DP-1"_s, QRect(1280, 200, 1920, 1080), {}, true}, {u"DP-2"_s, QRect(0, 0, 1280, 1024), {}, false}},
                                        scale);
}

ScreenTopology mixedScale()
{
    DisplayInfo panel;
    panel.name = u"eDP-1"_s;
    panel.id = displayIdForName(panel.name);
    panel.pixelGeometry = QRect(0, 196, 3024, 1964);
    panel.frame = QRectF(0, 0, 1512, 982);
    panel.visibleFrame = QRectF(0, 0, 1512, 957);
    panel.scaleFactor = 2.0;
    panel.isMain = true;

    DisplayInfo external;
    external.name = u"DP-1"_s;
    external.id = displayIdForName(external.name);
    external.pixelGeometry = QRect(3024, 0, 1920, 1080);
    external.frame = QRectF(1512, 0, 1920, 1080);
    external.visibleFrame = external.frame;
    external.scaleFactor = 1.0;
    return ScreenTopology({panel, external});
}

ScreenTopology withTopPanel(double scale)
{
    return ScreenTopology::fromMonitors({{u"screen"_s, QRect(0, 0, 1920, 1080), QRect(0, 30, 1920, 1050), true}}, scale);
}

} // namespace SyntheticTopologies
