#pragma once

#include "Shared/Styles/DesignTokens.h"

#include <QColor>
#include <QPalette>

#include <functional>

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

// Runs `apply` now and again at each palette change of `widget` (the application's scheme turning
// reaches every widget as one) and when it moves to another parent, while the widget lives. For
// colours a widget keeps in its own palette or pixmaps: resolved once, they keep the scheme of the
// moment they were made.
void followPalette(QWidget* widget, std::function<void()> apply);

// The palette `widget` inherits: its parent's, or the application's for a window; the roles the
// widget sets itself are not in it.
QPalette inheritedPalette(const QWidget* widget);

// setTextColour with the colour `colour` picks from the inherited palette, kept in step with it.
void followTextColour(QWidget* widget, std::function<QColor(const QPalette& inherited)> colour);

// followTextColour with `token` resolved against the inherited palette.
void setTextColour(QWidget* widget, ColorToken token);

// `role` of the widget's own palette (all groups but disabled) in `token`, kept in step with the
// inherited palette; for a field's text (QPalette::Text) and the like.
void setPaletteColour(QWidget* widget, QPalette::ColorRole role, ColorToken token);

// A flat button drawn as a link: its text in the palette's link colour (disabled, in the disabled
// text as any button), the pointing hand over it.
void styleAsLink(QPushButton* button);

// A button whose choice cannot be taken back (a destructive one): its text in the system red,
// disabled in the disabled text.
void styleAsDestructive(QAbstractButton* button);
