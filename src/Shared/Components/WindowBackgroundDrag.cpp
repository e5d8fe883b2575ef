#include "Shared/Components/WindowBackgroundDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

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
    m_press = Press{pointer, pointer - m_surface->window()->pos()};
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
