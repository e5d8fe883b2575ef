#pragma once

#include <QString>

// Whether a display server answers, asked before any GUI exists (Qt's platform plugins end the
// process when theirs does not). Each question opens a connection of its own and closes it.
namespace DisplayServerPresence {

// An X server at `displayName` ($DISPLAY when empty).
bool xServerAnswers(const QString& displayName);
// A Wayland compositor where Qt's wayland plugin connects: an inherited WAYLAND_SOCKET counts
// without being touched, else WAYLAND_DISPLAY, else "wayland-0" of the runtime folder.
bool waylandCompositorAnswers();

} // namespace DisplayServerPresence
