#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <functional>

// Runs `call` on a later turn of the GUI thread's event loop.
inline void cloudCallLater(std::function<void()> call)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}
