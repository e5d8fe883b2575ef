#include "Features/VideoEditor/Managers/VideoEditorWindow.h"

#include "Shared/Styles/WindowSurfacePalette.h"

#include <QEvent>

VideoEditorWindow::VideoEditorWindow(const QRect& contentRect)
{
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

void VideoEditorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        syncLevelWithFocusState();
    EditorWindow::changeEvent(event);
}
