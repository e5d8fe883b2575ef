#include "Common/Components/EditorWindow.h"

#include <QCloseEvent>
#include <QWindow>

EditorWindow::EditorWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::setAbove(bool above)
{
    if (above == m_isAbove)
        return;
    m_isAbove = above;
    if (QWindow* handle = windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, above);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, above);
}

void EditorWindow::closeNow()
{
    if (m_closed)
        return;
    m_closing = true;
    close();
    // A window that was never shown gets no close event.
    if (!m_closed) {
        m_closed = true;
        windowClosing();
        hide();
        emit willClose();
    }
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        event->ignore();
        if (onCloseRequest)
            onCloseRequest();
        // Closed by the request at once: the close succeeded, so that the application's quit, which
        // stops at the first window that refuses, goes on to the other windows.
        if (m_closed)
            event->accept();
        return;
    }
    event->accept();
    if (!m_closed) {
        m_closed = true;
        windowClosing();
        emit willClose();
    }
}
