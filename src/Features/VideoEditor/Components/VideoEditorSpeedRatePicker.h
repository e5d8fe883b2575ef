#pragma once

#include <QRectF>
#include <QWidget>

#include <functional>

// The grid of rate presets (0.25x … 8x, two rows of three) in a popover over a speed block: a
// Qt::Popup window 180 points wide. The preset equal to the current rate is filled with its
// rate colour. A press on a preset calls `onSelect`; the picker stays open until dismissed (a
// click outside, Escape) and keeps no rate of its own beyond what setRate() last gave. GUI thread.
class VideoEditorSpeedRatePicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int pickerWidth = 180;

    explicit VideoEditorSpeedRatePicker(double rate, std::function<void(double)> onSelect, QWidget* parent = nullptr);

    double rate() const { return m_rate; }
    void setRate(double rate);
    // The preset buttons' rectangles in the picker's coordinates, in preset order.
    QRectF presetRect(int index) const;
    // Shows the picker above `anchor` (global points), centred on it, kept on its screen.
    void popUpAbove(const QRect& anchor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int presetAt(QPointF point) const;

    double m_rate;
    std::function<void(double)> m_onSelect;
    int m_hovered = -1;
};
