#include "Shared/Components/PopoverClickThrough.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

class OutsidePressFilter : public QObject {
public:
    OutsidePressFilter(QWidget& popup, const QWidget* anchor) : QObject(&popup), m_anchor(anchor) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* popup = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        if (popup->rect().contains(press->position().toPoint()))
            return false;
        const QPointF global = press->globalPosition();
        const bool onAnchor = m_anchor && m_anchor->isVisible()
                              && m_anchor->rect().contains(m_anchor->mapFromGlobal(global).toPoint());
        popup->close();
        if (!onAnchor)
            clickAt(global, *press);
        return true;
    }

private:
    // A press and its release, posted to the widget now under `global`, unless a modal window
    // other than its own blocks it.
    static void clickAt(const QPointF& global, const QMouseEvent& press)
    {
        QWidget* target = QApplication::widgetAt(global.toPoint());
        if (!target)
            return;
        const QWidget* top = target->window();
        if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != top && !modal->isAncestorOf(top))
            return;
        const QPointF local = target->mapFromGlobal(global);
        const QPointF inWindow = top->mapFromGlobal(global);
        const Qt::MouseButton button = press.button();
        auto* down = new QMouseEvent(QEvent::MouseButtonPress, local, inWindow, global, button, press.buttons() | button,
                                     press.modifiers(), press.pointingDevice());
        auto* up = new QMouseEvent(QEvent::MouseButtonRelease, local, inWindow, global, button, press.buttons() & ~button,
                                   press.modifiers(), press.pointingDevice());
        down->setTimestamp(press.timestamp());
        up->setTimestamp(press.timestamp());
        QCoreApplication::postEvent(target, down);
        QCoreApplication::postEvent(target, up);
    }

    QPointer<const QWidget> m_anchor;
};

}  // namespace

void closesAndClicksThrough(QWidget& popup, const QWidget* anchor)
{
    popup.installEventFilter(new OutsidePressFilter(popup, anchor));
}
