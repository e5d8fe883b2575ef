#include "App/ProgramEnd.h"

#include "App/Wiring/RecordingWiring.h"

#include <QCoreApplication>

namespace {

std::function<void()>& installedShutdown()
{
    static std::function<void()> shutdown;
    return shutdown;
}

}  // namespace

void ProgramEnd::setShutdown(std::function<void()> shutdown)
{
    installedShutdown() = std::move(shutdown);
}

void ProgramEnd::request()
{
    endAfterRecordingStops([] {
        if (const std::function<void()>& shutdown = installedShutdown())
            shutdown();
        QCoreApplication::exit(0);
    });
}
