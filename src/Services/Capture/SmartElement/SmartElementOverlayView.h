#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>

class SmartElementOverlayView;

// The events of an overlay view, points in bottom-left global points. GUI thread.
class SmartElementOverlayViewDelegate {
public:
    virtual ~SmartElementOverlayViewDelegate() = default;
    virtual void smartElementOverlayViewMouseMoved(SmartElementOverlayView& view, QPointF point) = 0;
    virtual void smartElementOverlayViewMouseDown(SmartElementOverlayView& view, QPointF point) = 0;
    virtual void smartElementOverlayViewDidCancel(SmartElementOverlayView& view) = 0;
};

// The content of one display's element capture overlay: the display dimmed with 40 % black, and
// the part of the highlighted element on this display left clear (an even-odd hole) with a 2-point
// white outline centred on its edge. Every change shows at once, never animated. Without a
// compositing manager the window cannot be see-through: the view then paints a picture of the
// display beneath the dim. Pointer moves, left clicks and Escape go to the delegate; the pointer
// is the window-picking camera. GUI thread.
class SmartElementOverlayView : public QWidget {
    Q_OBJECT

public:
    static constexpr double dimAlpha = 0.4;
    static constexpr double outlineWidth = 2;

    explicit SmartElementOverlayView(QWidget* parent = nullptr);

    // Not owned; null sends nothing.
    void setDelegate(SmartElementOverlayViewDelegate* delegate) { m_delegate = delegate; }

    const std::optional<QRectF>& currentHighlightRect() const { return m_currentHighlightRect; }
    // `rect` in bottom-left global points, whole.
    void updateHighlight(const std::optional<QRectF>& rect);
    // The display's frame in bottom-left global points; the view takes its size.
    void updateBounds(const QRectF& frame);
    // What shows beneath the dim when the window cannot be see-through (null: nothing, the dim
    // over black); `scale` device pixels per point.
    void setBackdrop(const QImage& picture);

    // The highlight's part on this display in the view's own coordinates (top-left, points), made
    // whole by moving its edges outwards; none without a highlight or when it misses the display.
    std::optional<QRectF> localHighlightRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointF globalPoint(const QPointF& qtGlobal) const;

    SmartElementOverlayViewDelegate* m_delegate = nullptr;
    std::optional<QRectF> m_currentHighlightRect;
    QRectF m_frame;
    QImage m_backdrop;
};
