#include "App/LaunchInstanceClaim.h"

#include "App/LaunchHandOver.h"
#include "Platform/PlatformServices.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The copy of this home that could not be reached, on standard error.
std::string anotherCopyMessage(std::optional<qint64> pid)
{
    const std::string process = pid ? " (process " + std::to_string(*pid) + ")" : std::string();
    return "dezavovuru: another copy of Dezavovuru V" + process
           + " is running for this home on another session bus, where this start cannot reach it; quit that copy or start"
             " this one in its desktop session\n";
}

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
    // A copy with this home runs, met on another session bus (or none): the request goes to it
    // where its bus can be reached; otherwise this start ends and says why, as two copies over one
    // home would share its database and settings.
    if (claimed.claim == ApplicationInstance::Claim::elsewhere) {
        if (claimed.instance->forward(request()))
            return handedOverWith(true);
        std::fputs(anotherCopyMessage(claimed.instance->elsewhereProcess()).c_str(), stderr);
        return handedOverWith(false);
    }
    return claimed;
}
