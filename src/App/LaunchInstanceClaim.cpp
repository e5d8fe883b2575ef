#include "App/LaunchInstanceClaim.h"

#include "App/LaunchHandOver.h"
#include "Platform/PlatformServices.h"

#include <QCoreApplication>

#include <vector>

namespace {

LaunchInstanceClaim handedOverWith(bool delivered)
{
    LaunchInstanceClaim claim;
    claim.exitStatus = delivered ? 0 : 1;
    return claim;
}

} // namespace

LaunchInstanceClaim LaunchInstanceClaim::beforeStart(int argc, char** argv, bool handOverChecked)
{
    // The core application gets copies: the GUI application reads the untouched arguments.
    std::vector<char*> probeArgv(argv, argv + argc);
    probeArgv.push_back(nullptr);
    int probeArgc = argc;
    const QCoreApplication probe(probeArgc, probeArgv.data());
    const auto request = [argc, argv] { return LaunchHandOver::requestOf(argc, argv); };
    if (!handOverChecked) {
        const std::optional<bool> handedOver =
            InstanceHandOver::handOverBeforeStart(PlatformBackends::forced(), LaunchIdentity::current(), request);
        if (handedOver)
            return handedOverWith(*handedOver);
    }
    LaunchInstanceClaim claimed;
    claimed.instance = PlatformServices::loadInstance(PlatformServices::selectedBackend());
    claimed.instance->setIdentity(LaunchIdentity::current());
    claimed.claim = claimed.instance->claim();
    // Another start took the name since the bus was asked.
    if (claimed.claim == ApplicationInstance::Claim::secondary)
        return handedOverWith(claimed.instance->forward(request()));
    return claimed;
}
