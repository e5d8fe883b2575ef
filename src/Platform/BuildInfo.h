#pragma once

#include <QString>

// The program's version and build, as the build system stamped them.
namespace BuildInfo {

// The release version, "0.1.0".
QString version();
// The build: the number of commits of the source it was built from, "?" when unknown.
QString build();

} // namespace BuildInfo
