#include "Platform/Core/BuildInfo.h"

#include "Platform/Core/ProductionInstall.h"

#include <QString>

#ifndef DZ_VERSION
#define DZ_VERSION "?"
#endif
#ifndef DZ_BUILD
#define DZ_BUILD "?"
#endif
#ifndef DZ_INSTALL_PREFIX
#define DZ_INSTALL_PREFIX "/usr/local"
#endif
#ifndef DZ_BUILD_TYPE
#define DZ_BUILD_TYPE ""
#endif
#ifndef DZ_UPDATE_FEED_URL
#define DZ_UPDATE_FEED_URL ""
#endif
#ifndef DZ_HOSTED_API_URL
#define DZ_HOSTED_API_URL ""
#endif
#ifndef DZ_HOSTED_SHARE_URL
#define DZ_HOSTED_SHARE_URL ""
#endif
#ifndef DZ_WEBSITE_URL
#define DZ_WEBSITE_URL ""
#endif

namespace BuildInfo {

QString version()
{
    return QStringLiteral(DZ_VERSION);
}

QString build()
{
    return QStringLiteral(DZ_BUILD);
}

QString installPrefix()
{
    QString prefix = QStringLiteral(DZ_INSTALL_PREFIX);
    while (prefix.size() > 1 && prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    return prefix;
}

QString buildType()
{
    return QStringLiteral(DZ_BUILD_TYPE);
}

bool isProductionInstall(const QString& buildType, const QString& installPrefix, const QString& executablePath)
{
    return ProductionInstall::matches(buildType.toStdString(), installPrefix.toStdString(), executablePath.toStdString());
}

bool isProductionInstall(const QString& executablePath)
{
    return isProductionInstall(buildType(), installPrefix(), executablePath);
}

QString updateFeedUrl()
{
    return QStringLiteral(DZ_UPDATE_FEED_URL);
}

QString hostedApiUrl()
{
    return QStringLiteral(DZ_HOSTED_API_URL);
}

QString hostedShareUrl()
{
    return QStringLiteral(DZ_HOSTED_SHARE_URL);
}

QString websiteUrl()
{
    return QStringLiteral(DZ_WEBSITE_URL);
}

} // namespace BuildInfo
