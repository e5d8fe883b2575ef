#include "Services/Configuration/VuroConfigurationPaths.h"

QString VuroConfigurationPaths::userHomeDirectory() { return {}; }
QString VuroConfigurationPaths::suggestedConfigDirectory(const QString& home) { return home + QStringLiteral("/.config/vuro-screenshot"); }
QString VuroConfigurationPaths::suggestedConfigFile(const QString& home) { return suggestedConfigDirectory(home) + QStringLiteral("/config.toml"); }
QString VuroConfigurationPaths::collapsingHomePath(const QString& path, const QString&) { return path; }
QString VuroConfigurationPaths::expandedUserPath(const QString& path, const QString&) { return path; }
