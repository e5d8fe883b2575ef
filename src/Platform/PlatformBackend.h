#pragma once

#include "Platform/Core/LaunchNames.h"

#include <QStringView>

#include <optional>

// The display systems we have backends for.
enum class PlatformBackend { xcb, wayland, unavailable };

// Which backend a process runs on. Qt Core only: the launcher reads it before any GUI exists.
namespace PlatformBackends {

// The environment variable that forces a backend by name ("xcb", "wayland", "unavailable").
inline constexpr const char* variable = LaunchNames::platformVariable;

std::optional<PlatformBackend> fromName(QStringView name);
QStringView toName(PlatformBackend backend);

// The backend DZ_PLATFORM names; nothing when it is unset or names none we have. Says nothing
// about an unknown name (selected() does).
std::optional<PlatformBackend> forced();

// The backend named by DZ_PLATFORM, else the one of the platform Qt starts on: wayland when that
// is Qt's wayland platform (QT_QPA_PLATFORM's first choice, else a Wayland session's default),
// else xcb when $DISPLAY names an X display, else unavailable. An unknown name is ignored with a
// warning.
PlatformBackend selected();

} // namespace PlatformBackends
