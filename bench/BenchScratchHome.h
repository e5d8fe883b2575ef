#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <utility>

// Points HOME and the XDG data, state, config and cache folders at `home` (creating them), so
// every folder of the program lies in a scratch home. Call before anything reads the paths.
inline void pointHomeAtScratch(const QString& home)
{
    for (const auto& [name, folder] : {std::pair{"HOME", QStringLiteral("")}, std::pair{"XDG_DATA_HOME", QStringLiteral("/.local/share")},
                                       std::pair{"XDG_STATE_HOME", QStringLiteral("/.local/state")},
                                       std::pair{"XDG_CONFIG_HOME", QStringLiteral("/.config")},
                                       std::pair{"XDG_CACHE_HOME", QStringLiteral("/.cache")}}) {
        QDir().mkpath(home + folder);
        qputenv(name, QFile::encodeName(home + folder));
    }
}
