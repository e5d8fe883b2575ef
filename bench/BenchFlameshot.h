#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// Flameshot's settings in a scratch config folder as a user has them after its first run: no
// launch message on start, no update check over the network. Without them its daemon starts
// showing its first-run message, and is measured doing so.
inline bool seedFlameshotSettings(const QString& configHome)
{
    QDir().mkpath(configHome + QStringLiteral("/flameshot"));
    QFile ini(configHome + QStringLiteral("/flameshot/flameshot.ini"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    ini.write("[General]\nshowStartupLaunchMessage=false\ncheckForUpdates=false\nstartupLaunch=false\n");
    return true;
}
