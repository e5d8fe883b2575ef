#pragma once

#include "Shared/Styles/ColorScheme.h"

#include <QTimer>
#include <QWidget>

class HistoryScrollController;

// The browser grid's slim overlay scrollbar, drawn from a scroll controller at the panel's scale:
// a 10 point track with a 4 point thumb (at least 40 points high) along its trailing edge. It
// shows while the content overflows and the grid scrolls, the pointer rests on the track or the
// thumb is dragged, and hides 0.8 s after the last of these; hidden, it lets the pointer through.
// Dragging the thumb scrolls through the controller. GUI thread.
class HistoryFloatingScrollbar final : public QWidget {
    Q_OBJECT
public:
    HistoryFloatingScrollbar(HistoryScrollController& controller, QWidget* parent = nullptr);

    void setPanelScale(double scale);
    void setColorScheme(ColorScheme scheme);

    bool isShown() const;
    bool isHovering() const { return m_hovering; }
    bool isDragging() const { return m_dragging; }
    bool isScrolling() const { return m_scrolling; }
    // The thumb in widget pixels.
    QRectF thumbRect() const;
    // The track's width in widget pixels at the current scale.
    int trackPixelWidth() const;

signals:
    void shownChanged(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void offsetChanged();
    void startHideTimer();
    void hideTimerFired();
    void refresh();

    HistoryScrollController& m_controller;
    double m_scale = 1;
    ColorScheme m_scheme = ColorScheme::light;
    bool m_hovering = false;
    bool m_dragging = false;
    bool m_scrolling = false;
    bool m_shown = false;
    double m_dragStartOffset = 0;
    double m_dragStartY = 0;  // global, screen pixels
    QTimer m_hideTimer;
};
