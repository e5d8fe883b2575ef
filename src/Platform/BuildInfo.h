#pragma once

#include <QString>

// The program's version and build, as the build system stamped them.
namespace BuildInfo {

// The release version, "0.1.0".
QString version();
// The build: the number of commits of the source it was built from, "?" when unknown.
QString build();
// The prefix the build installs under ("/usr", "/usr/local"), without a trailing "/".
QString installPrefix();
// The release feed's address (the CMake setting DZ_UPDATE_FEED_URL); empty when the build has none.
QString updateFeedUrl();

} // namespace BuildInfo
