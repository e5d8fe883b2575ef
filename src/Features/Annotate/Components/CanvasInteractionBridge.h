#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class DrawingCanvasView;

// Links a canvas host's drawing canvas with its in-place text editor. One per host, created and
// owned by it; both references are weak. GUI thread only.
class CanvasInteractionBridge : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Set by the canvas when the host configures it.
    QPointer<DrawingCanvasView> drawingCanvas;
    // The in-place text editor's text widget while it is shown; set by the editor.
    QPointer<QWidget> textEditor;
};
