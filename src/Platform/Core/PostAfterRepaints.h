#pragma once

#include <QCoreApplication>
#include <QEvent>

// Posts `event` to `receiver` so that it is handled after the repaints already asked for: Qt
// posts repaint requests at Qt::LowEventPriority, and work that follows a keystroke (a file
// write, a tray redraw) should not delay what the user sees change.
inline void postAfterRepaints(QObject* receiver, QEvent* event)
{
    QCoreApplication::postEvent(receiver, event, Qt::LowEventPriority - 1);
}
