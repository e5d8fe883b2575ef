#include "Platform/Desktop/ApplicationInstance.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

void ApplicationInstance::releaseWhileQuitting()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    application->installEventFilter(this);
    // The end without a quit request (exit): no start is handed to a process past its event loop.
    connect(application, &QCoreApplication::aboutToQuit, this, &ApplicationInstance::releaseForTheEnd);
}

bool ApplicationInstance::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && !m_ending) {
        release();
        // An accepted quit ends the event loop before this runs; a refused one leaves it running.
        QTimer::singleShot(0, this, [this] {
            if (!m_ending)
                claim();
        });
    }
    return QObject::eventFilter(watched, event);
}
