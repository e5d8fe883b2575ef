#pragma once

#include <string_view>

// Whether a program is an installed production build. Plain C++: the launcher, which links no Qt,
// applies the same rule as the programs it becomes.
namespace ProductionInstall {

// A release build type ("Release", "RelWithDebInfo", "MinSizeRel", without regard to case) whose
// executable sits in `installPrefix`/bin. Plain comparison of the cleaned paths ("//", "." and
// ".." taken out as QDir::cleanPath does); links are not followed.
bool matches(std::string_view buildType, std::string_view installPrefix, std::string_view executablePath);

} // namespace ProductionInstall
