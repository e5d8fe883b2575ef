#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <functional>
#include <type_traits>

// Runs `call` on a later turn of the GUI thread's event loop.
inline void cloudCallLater(std::function<void()> call)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

// Runs `done` with `value` on a later turn of the GUI thread's event loop.
template <typename Value>
void cloudAnswerLater(std::function<void(Value)> done, std::type_identity_t<Value> value)
{
    cloudCallLater([done = std::move(done), value = std::move(value)]() mutable { done(std::move(value)); });
}
