#pragma once

#include <QColor>

class QAbstractButton;
class QPushButton;
class QWidget;

// Paints a label's or a button's text in `colour`, in the active and inactive groups; disabled,
// the widget shows the palette's disabled text, so it looks disabled.
//
// The colour goes on the role the widget's text is drawn with, and that role is held: a label
// takes its role from its parent's background (on a button, the button's text, whatever colour
// its own window text has), so a palette colour alone does not reach the screen there. Check
// boxes and radio buttons draw their text as window text; other buttons as button text.
void setTextColour(QWidget* widget, const QColor& colour);

// A flat button drawn as a link: its text in the palette's link colour (disabled, in the disabled
// text as any button), the pointing hand over it.
void styleAsLink(QPushButton* button);

// A button whose choice cannot be taken back (a destructive one): its text in the system red,
// disabled in the disabled text.
void styleAsDestructive(QAbstractButton* button);
