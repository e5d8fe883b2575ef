#pragma once

#include <QString>

// Where the configuration file lives, and its "~" form of paths.
namespace VuroConfigurationPaths {
// The account's real home folder (the user database's entry for the real user id), also inside a
// sandbox; HOME when the entry has none.
QString userHomeDirectory();
// "<home>/.config/vuro-screenshot" and its "config.toml".
QString suggestedConfigDirectory(const QString& homeDirectory);
QString suggestedConfigFile(const QString& homeDirectory);
// "/home/ana/Desktop" → "~/Desktop"; "/home/anabel" stays as it is.
QString collapsingHomePath(const QString& path, const QString& homeDirectory);
// "~/Desktop" → "/home/ana/Desktop", "~" → the home; "~bob/x" stays as it is.
QString expandedUserPath(const QString& path, const QString& homeDirectory);
}
