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
        return;
    }
    event->accept();
    if (!m_closed) {
        m_closed = true;
        windowClosing();
        emit willClose();
    }
}
