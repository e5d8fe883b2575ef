#include "Platform/Core/SteadyClock.h"

SteadyClock& SteadyClock::system()
{
    static SystemSteadyClock clock;
    return clock;
}
