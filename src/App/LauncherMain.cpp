// The program a start runs ("dezavovuru"). It asks the session bus, over the bus's socket with no
// D-Bus library, whether a process owns the instance's name: with an owner it becomes the
// hand-over program, which hands the request over; otherwise (no owner, no session bus, or
// DZ_PLATFORM forcing the unavailable backend, which hands nothing over) it becomes the full
// program, marked as checked. Where it cannot tell (a bus it does not reach, an answer it does not
// read) it becomes the full program unmarked, which asks the bus itself. Either way Qt is loaded
// only by the program it becomes.

#include "App/LaunchCheckedMark.h"
#include "App/LaunchExec.h"
#include "Platform/LaunchNames.h"
#include "Platform/SessionBusNameProbe.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

// The bus answers at once; one that does not within this leaves the question to the full program.
constexpr std::chrono::seconds kBusTimeout{5};

bool handsNothingOver()
{
    const char* platform = std::getenv(LaunchNames::platformVariable);
    return platform && std::strcmp(platform, LaunchNames::unavailablePlatform) == 0;
}

} // namespace

int main(int, char** argv)
{
    using SessionBusNameProbe::Answer;
    const Answer answer = handsNothingOver()
        ? Answer::free
        : SessionBusNameProbe::ask(SessionBusNameProbe::sessionAddress(), LaunchNames::instanceServiceName, kBusTimeout);
    if (answer == Answer::owned)
        return LaunchExec::become(LaunchExec::handOverProgram, argv);
    if (answer != Answer::unknown)
        LaunchCheckedMark::set();
    return LaunchExec::become(LaunchExec::fullProgram, argv);
}
