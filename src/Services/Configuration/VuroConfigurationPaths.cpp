#include "Services/Configuration/VuroConfigurationPaths.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The home folder of the user database's entry for the real user id, for a start without HOME;
// none without an entry or with an empty home.
std::optional<QString> accountHomeDirectory()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (!found || !found->pw_dir || found->pw_dir[0] == '\0')
        return std::nullopt;
    return QFile::decodeName(found->pw_dir);
}

// The home's path without trailing separators ("/" stays "/").
QString homeText(const QString& homeDirectory)
{
    QString home = homeDirectory;
    while (home.size() > 1 && home.endsWith(u'/'))
        home.chop(1);
    return home;
}

} // namespace

QString VuroConfigurationPaths::userHomeDirectory()
{
    // HOME is the user's home wherever the program runs: Flatpak leaves it the real one, and a
    // wrapper that points it elsewhere means the program to live there.
    if (const QString home = qEnvironmentVariable("HOME"); !home.isEmpty())
        return homeText(home);
    if (auto home = accountHomeDirectory())
        return homeText(*home);
    return homeText(QDir::homePath());
}

QString VuroConfigurationPaths::suggestedConfigDirectory(const QString& homeDirectory)
{
    const QString home = homeText(homeDirectory);
    return (home == u"/"_s ? QString() : home) + u"/.config/vuro-screenshot"_s;
}

QString VuroConfigurationPaths::suggestedConfigFile(const QString& homeDirectory)
{
    return suggestedConfigDirectory(homeDirectory) + u"/config.toml"_s;
}

QString VuroConfigurationPaths::collapsingHomePath(const QString& path, const QString& homeDirectory)
{
    const QString home = homeText(homeDirectory);
    if (home.isEmpty())
        return path;
    if (path == home)
        return u"~"_s;
    if (home != u"/"_s && path.size() > home.size() && path.startsWith(home) && path[home.size()] == u'/')
        return u"~/"_s + path.sliced(home.size() + 1);
    return path;
}

QString VuroConfigurationPaths::expandedUserPath(const QString& path, const QString& homeDirectory)
{
    const QString home = homeText(homeDirectory);
    if (home.isEmpty())
        return path;
    if (path == u"~"_s)
        return home;
    if (path.startsWith(u"~/"_s))
        return (home == u"/"_s ? QString() : home) + u'/' + path.sliced(2);
    return path;
}
