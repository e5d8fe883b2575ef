#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct wl_output;
struct wl_registry;

// An output's current mode as the compositor announces it (wl_output), in physical pixels.
struct WaylandOutputMode {
    QString name;      // wl_output's name (version 4), empty before that
    QPoint position;   // wl_output's geometry x and y, the compositor's layout position
    QSize pixels;      // the current mode, before the output's transform
    int transform = 0; // wl_output's transform: odd values turn the output a quarter
};

// A wl_output bound on a registry of our own; `mode` fills in as its events are dispatched.
struct WaylandBoundOutput {
    wl_output* proxy = nullptr;
    WaylandOutputMode mode;

    WaylandBoundOutput() = default;
    WaylandBoundOutput(const WaylandBoundOutput&) = delete;
    WaylandBoundOutput& operator=(const WaylandBoundOutput&) = delete;
    // Releases the output (destroys it before wl_output version 3).
    ~WaylandBoundOutput();
};

// Binds the global `name` (a wl_output, at most version 4) and listens to it.
std::unique_ptr<WaylandBoundOutput> bindWaylandOutput(wl_registry* registry, uint32_t name, uint32_t version);

// The outputs' modes, read over a connection of our own to the compositor of $WAYLAND_DISPLAY
// (two round trips); empty when there is none. Any thread.
std::vector<WaylandOutputMode> readWaylandOutputModes();

// An output's pixels per logical unit, from its mode and its logical size: snapped to 1/120 (the
// compositors' fractional steps), none when either is empty.
std::optional<double> waylandOutputScale(const WaylandOutputMode& mode, QSize logical);
