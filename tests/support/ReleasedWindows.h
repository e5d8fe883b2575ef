#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWindow>

// The windows of this process that a mouse button was released in, in order, from Qt's events
// (an application event filter) for the scope: which window a click reached.
class ReleasedWindows final : public QObject {
public:
    ReleasedWindows() { QCoreApplication::instance()->installEventFilter(this); }
    ~ReleasedWindows() override { QCoreApplication::instance()->removeEventFilter(this); }

    QList<QPointer<QWindow>> windows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && watched->isWindowType())
            windows << static_cast<QWindow*>(watched);
        return false;
    }
};
