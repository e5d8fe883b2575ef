#pragma once

#include "Platform/Desktop/ApplicationInstance.h"

#include <memory>
#include <optional>

// The full program's meeting with other starts, before any display is opened: a start that finds
// an instance hands its request over and ends; the first claims the instance, so that its GUI
// starts only once it owns the name (or no bus can tell). Of two first starts at once, the one
// that loses the claim hands over too. A start that finds a copy of its home running on another
// session bus (or on none) hands over to that copy's bus where it can reach it, else says so on
// standard error and ends with status 1.
struct LaunchInstanceClaim {
    // The claimed instance (primary, or unavailable: the program runs alone); null when handed over.
    std::shared_ptr<ApplicationInstance> instance;
    ApplicationInstance::Claim claim = ApplicationInstance::Claim::unavailable;
    // Handed over: the status to end with (1 when the call failed).
    std::optional<int> exitStatus;

    // Under a core application of its own, closed again before it returns, so none may exist.
    // `handOverChecked`: the launcher has just asked the bus (LaunchCheckedMark), so the launch
    // policy is not asked again and the claim alone settles a race.
    static LaunchInstanceClaim beforeStart(int argc, char** argv, bool handOverChecked);
};
