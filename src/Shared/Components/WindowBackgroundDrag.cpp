#include "Shared/Components/WindowBackgroundDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <utility>

WindowBackgroundDrag::WindowBackgroundDrag(QWidget& surface) : QObject(&surface), m_surface(&surface)
{
    surface.installEventFilter(this);
}

bool WindowBackgroundDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_surface)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return press(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        // Qt sends the second press of a double click as this alone: it may start a drag too, and
        // the surface still sees it.
        press(*static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::MouseMove:
        return move(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return release(*static_cast<QMouseEvent*>(event));
    case QEvent::Hide:
        // A window hidden under the drag does not go on with it when it shows again.
        end();
        return false;
    default:
        return false;
    }
}

bool WindowBackgroundDrag::press(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || (enabled && !enabled()))
        return false;
    const QPoint pointer = event.globalPosition().toPoint();
    // The grabbed point from the event itself, not from the window's position, which Qt may have
    // wrong (a window moved just before the window manager mapped it). move() places the frame.
    QPoint grabbed = event.scenePosition().toPoint();
    if (const QWindow* handle = m_surface->window()->windowHandle())
        grabbed += QPoint(handle->frameMargins().left(), handle->frameMargins().top());
    m_press = Press{pointer, grabbed};
    if (onPressed)
        onPressed();
    return true;
}

bool WindowBackgroundDrag::move(const QMouseEvent& event)
{
    if (!m_press)
        return false;
    if (!(event.buttons() & Qt::LeftButton)) {
        end();
        return false;
    }
    const QPoint pointer = event.globalPosition().toPoint();
    if (!m_press->moving) {
        if ((pointer - m_press->pressedAt).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
            return true;
        m_press->moving = true;
        if (onMoveStarted)
            onMoveStarted();
    }
    m_surface->window()->move(pointer - m_press->grabOffset);
    return true;
}

bool WindowBackgroundDrag::release(const QMouseEvent& event)
{
    if (!m_press || event.button() != Qt::LeftButton)
        return false;
    end();
    return true;
}

void WindowBackgroundDrag::end()
{
    m_press.reset();
}
