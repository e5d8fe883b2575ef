#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// An output's current mode as the compositor announces it (wl_output), in physical pixels.
struct WaylandOutputMode {
    QString name;      // wl_output's name (version 4), empty before that
    QPoint position;   // wl_output's geometry x and y, the compositor's layout position
    QSize pixels;      // the current mode, before the output's transform
    int transform = 0; // wl_output's transform: odd values turn the output a quarter
};

// The outputs' modes, read over a connection of our own to the compositor of $WAYLAND_DISPLAY
// (two round trips); empty when there is none. Any thread.
std::vector<WaylandOutputMode> readWaylandOutputModes();

// An output's pixels per logical unit, from its mode and its logical size: snapped to 1/120 (the
// compositors' fractional steps), none when either is empty.
std::optional<double> waylandOutputScale(const WaylandOutputMode& mode, QSize logical);
