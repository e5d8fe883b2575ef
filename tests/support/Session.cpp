#include "support/Session.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

bool sessionRequired()
{
    return qEnvironmentVariable("DZ_REQUIRE_SESSION") == QLatin1String("1");
}

bool waylandSessionPresent()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}
