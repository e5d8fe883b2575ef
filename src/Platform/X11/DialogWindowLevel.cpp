#include "Platform/X11/DialogWindowLevel.h"

#include "Platform/WindowLevel.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/X11/WindowStacking.h"
#include "Platform/X11/X11Connection.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace DialogWindowLevel {

namespace {

// A managed window of ours kept above the others by its flag: a pin, card or panel.
bool isFloating(const QWindow& window)
{
    const Qt::WindowFlags flags = window.flags();
    return flags.testFlag(Qt::WindowStaysOnTopHint) && !flags.testFlag(Qt::X11BypassWindowManagerHint);
}

// An override-redirect window that goes below modal windows: a toast.
bool isKeptBelow(const QWidget& widget)
{
    return widget.windowFlags().testFlag(Qt::X11BypassWindowManagerHint) && widget.property(keptBelowDialogs).toBool();
}

class Follower final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose) {
            if (watched->isWindowType() && !m_modals.isEmpty())
                exposed(*static_cast<QWindow*>(watched));
            if (watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed())
                liftHigherLevelsLater(static_cast<QWindow*>(watched));
            return false;
        }
        if (type == QEvent::ActivationChange) {
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() && hasOpenModal())
                activationChanged(*static_cast<QWidget*>(watched));
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()
                && static_cast<QWidget*>(watched)->isActiveWindow())
                liftHigherLevelsLater(static_cast<QWidget*>(watched)->windowHandle(), true);
            return false;
        }
        // A widget's own show event comes before its window is mapped; spontaneous ones are the
        // window manager's (mapped again, minimised).
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow())
            return false;
        if (type == QEvent::Show)
            shown(*widget);
        else
            modalGone(widget);
        return false;
    }

private:
    bool hasOpenModal()
    {
        m_modals.removeIf([](const QPointer<QWidget>& modal) { return modal.isNull(); });
        return !m_modals.isEmpty();
    }

    void shown(QWidget& widget)
    {
        QWindow* window = widget.windowHandle();
        if (!window)
            return;
        if (isDialogWindow(widget)) {
            OverlayWindowState::applyAboveState(*window);
            if (!widget.isModal() || m_modals.contains(&widget))
                return;
            const bool first = !hasOpenModal();
            m_modals.append(&widget);
            connect(&widget, &QObject::destroyed, this, &Follower::modalDestroyed, Qt::UniqueConnection);
            // Before the dialog is mapped: the window manager handles these first.
            if (first)
                for (QWidget* other : QApplication::topLevelWidgets())
                    if (QWindow* handle = other->windowHandle(); handle && handle->isVisible() && isFloating(*handle))
                        stepDown(*handle);
            return;
        }
        if (isKeptBelow(widget) && hasOpenModal()) {
            QMetaObject::invokeMethod(
                this,
                [this, handle = QPointer<QWindow>(window)] {
                    if (QWindow* modal = topModal(); handle && handle->isVisible() && modal)
                        WindowStacking::restackBelow(*handle, *modal);
                },
                Qt::QueuedConnection);
            return;
        }
        // Its show writes "above" before the map; taken away once it is mapped.
        if (isFloating(*window) && hasOpenModal())
            stepDownLater(*window);
    }

    // A window that goes above as it becomes active (an editor, clicked while its own alert blocks
    // it) would come over the modal window: once its activation is handled, it steps down too.
    void activationChanged(QWidget& widget)
    {
        QWindow* window = widget.windowHandle();
        if (!window || isDialogWindow(widget))
            return;
        stepDownLater(*window);
    }

    // Once the event at hand is handled: steps `window` down while it is still up, floating and
    // a modal window is open.
    void stepDownLater(QWindow& window)
    {
        QMetaObject::invokeMethod(
            this,
            [this, handle = QPointer<QWindow>(&window)] {
                if (handle && handle->isVisible() && isFloating(*handle) && hasOpenModal())
                    stepDown(*handle);
            },
            Qt::QueuedConnection);
    }

    // EWMH has one "above" layer, where the window raised last is on top: once the window manager
    // has mapped or raised `window` (exposed, or activated by a click), ours of a higher level
    // (WindowLevel) come up over it again, lowest first. Its own raise, sent while the event is
    // handled (an editor raises itself once exposed), goes first. An activated one (`activated`)
    // is raised itself first: the editor that was active leaves the "above" layer as it loses the
    // activation, which puts it on top of the normal layer, over the window that took it.
    void liftHigherLevelsLater(QWindow* window, bool activated = false)
    {
        if (!window)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, activated, handle = QPointer<QWindow>(window)] {
                if (handle && handle->isExposed())
                    liftHigherLevels(*handle, activated);
            },
            Qt::QueuedConnection);
    }

    void liftHigherLevels(QWindow& window, bool activated)
    {
        // Floating windows stay below an open modal window.
        if (hasOpenModal())
            return;
        QWidget* lower = nullptr;
        std::vector<std::pair<int, QWidget*>> higher;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* widget : windows)
            if (widget->windowHandle() == &window)
                lower = widget;
        const std::optional<int> level = lower ? WindowLevel::of(*lower) : std::nullopt;
        if (!level || isDialogWindow(*lower))
            return;
        if (activated && lower->isActiveWindow())
            lower->raise();
        for (QWidget* widget : windows) {
            if (widget == lower || !widget->isVisible() || !widget->windowHandle() || !widget->windowHandle()->isExposed()
                || widget->windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
                continue;
            const QVariant own = widget->property(WindowLevel::property);
            if (own.isValid() && own.toInt() > *level)
                higher.emplace_back(own.toInt(), widget);
        }
        std::ranges::stable_sort(higher, {}, &std::pair<int, QWidget*>::first);
        for (const auto& [ownLevel, widget] : higher)
            widget->raise();
    }

    // The window of the modal shown last that is on screen; null for none.
    QWindow* topModal()
    {
        hasOpenModal();
        for (auto it = m_modals.crbegin(); it != m_modals.crend(); ++it)
            if (QWindow* handle = (*it)->windowHandle(); handle && handle->isExposed())
                return handle;
        return nullptr;
    }

    // A modal window on screen, framed by the window manager: the toasts go below it.
    void exposed(QWindow& window)
    {
        if (!window.isExposed() || topModal() != &window)
            return;
        for (QWidget* other : QApplication::topLevelWidgets())
            if (QWindow* handle = other->windowHandle(); handle && handle->isVisible() && isKeptBelow(*other))
                WindowStacking::restackBelow(*handle, window);
    }

    void modalGone(QWidget* widget)
    {
        if (!m_modals.removeAll(widget))
            return;
        if (!hasOpenModal())
            restore();
    }

    void modalDestroyed(QObject*)
    {
        if (!hasOpenModal())
            restore();
    }

    void stepDown(QWindow& window)
    {
        OverlayWindowState::clearAboveState(window);
        if (!m_steppedDown.contains(&window))
            m_steppedDown.append(&window);
    }

    void restore()
    {
        // A window hidden meanwhile writes its state again when it is shown.
        for (const QPointer<QWindow>& window : std::exchange(m_steppedDown, {}))
            if (window && window->isVisible() && isFloating(*window))
                OverlayWindowState::applyAboveState(*window);
    }

    QList<QPointer<QWidget>> m_modals;
    QList<QPointer<QWindow>> m_steppedDown;
};

}  // namespace

void follow()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !X11::applicationConnection())
        return;
    // Gone with the application it was made for.
    static QPointer<Follower> follower;
    if (follower)
        return;
    follower = new Follower(app);
    app->installEventFilter(follower);
}

bool isDialogWindow(const QWidget& widget)
{
    if (!widget.isWindow())
        return false;
    const Qt::WindowFlags flags = widget.windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) || flags.testFlag(Qt::X11BypassWindowManagerHint))
        return false;
    switch (widget.windowType()) {
    case Qt::Dialog:
    case Qt::Sheet:
        return true;
    case Qt::Window:
    case Qt::Tool:
        return widget.isModal();
    default:
        return false;
    }
}

}  // namespace DialogWindowLevel
