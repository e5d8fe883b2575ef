#pragma once

#include <QString>

class QWidget;

enum class InlineAreaTooltipEdge { top, bottom };

// The toolbar's own tooltip: a dark bubble with a small triangle, opened on the given edge of the
// control after the hover delay, closed when the pointer leaves or the control is pressed. Replaces
// any tooltip attached to the control before; an empty text removes it. The bubble is a child of
// the control's window, so it shows over the frozen panel.
void ovetTooltip(QWidget* control, const QString& text, InlineAreaTooltipEdge edge);
