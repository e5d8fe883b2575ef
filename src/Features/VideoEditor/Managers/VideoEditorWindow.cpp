#include "Features/VideoEditor/Managers/VideoEditorWindow.h"

#include <QEvent>

VideoEditorWindow::VideoEditorWindow(const QRect& contentRect)
{
    setFittedMinimumSize(minimumContentSize);
    setGeometry(contentRect);
}

VideoEditorWindow::~VideoEditorWindow() = default;

QRect videoEditorWindowFrame(const std::optional<QRect>& available)
{
    return EditorWindow::fittedContentRect(VideoEditorWindow::defaultContentSize, available);
}

void VideoEditorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        syncLevelWithFocusState();
    EditorWindow::changeEvent(event);
}
