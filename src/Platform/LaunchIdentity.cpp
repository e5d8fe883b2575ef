#include "Platform/LaunchIdentity.h"

#include "Platform/BuildInfo.h"
#include "Platform/ProcessAncestry.h"

#include <QCoreApplication>

#include <unistd.h>

LaunchIdentity LaunchIdentity::current()
{
    const pid_t self = ::getpid();
    return {.production = BuildInfo::isProductionInstall(QCoreApplication::applicationFilePath()),
            .spared = ProcessAncestry::isBeingTraced(self) || ProcessAncestry::isStartedByTestPrograms(self)};
}
