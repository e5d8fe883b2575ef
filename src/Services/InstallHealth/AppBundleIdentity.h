#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Static tests on application ids, install names and install locations. An install location is
// the folder the program was installed under: the build's installation prefix, or "~/.local" for
// a copy installed for one user (our counterparts of /Applications and ~/Applications).
namespace AppBundleIdentity {

inline constexpr QLatin1StringView productionBundleIdentifier{"com.vuro.dadevoviza"};
inline constexpr QLatin1StringView debugBundleIdentifier{"com.vuro.dadevoviza.debug"};
inline constexpr std::array<QLatin1StringView, 4> applicationBundleNames{
    QLatin1StringView("Dezavovuru V.app"), QLatin1StringView("Dezavovuru V Debug.app"),
    QLatin1StringView("Vuro Dezavovuru.app"), QLatin1StringView("Vuro Dezavovuru Debug.app")};
inline constexpr std::array<QLatin1StringView, 2> executableNames{QLatin1StringView("Dezavovuru V"),
                                                                   QLatin1StringView("Vuro Dezavovuru")};

// `path` cleaned of "." and ".." and of repeated or trailing "/"; relative paths stay relative.
QString standardizedPath(const QString& path);

// False for no identifier; otherwise the production id, or also the debug id when `debugBuild`.
bool matches(const std::optional<QString>& identifier, bool debugBuild);

// Plain case-sensitive prefix tests on the standardized path: "<installPrefix>/…" or
// "<home>/.local/…" (the folders themselves are not inside). A trailing "/" on either is ignored.
bool isInsideApplicationsDirectory(const QString& bundlePath, const QString& homeDirectoryPath,
                                   const QString& installPrefix);
bool isProductionInstall(const std::optional<QString>& bundleIdentifier, const QString& bundlePath,
                         const QString& homeDirectoryPath, const QString& installPrefix);

// Whether another running program is a copy of this one, by its id, install folder and
// executable (each absent when unknown).
bool isDidoRazozavoruSibling(const std::optional<QString>& bundleIdentifier, const std::optional<QString>& bundlePath,
                             const std::optional<QString>& executablePath);
bool isNonProductionSibling(const std::optional<QString>& bundleIdentifier, const std::optional<QString>& bundlePath,
                            const std::optional<QString>& executablePath, const QString& homeDirectoryPath,
                            const QString& installPrefix);

} // namespace AppBundleIdentity
