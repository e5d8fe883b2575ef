// The program a start runs ("dezavovuru"). It asks the session bus, over the bus's socket with no
// D-Bus library, whether a process owns the instance's name. With an owner, a start with no
// arguments or a desktop action alone ("--action=NAME") is handed over on that same connection
// and this program ends: the running instance does the work, and nothing of Qt is loaded. Any
// other start with an owner (links, files, toolkit options) becomes the hand-over program, which
// hands the request over through Qt. Without an owner (no owner, no session bus, or DZ_PLATFORM
// forcing the unavailable backend, which hands nothing over) it becomes the full program, marked
// as checked. Where it cannot tell (a bus it does not reach, an answer it does not read) it
// becomes the full program unmarked, which asks the bus itself. Without a bus address in the
// environment or the runtime folder, it asks the bus dbus-launch saved for the display.

#include "App/LaunchCheckedMark.h"
#include "App/LaunchExec.h"
#include "App/LaunchOptions.h"
#include "Platform/Core/LaunchNames.h"
#include "Platform/Core/ProductionInstall.h"
#include "Platform/Desktop/SessionBusNameProbe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#ifndef DZ_BUILD_TYPE
#define DZ_BUILD_TYPE ""
#endif
#ifndef DZ_VERSION
#define DZ_VERSION "?"
#endif
#ifndef DZ_INSTALL_PREFIX
#define DZ_INSTALL_PREFIX "/usr/local"
#endif

namespace {

// The bus answers at once; one that does not within this leaves the question to the full program.
constexpr std::chrono::seconds kBusTimeout{5};
// The instance answers a request from its event loop, as it does the hand-over program's.
constexpr std::chrono::seconds kCallTimeout{10};

bool handsNothingOver()
{
    const char* platform = std::getenv(LaunchNames::platformVariable);
    return platform && std::strcmp(platform, LaunchNames::unavailablePlatform) == 0;
}

// A name the bus carries as it is: printable ASCII (D-Bus strings must be UTF-8; the hand-over
// program reads other bytes in the locale's encoding).
bool plainName(std::string_view name)
{
    return std::ranges::all_of(name, [](char c) { return c > ' ' && c < 0x7f; });
}

// The call for a start with no arguments (Activate) or with a desktop action alone (ActivateAction),
// the two requests handed over without Qt; nothing for any other.
std::optional<SessionBusNameProbe::ApplicationCall> plainCall(int argc, char** argv)
{
    SessionBusNameProbe::ApplicationCall call{LaunchNames::instanceObjectPath, LaunchNames::applicationInterface, {}, {}};
    constexpr std::string_view actionOption = "--action", actionPrefix = "--action=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(actionPrefix))
        call.action = std::string_view(argv[1]).substr(actionPrefix.size());
    else if (argc == 3 && argv[1] == actionOption)
        call.action = argv[2];
    else if (argc > 1)
        return std::nullopt;
    if (call.action && !plainName(*call.action))
        return std::nullopt;
    // An installed production start first asks an instance to make way, as the hand-over program does.
    if (ProductionInstall::matches(DZ_BUILD_TYPE, DZ_INSTALL_PREFIX, LaunchExec::executablePath()))
        call.firstAsked = LaunchNames::yieldActionName;
    return call;
}

} // namespace

int main(int argc, char** argv)
{
    using SessionBusNameProbe::Answer;
    using SessionBusNameProbe::HandOver;
    // Help, the version, a mistyped option and an unknown action are answered here, the program
    // neither started nor asked.
    switch (const LaunchOptions::Reading reading = LaunchOptions::read(argc, argv); reading.request) {
    case LaunchOptions::Request::help: {
        const std::string usage = LaunchOptions::usage();
        std::fwrite(usage.data(), 1, usage.size(), stdout);
        return 0;
    }
    case LaunchOptions::Request::version:
        std::puts("Dezavovuru V " DZ_VERSION);
        return 0;
    case LaunchOptions::Request::unknownOption:
        std::fprintf(stderr, "dezavovuru: unknown option %.*s (see dezavovuru --help)\n", int(reading.option.size()),
                     reading.option.data());
        return 2;
    case LaunchOptions::Request::missingActionName:
        std::fputs("dezavovuru: --action needs an action name, as in --action=capture (see dezavovuru --help)\n", stderr);
        return 2;
    case LaunchOptions::Request::unknownAction: {
        // Neither handed over nor started: a script sees the mistake in the status.
        const std::string names = LaunchOptions::actionNameLines("  ");
        std::fprintf(stderr, "dezavovuru: unknown action %.*s; the actions are:\n%s", int(reading.option.size()),
                     reading.option.data(), names.c_str());
        return 2;
    }
    case LaunchOptions::Request::probe:
        // The screen-capture probe answers for the display it is started on, whether or not a
        // copy runs: never handed over, and the bus not asked.
        return LaunchExec::become(LaunchExec::fullProgram, argv);
    case LaunchOptions::Request::start:
        break;
    }
    if (handsNothingOver()) {
        LaunchCheckedMark::set();
        return LaunchExec::become(LaunchExec::fullProgram, argv);
    }
    std::string address = SessionBusNameProbe::sessionAddress();
    // No bus named: the one dbus-launch started for this display, from the file it keeps, which a
    // D-Bus library would ask the display for. Named for the programs this one becomes, so that
    // neither this start nor they connect to the display to meet the instance.
    const bool autolaunched = address.empty() && !(address = SessionBusNameProbe::autolaunchedAddress()).empty();
    if (autolaunched)
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    Answer answer;
    if (const std::optional<SessionBusNameProbe::ApplicationCall> call = plainCall(argc, argv)) {
        const SessionBusNameProbe::HandOverResult result =
            SessionBusNameProbe::askAndHandOver(address, LaunchNames::instanceServiceName, *call, kBusTimeout, kCallTimeout);
        switch (result.handOver) {
        case HandOver::delivered:
            return 0;
        case HandOver::failed:
            std::fputs("dezavovuru: the running instance did not take the request\n", stderr);
            return 1;
        case HandOver::madeWay:
            // The instance gave the name up for this production start, which takes its place.
            LaunchCheckedMark::set();
            return LaunchExec::become(LaunchExec::fullProgram, argv);
        case HandOver::notOwned:
            break;
        }
        answer = result.answer;
    } else {
        answer = SessionBusNameProbe::ask(address, LaunchNames::instanceServiceName, kBusTimeout);
        if (answer == Answer::owned)
            return LaunchExec::become(LaunchExec::handOverProgram, argv);
    }
    if (autolaunched && answer == Answer::noBus) {
        // That bus has ended: the full program's D-Bus library finds the display's bus or starts one.
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        answer = Answer::unknown;
    }
    if (answer != Answer::unknown)
        LaunchCheckedMark::set();
    return LaunchExec::become(LaunchExec::fullProgram, argv);
}
