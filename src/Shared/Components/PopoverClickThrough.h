#pragma once

class QWidget;

// Makes the Qt::Popup `popup` close the way a transient popover does: a press outside it closes
// it and then reaches what lies under the pointer in the program's own windows, as one click (Qt
// passes nothing on, and the release still goes to the popup's pointer grab). A press on
// `anchor`, the control that opened the popup, only closes it, so that the control does not open
// it again. Presses inside the popup are untouched. GUI thread.
void closesAndClicksThrough(QWidget& popup, const QWidget* anchor = nullptr);
