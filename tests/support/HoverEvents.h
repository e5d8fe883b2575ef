#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QWidget>

// The pointer entering and leaving a widget, as the window system reports them (offscreen
// platforms send none of their own).
inline void sendEnter(QWidget* widget, QPointF at = QPointF(1, 1))
{
    QEnterEvent event(at, widget->mapToGlobal(at), widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

inline void sendLeave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}
