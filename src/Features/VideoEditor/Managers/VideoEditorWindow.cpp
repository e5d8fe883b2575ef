#include "Features/VideoEditor/Managers/VideoEditorWindow.h"

#include "Shared/Styles/WindowSurfacePalette.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

VideoEditorWindow::VideoEditorWindow(const QRect& contentRect) : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMinimumSize(minimumContentSize);
    setGeometry(contentRect);
}

VideoEditorWindow::~VideoEditorWindow() = default;

QRect videoEditorWindowFrame(const std::optional<QRect>& available)
{
    QRect frame(QPoint(0, 0), VideoEditorWindow::defaultContentSize);
    if (available)
        frame.moveCenter(available->center());
    return frame;
}

void VideoEditorWindow::applyTheme(AppearanceMode mode)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, WindowSurfacePalette::backgroundColor(mode));
    setPalette(colors);
    setAutoFillBackground(true);
}

void VideoEditorWindow::syncLevelWithFocusState()
{
    const bool above = isActiveWindow();
    if (above == m_isAbove)
        return;
    m_isAbove = above;
    // A shown window changes its window-manager state in place (QWidget::setWindowFlag would
    // hide it to re-create it).
    if (QWindow* handle = windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, above);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, above);
}

void VideoEditorWindow::closeNow()
{
    if (m_closed)
        return;
    m_closing = true;
    close();
    // A window that was never shown gets no close event.
    if (!m_closed) {
        m_closed = true;
        hide();
        emit willClose();
    }
}

void VideoEditorWindow::closeEvent(QCloseEvent* event)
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
        emit willClose();
    }
}

void VideoEditorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        syncLevelWithFocusState();
    QWidget::changeEvent(event);
}
