#pragma once

// What a copy of the program is to the launch policy between copies.
struct LaunchIdentity {
    bool production = false;  // an installed production build (BuildInfo::isProductionInstall)
    bool spared = false;      // run under a debugger or started by the test programs

    // This process: its executable, its tracer and its ancestors. Needs the core application.
    static LaunchIdentity current();
};
