#include "Features/Recording/Overlays/RecordingAnnotationWindowSpace.h"

#include <QGuiApplication>
#include <QScreen>

QRectF RecordingAnnotationWindowSpace::primaryScreenGeometry()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? QRectF(primary->geometry()) : QRectF();
}
