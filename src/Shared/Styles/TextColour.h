#pragma once

#include <QColor>

class QWidget;

// Paints a label's or a button's text in `colour`, in the active and inactive groups; disabled,
// the widget shows the palette's disabled text, so it looks disabled.
//
// The colour goes on the role the widget's text is drawn with, and that role is held: a label
// takes its role from its parent's background (on a button, the button's text, whatever colour
// its own window text has), so a palette colour alone does not reach the screen there. Check
// boxes and radio buttons draw their text as window text; other buttons as button text.
void setTextColour(QWidget* widget, const QColor& colour);
