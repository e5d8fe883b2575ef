#include "Platform/PointerPosition.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

bool qtPointerPositionIsLive()
{
    return !QGuiApplication::platformName().startsWith(u"wayland"_s);
}
