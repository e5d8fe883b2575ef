#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a popup opens beside the control that opened it, in Qt's global coordinates: on its
// preferred side of the control where the screen's available area has room for it, else on the
// other side where that has room, else on the side with more room with its height (or width, for
// a side-by-side popup) cut to that room, the content scrolling. Across it stays inside the area
// (centred on the control or at its leading edge as far as the area allows). It covers the
// control only when it cannot be made small enough for either side.
namespace PopupPlacement {

enum class Side { below, above, trailing, leading };
enum class Alignment { centred, leading };

struct Request {
    QRect anchor;                        // the control
    QSize size;                          // the popup's preferred size
    QRect area;                          // the available area of the control's screen
    Side side = Side::below;             // the preferred side
    Alignment alignment = Alignment::centred;
    int gap = 0;                         // between the control and the popup
    int minimumExtent = 0;               // the least height (width) it may be cut to; 0: its own
};

struct Placement {
    QRect frame;
    Side side = Side::below;  // where it went
    bool operator==(const Placement&) const = default;
};

Placement beside(const Request& request);

// `popup` (a top-level window) placed beside `anchor` at its size hint, on the anchor's screen;
// with `scrolls` its height (width) may be cut to the room there down to its minimum size hint,
// else it keeps its size. Returns where it went.
Placement place(QWidget& popup, const QWidget& anchor, Side side = Side::below, Alignment alignment = Alignment::centred,
                int gap = 0, bool scrolls = false);

}  // namespace PopupPlacement
