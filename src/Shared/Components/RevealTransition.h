#pragma once

class QWidget;

// Shows or hides a widget in a layout by fading it and sliding it from its top edge (its height
// grows from 0), over `milliseconds` on an ease-in-out curve. A widget whose window is not shown
// changes at once. Asking again while a transition runs turns it around from where it is.
namespace RevealTransition {
void setRevealed(QWidget* widget, bool revealed, int milliseconds = 150);
}
