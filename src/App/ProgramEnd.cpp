#include "App/ProgramEnd.h"

#include "App/Wiring/RecordingWiring.h"

#include <QCoreApplication>

namespace {

std::function<void()>& installedShutdown()
{
    static std::function<void()> shutdown;
    return shutdown;
}

std::function<void()>& installedOnRequest()
{
    static std::function<void()> onRequest;
    return onRequest;
}

}  // namespace

void ProgramEnd::setShutdown(std::function<void()> shutdown)
{
    installedShutdown() = std::move(shutdown);
}

void ProgramEnd::setOnRequest(std::function<void()> onRequest)
{
    installedOnRequest() = std::move(onRequest);
}

void ProgramEnd::request()
{
    if (const std::function<void()>& onRequest = installedOnRequest())
        onRequest();
    endAfterRecordingStops([] {
        if (const std::function<void()>& shutdown = installedShutdown())
            shutdown();
        QCoreApplication::exit(0);
    });
}
