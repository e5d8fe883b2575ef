#include "Features/VideoEditor/Managers/VideoEditorWindow.h"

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
