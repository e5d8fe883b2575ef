#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <chrono>
#include <expected>
#include <vector>

// One output's picture as the compositor copied it, upright (the output's transform undone), at the
// output's own pixels.
struct WaylandOutputPicture {
    QString name;     // wl_output's name (version 4), empty before that
    QPoint position;  // wl_output's geometry x and y, the compositor's layout position
    QImage image;     // Format_RGB32
};

struct WaylandScreencopyError {
    // The compositor has no wlr-screencopy (or there is no compositor): another way must be taken.
    bool unavailable = false;
    QString detail;
};

// Every output's picture through wlr-screencopy (zwlr_screencopy_manager_v1), into shared memory,
// without the pointer; all outputs are asked at once. Over a connection of our own to the compositor
// of $WAYLAND_DISPLAY, so any thread may call it; waits at most `timeout`.
std::expected<std::vector<WaylandOutputPicture>, WaylandScreencopyError> copyWaylandOutputs(std::chrono::milliseconds timeout);

// Whether the compositor offers wlr-screencopy (one round trip).
bool waylandScreencopyOffered();

// A frame's pixels turned upright: `transform` is the output's wl_output transform (1 to 3 turn the
// buffer counter-clockwise by quarters, 4 and up mirror it too), `yInverted` the frame's y_invert
// flag.
QImage waylandUprightPicture(const QImage& frame, int transform, bool yInverted);
