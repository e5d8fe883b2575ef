#pragma once

#include <QString>

class QWidget;

// Whether a shown window can be used whole on its screen: its frame inside the screen's available
// area; every shown button and field reachable there (scrolled into view where it sits in a scroll
// area, one with a scroll bar for a user to do the same); no two widgets of one layout drawn over
// each other (a layout squeezed below its minimum). "inside", or the first thing that is not,
// described.
QString windowReach(QWidget& window);

// Whether `widget` shows whole as the window stands, no scroll area moved: not cut off by its
// parents and inside its screen's available area. "whole", or what is not, described.
QString shownWhole(const QWidget& widget);
