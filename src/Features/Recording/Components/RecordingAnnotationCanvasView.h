#pragma once

#include "Features/Annotate/Models/AnnotationItem.h"
#include "Features/Annotate/Models/AnnotationToolType.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QUuid>
#include <QWidget>

#include <optional>

class QImage;
class QPainter;
class RecordingAnnotationState;

// The live drawing surface over the recorded area: paints the state's drawings, each at its own
// opacity, through the editor's AnnotationRenderer, and turns pointer gestures into new drawings
// handed to the state. It owns no drawing data.
//
// Space: every point it keeps or hands on is in its own y-up space, in points: origin at its
// bottom-left corner (the recorded area's), x right, y up. Qt's event positions are flipped at
// the edge. GUI thread only.
class RecordingAnnotationCanvasView : public QWidget {
    Q_OBJECT
public:
    explicit RecordingAnnotationCanvasView(RecordingAnnotationState& state, QWidget* parent = nullptr);

    RecordingAnnotationState& state() const { return m_state; }

    // Repaints the whole canvas (the overlay calls it when the drawings change).
    void refresh();

    // Paints the drawings and the gesture in progress over what `painter` holds, in widget
    // coordinates (y down); the painter's state is left as it was.
    void paintContent(QPainter& painter) const;
    // The canvas alone on a transparent picture of its size, one pixel a point.
    QImage renderedContent() const;

    // The drawing a gesture of `tool` makes from `start` through `path` (the start point first):
    // none for the selection tool, tools live drawing has no kind for, and pencil or highlighter
    // strokes of fewer than two points.
    static std::optional<AnnotationItem> makeAnnotation(AnnotationToolType tool, QPointF start, const QList<QPointF>& path,
                                                        const QColor& strokeColor, double strokeWidth, QUuid id);

    bool isDrawing() const { return m_isDrawing; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointF canvasPoint(QPointF widgetPosition) const;
    void handleSelectionDown(QPointF point);
    void handleSelectionDrag(QPointF point);
    void handleSelectionUp();

    RecordingAnnotationState& m_state;
    bool m_isDrawing = false;
    QPointF m_drawStart;
    QList<QPointF> m_currentPath;
    bool m_isDraggingAnnotation = false;
    QPointF m_dragOffset;
};
