#include "Shared/Components/PointerHover.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Where the pointer is for one window, from that window's pointer events; one per window, shared
// by every PointerHover of its widgets, so each of them reads the position of the event at hand
// whichever of them hears of it first.
class PointerHoverWindow final : public QObject {
public:
    static PointerHoverWindow& of(QWindow& window)
    {
        for (QObject* child : window.children())
            if (auto* found = dynamic_cast<PointerHoverWindow*>(child))
                return *found;
        return *new PointerHoverWindow(window);
    }

    const std::optional<QPointF>& pointer() const { return m_pointer; }
    // The windows met so far, for resyncAll().
    static QList<QPointer<PointerHoverWindow>>& all()
    {
        static QList<QPointer<PointerHoverWindow>> windows;
        return windows;
    }
    // Where the pointer is now, from the pointer itself: after a popup or a drag held it, the
    // window heard none of its moves.
    void resync()
    {
        m_pointer = insideNow();
        notify(true);
    }
    // `moved` runs after each pointer event of the window while `owner` lives.
    void listen(QObject* owner, std::function<void(bool afterGrab)> moved)
    {
        forget(nullptr);
        m_listeners.emplace_back(owner, std::move(moved));
    }
    void forget(QObject* owner)
    {
        std::erase_if(m_listeners, [owner](const auto& listener) { return !listener.first || listener.first == owner; });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // While a menu or another popup is open, crossings of the windows beneath are not the
        // pointer's (Qt ignores them too); its moves go to the popup.
        const QWidget* popup = QApplication::activePopupWidget();
        const bool popupElsewhere = popup && popup->windowHandle() != parent();
        switch (event->type()) {
        case QEvent::Enter:
            if (!popupElsewhere) {
                m_pointer = static_cast<QEnterEvent*>(event)->globalPosition();
                notify();
            }
            break;
        case QEvent::Leave:
            if (!popupElsewhere) {
                m_pointer.reset();
                notify();
            }
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            m_pointer = static_cast<QMouseEvent*>(event)->globalPosition();
            notify();
            break;
        default:
            break;
        }
        return false;
    }

private:
    explicit PointerHoverWindow(QWindow& window) : QObject(&window)
    {
        // A window met only now has told nothing yet: the pointer itself says whether it is inside.
        m_pointer = insideNow();
        window.installEventFilter(this);
        all().removeAll(nullptr);
        all() << this;
    }

    std::optional<QPointF> insideNow() const
    {
        const QPoint pointer = QCursor::pos();
        if (const QWidget* at = QApplication::widgetAt(pointer); at && at->window()->windowHandle() == parent())
            return QPointF(pointer);
        return std::nullopt;
    }

    void notify(bool afterGrab = false)
    {
        // A listener may add or drop listeners (a widget it shows or hides).
        const auto listeners = m_listeners;
        for (const auto& [owner, moved] : listeners)
            if (owner)
                moved(afterGrab);
    }

    std::optional<QPointF> m_pointer;
    std::vector<std::pair<QPointer<QObject>, std::function<void(bool)>>> m_listeners;
};

bool pointerHoverButtonHeld() { return QGuiApplication::mouseButtons() != Qt::NoButton; }

// A popup (a menu) that closes gives the windows beneath no crossing of the pointer it held:
// each window reads where the pointer is once it has gone.
class PointerHoverPopupWatch final : public QObject {
public:
    static void install()
    {
        static PointerHoverPopupWatch* watch = nullptr;
        if (!watch && qApp) {
            watch = new PointerHoverPopupWatch(qApp);
            qApp->installEventFilter(watch);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow() && widget->windowType() == Qt::Popup)
                QMetaObject::invokeMethod(qApp, &PointerHover::resyncAll, Qt::QueuedConnection);
        return false;
    }

private:
    using QObject::QObject;
};

} // namespace

void PointerHover::resyncAll()
{
    const auto windows = PointerHoverWindow::all();
    for (const QPointer<PointerHoverWindow>& window : windows)
        if (window)
            window->resync();
}

PointerHover::PointerHover(QWidget* widget) : QObject(widget), m_widget(widget)
{
    PointerHoverPopupWatch::install();
    watch();
    refresh();
}

void PointerHover::refresh()
{
    const bool now = pointerOverWidget();
    if (now == m_hovering)
        return;
    m_hovering = now;
    emit hoveringChanged(now);
}

bool PointerHover::pointerOverWidget() const
{
    if (!m_window || !m_widget->isVisible())
        return false;
    const std::optional<QPointF>& pointer = PointerHoverWindow::of(*m_window).pointer();
    if (!pointer)
        return false;
    QWidget* top = m_widget->window();
    const QPoint local = top->mapFromGlobal(pointer->toPoint());
    if (!top->rect().contains(local))
        return false;
    QWidget* at = top->childAt(local);
    if (!at)
        at = top;
    return at == m_widget || m_widget->isAncestorOf(at);
}

void PointerHover::watch()
{
    QList<QPointer<QObject>> chain;
    for (QWidget* w = m_widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        chain << w;
    if (chain != m_watched) {
        for (const QPointer<QObject>& watched : std::as_const(m_watched))
            if (watched)
                watched->removeEventFilter(this);
        for (const QPointer<QObject>& watched : std::as_const(chain))
            watched->installEventFilter(this);
        m_watched = chain;
    }
    QWindow* window = m_widget->window()->windowHandle();
    if (window == m_window)
        return;
    if (m_window)
        PointerHoverWindow::of(*m_window).forget(this);
    m_window = window;
    if (window)
        PointerHoverWindow::of(*window).listen(this, [this](bool afterGrab) {
            // As with Qt's own crossings, a held button keeps the hover until its release; once a
            // grab is over (a drag cancelled with the button still down) the pointer's place counts.
            if (afterGrab || !pointerHoverButtonHeld())
                refresh();
        });
}

bool PointerHover::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
        watch();
        if (!pointerHoverButtonHeld())
            refresh();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (!pointerHoverButtonHeld())
            refresh();
        break;
    case QEvent::Hide:
        // On the next turn: a window hides as it is destroyed, when its widgets are half gone.
        QMetaObject::invokeMethod(this, &PointerHover::refresh, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return false;
}
