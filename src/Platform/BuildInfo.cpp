#include "Platform/BuildInfo.h"

#ifndef DZ_VERSION
#define DZ_VERSION "?"
#endif
#ifndef DZ_BUILD
#define DZ_BUILD "?"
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

} // namespace BuildInfo
