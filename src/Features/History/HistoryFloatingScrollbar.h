#pragma once

#include "Shared/Styles/ColorScheme.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class HistoryAnimatedValue;
class HistoryScrollController;

// The browser grid's slim overlay scrollbar, drawn from a scroll controller at the panel's scale:
// a 10 point track with a 4 point thumb (at least 40 points high) along its trailing edge. It
// shows while the content overflows and the grid scrolls, the pointer rests on the track or the
// thumb is dragged, and hides 0.8 s after the last of these; hidden, it lets the pointer through.
// It fades in and out over 0.22 s and its thumb changes colour over 0.15 s (both ease in and out);
// with reduced motion both jump. Dragging the thumb scrolls through the controller. GUI thread.
class HistoryFloatingScrollbar final : public QWidget {
    Q_OBJECT
public:
    static constexpr double fadeSeconds = 0.22, thumbColourSeconds = 0.15;

    HistoryFloatingScrollbar(HistoryScrollController& controller, QWidget* parent = nullptr);

    void setPanelScale(double scale);
    void setColorScheme(ColorScheme scheme);
    // Asked at each change; none means motion is fine.
    void setReduceMotion(std::function<bool()> reduceMotion);

    // Whether it is meant to be shown; what is drawn follows with the fade.
    bool isShown() const;
    // The opacity drawn now, 0 hidden … 1 shown, and its move.
    double opacity() const;
    HistoryAnimatedValue& fade() { return *m_opacity; }
    // The thumb's opacity for its state (dragged, hovered, idle) in the scheme, and as drawn now.
    double thumbTargetAlpha() const;
    double thumbAlpha() const;
    HistoryAnimatedValue& thumbFade() { return *m_thumbAlpha; }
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
    bool reducesMotion() const { return m_reduceMotion && m_reduceMotion(); }

    HistoryScrollController& m_controller;
    std::function<bool()> m_reduceMotion;
    double m_scale = 1;
    ColorScheme m_scheme = ColorScheme::light;
    bool m_hovering = false;
    bool m_dragging = false;
    bool m_scrolling = false;
    bool m_shown = false;
    double m_dragStartOffset = 0;
    double m_dragStartY = 0;  // global, screen pixels
    QTimer m_hideTimer;
    HistoryAnimatedValue* m_opacity;  // after the state it is drawn from
    HistoryAnimatedValue* m_thumbAlpha;
};
