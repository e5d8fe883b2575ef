#pragma once

class QWidget;

// Lets the wheel change `control` (a slider, spin box or combo box) only while it has the
// keyboard focus. Over an unfocused control the wheel goes on to its parents, so the sidebar's
// scroll area scrolls and no value changes. The control takes the focus from a click or Tab
// only, never from the wheel. GUI thread.
void wheelNeedsFocus(QWidget& control);
