#pragma once

#include <QString>

// Where the configuration file lives, and its "~" form of paths.
namespace VuroConfigurationPaths {
// The user's home folder: HOME, also inside a sandbox (Flatpak keeps the real one there); the
// user database's entry for the real user id when HOME is unset or empty.
QString userHomeDirectory();
// "<home>/.config/vuro-screenshot" and its "config.toml".
QString suggestedConfigDirectory(const QString& homeDirectory);
QString suggestedConfigFile(const QString& homeDirectory);
// "/home/ana/Desktop" → "~/Desktop"; "/home/anabel" stays as it is.
QString collapsingHomePath(const QString& path, const QString& homeDirectory);
// "~/Desktop" → "/home/ana/Desktop", "~" → the home; "~bob/x" stays as it is.
QString expandedUserPath(const QString& path, const QString& homeDirectory);
}
