#include "Platform/WindowMove.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using namespace Qt::StringLiterals;

namespace {

// Tells Qt the buttons are up at the first entry of the pointer into a window of ours, then goes.
class ReleaseWhenThePointerReturns final : public QObject {
public:
    ReleaseWhenThePointerReturns() : QObject(QCoreApplication::instance()) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Enter || !watched->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        const QPointF local = static_cast<QEnterEvent*>(event)->position();
        Qt::MouseButtons held = QGuiApplication::mouseButtons();
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (!held.testFlag(button))
                continue;
            held &= ~button;
            QWindowSystemInterface::handleMouseEvent(window, local, window->mapToGlobal(local), held, button, QEvent::MouseButtonRelease);
        }
        deleteLater();
        QCoreApplication::instance()->removeEventFilter(this);
        return false;
    }
};

}  // namespace

bool startWindowMove(QWindow& window)
{
    if (!window.startSystemMove())
        return false;
    static QPointer<ReleaseWhenThePointerReturns> waiting;
    if (QGuiApplication::platformName().startsWith(u"wayland"_s) && !waiting)
        waiting = new ReleaseWhenThePointerReturns;
    return true;
}
