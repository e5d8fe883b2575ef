#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

#include <utility>

// Runs `work()` on the global thread pool, then `done(object, result)` on the GUI thread while
// `object` still exists; the answer is dropped otherwise. The answer is posted to the application
// object, which outlives every editor state, and the guarded pointer is read there.
template <typename Object, typename Work, typename Done>
void runDetachedTask(Object* object, Work work, Done done)
{
    QThreadPool::globalInstance()->start(
        [guard = QPointer<Object>(object), work = std::move(work), done = std::move(done)]() mutable {
            auto result = work();
            QCoreApplication* app = QCoreApplication::instance();
            if (!app)
                return;
            QMetaObject::invokeMethod(
                app,
                [guard = std::move(guard), done = std::move(done), result = std::move(result)]() mutable {
                    if (guard)
                        done(*guard, std::move(result));
                },
                Qt::QueuedConnection);
        });
}
