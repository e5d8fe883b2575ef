#include "support/Session.h"

#include <QString>
#include <QtGlobal>

bool sessionRequired()
{
    return qEnvironmentVariable("DZ_REQUIRE_SESSION") == QLatin1String("1");
}
