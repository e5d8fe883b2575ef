#include "Platform/DragSourceWindow.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

bool dragSourceWindowMayHideDuringDrag()
{
    return !QGuiApplication::platformName().startsWith(u"wayland"_s);
}
