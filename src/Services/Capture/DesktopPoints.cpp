#include "Services/Capture/DesktopPoints.h"

#include "Platform/ScreenTopology.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace DesktopPoints {

QRectF primaryScreenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? QRectF(screen->geometry()) : QRectF();
}

QPointF bottomLeftFromQt(QPointF qtGlobal, const QRectF& primary)
{
    return flippedPoint(qtGlobal - primary.topLeft(), primary.height());
}

QPointF qtFromBottomLeft(QPointF bottomLeft, const QRectF& primary)
{
    return flippedPoint(bottomLeft, primary.height()) + primary.topLeft();
}

QRectF qtFromBottomLeft(const QRectF& bottomLeft, const QRectF& primary)
{
    return flippedRect(bottomLeft, primary.height()).translated(primary.topLeft());
}

QPointF pointerLocation()
{
    return bottomLeftFromQt(QCursor::pos(), primaryScreenGeometry());
}

}  // namespace DesktopPoints
