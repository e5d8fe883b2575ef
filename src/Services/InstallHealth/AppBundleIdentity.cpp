#include "Services/InstallHealth/AppBundleIdentity.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace AppBundleIdentity {

namespace {

QString withoutTrailingSlash(QString path)
{
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString lastComponent(const QString& path)
{
    const QString clean = standardizedPath(path);
    return clean.mid(clean.lastIndexOf(u'/') + 1);
}

template <std::size_t N>
bool isOneOf(const QString& name, const std::array<QLatin1StringView, N>& names)
{
    for (QLatin1StringView candidate : names)
        if (name == candidate)
            return true;
    return false;
}

} // namespace

QString standardizedPath(const QString& path)
{
    return path.isEmpty() ? path : QDir::cleanPath(path);
}

bool matches(const std::optional<QString>& identifier, bool debugBuild)
{
    if (!identifier)
        return false;
    return *identifier == productionBundleIdentifier || (debugBuild && *identifier == debugBundleIdentifier);
}

bool isInsideApplicationsDirectory(const QString& bundlePath, const QString& homeDirectoryPath,
                                   const QString& installPrefix)
{
    const QString path = standardizedPath(bundlePath);
    const QString prefix = withoutTrailingSlash(installPrefix);
    const QString home = withoutTrailingSlash(homeDirectoryPath);
    if (!prefix.isEmpty() && path.startsWith(prefix == u"/"_s ? prefix : prefix + u'/'))
        return prefix != u"/"_s || path.size() > 1;
    return !home.isEmpty() && path.startsWith(home + u"/.local/"_s);
}

bool isProductionInstall(const std::optional<QString>& bundleIdentifier, const QString& bundlePath,
                         const QString& homeDirectoryPath, const QString& installPrefix)
{
    return bundleIdentifier && *bundleIdentifier == productionBundleIdentifier
           && isInsideApplicationsDirectory(bundlePath, homeDirectoryPath, installPrefix);
}

bool isDidoRazozavoruSibling(const std::optional<QString>& bundleIdentifier, const std::optional<QString>& bundlePath,
                             const std::optional<QString>& executablePath)
{
    if (bundleIdentifier && (*bundleIdentifier == productionBundleIdentifier || *bundleIdentifier == debugBundleIdentifier))
        return true;
    if (bundleIdentifier && !bundleIdentifier->isEmpty() && !isOneOf(*bundleIdentifier, executableNames))
        return false;
    if (!bundlePath || !isOneOf(lastComponent(*bundlePath), applicationBundleNames))
        return false;
    return !executablePath || isOneOf(lastComponent(*executablePath), executableNames);
}

bool isNonProductionSibling(const std::optional<QString>& bundleIdentifier, const std::optional<QString>& bundlePath,
                            const std::optional<QString>& executablePath, const QString& homeDirectoryPath,
                            const QString& installPrefix)
{
    if (!isDidoRazozavoruSibling(bundleIdentifier, bundlePath, executablePath))
        return false;
    if (!bundlePath)
        return !(bundleIdentifier && *bundleIdentifier == productionBundleIdentifier);
    return !isProductionInstall(bundleIdentifier, *bundlePath, homeDirectoryPath, installPrefix);
}

} // namespace AppBundleIdentity
