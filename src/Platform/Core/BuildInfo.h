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
// The build type the build was configured with ("Release", "Debug"; empty when none was given).
QString buildType();
// Whether a program at `executablePath` is an installed production build: a release build type
// ("Release", "RelWithDebInfo", "MinSizeRel", without regard to case) whose executable sits in
// `installPrefix`/bin. Plain path comparison of the cleaned paths; links are not followed.
bool isProductionInstall(const QString& buildType, const QString& installPrefix, const QString& executablePath);
// The same for this build.
bool isProductionInstall(const QString& executablePath);
// The release feed's address (the CMake setting DZ_UPDATE_FEED_URL); empty when the build has none.
QString updateFeedUrl();
// The hosted storage service's API and share-link origins (the CMake settings DZ_HOSTED_API_URL
// and DZ_HOSTED_SHARE_URL) as set; empty when the build has none. Not checked here.
QString hostedApiUrl();
QString hostedShareUrl();
// The maker's web site (the CMake setting DZ_WEBSITE_URL) as set; empty when the build has none.
QString websiteUrl();

} // namespace BuildInfo
