#include "Platform/Core/LaunchIdentity.h"

#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/ProcessAncestry.h"

#include <QCoreApplication>

#include <unistd.h>

LaunchIdentity LaunchIdentity::current()
{
    const pid_t self = ::getpid();
    return {.production = BuildInfo::isProductionInstall(QCoreApplication::applicationFilePath()),
            .spared = ProcessAncestry::isBeingTraced(self) || ProcessAncestry::isStartedByTestPrograms(self)};
}
