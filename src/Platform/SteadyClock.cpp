#include "Platform/SteadyClock.h"

SteadyClock& SteadyClock::system()
{
    static SystemSteadyClock clock;
    return clock;
}
