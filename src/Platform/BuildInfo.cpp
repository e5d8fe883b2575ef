#include "Platform/BuildInfo.h"

#ifndef DZ_VERSION
#define DZ_VERSION "?"
#endif
#ifndef DZ_BUILD
#define DZ_BUILD "?"
#endif
#ifndef DZ_INSTALL_PREFIX
#define DZ_INSTALL_PREFIX "/usr/local"
#endif
#ifndef DZ_UPDATE_FEED_URL
#define DZ_UPDATE_FEED_URL ""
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

QString updateFeedUrl()
{
    return QStringLiteral(DZ_UPDATE_FEED_URL);
}

} // namespace BuildInfo
