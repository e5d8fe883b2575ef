#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class QScreen;

// One screen as the placement code sees it, in Qt's global coordinates (top-left origin,
// device-independent pixels).
struct ScreenGeometry {
    QRect frame;
    QRect visibleFrame;  // without panels and docks
    bool primary = false;
    bool operator==(const ScreenGeometry&) const = default;
};

// A display's stable identifier (see stableScreenID).
using DisplayID = QString;

namespace ScreenUtility {

// The screen the user works on: the first one, in the system's order, whose frame holds the
// pointer; else the primary one; else the first one. None only when the list is empty.
std::optional<qsizetype> activeScreenIndex(const QList<ScreenGeometry>& screens, QPoint pointer);

// The attached screens in the system's order, and the pointer, as activeScreenIndex takes them.
// Where the program sees the pointer only over its own windows (Wayland) and the desktop says
// which output has the focus (sway), a pointer Qt last saw on another output stands at the middle
// of the focused one: that is where the user works.
QList<ScreenGeometry> currentScreens();
QPoint pointerLocation();

// The active screen by the rule above; null only when no screen is attached.
QScreen* activeScreen();

// The screen's stable identifier; the primary screen's when the screen has none.
DisplayID displayID(const QScreen* screen);
// The first attached screen whose displayID is `id`; null when none has it (unplugged).
QScreen* screen(const DisplayID& id);

// What the screens show in `area` (Qt global coordinates), read from the display server now, one
// image pixel a point; parts outside every screen are mid grey. Our own windows there are in it,
// so a window that paints the picture as its background takes it while it is not shown. Null
// for an empty area. GUI thread.
QImage picture(const QRect& area);

}  // namespace ScreenUtility
