#pragma once

#include <QWidget>

// Shows or hides a widget only when that changes it. A first setVisible(true) on a widget that was
// never hidden still lays it out at once, at whatever provisional size it has before its window is
// shown: a pass over every text beneath it that the first show repeats at the real size.
inline void setVisibleIfChanged(QWidget* widget, bool visible)
{
    if (widget->isHidden() == visible)
        widget->setVisible(visible);
}
