#pragma once

#include <QEasingCurve>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

// One animation of the panel window: its frame (top-left global points) and its opacity to the
// given ends, over `seconds`. An end that is none stays as it is.
struct HistoryPanelAnimation {
    std::optional<QRect> frame;
    std::optional<double> opacity;
    double seconds = 0;
    QEasingCurve easing;
};

namespace HistoryPanelEasing {
// Cubic Bézier timing curves through the control points (x1, y1) and (x2, y2).
QEasingCurve cubicBezier(double x1, double y1, double x2, double y2);
QEasingCurve easeIn();
QEasingCurve easeOut();
QEasingCurve easeInEaseOut();
}  // namespace HistoryPanelEasing

// Runs the panel's animations. A new animation of a window replaces the one still running on it,
// whose `done` is then never called. `done` runs on the GUI thread once the animation has ended,
// never from inside `animate`; not at all when the window goes first.
class HistoryPanelAnimator {
public:
    virtual ~HistoryPanelAnimator() = default;
    virtual void animate(QWidget& window, const HistoryPanelAnimation& animation, std::function<void()> done) = 0;
};

// QPropertyAnimation of "geometry" and "windowOpacity", in one parallel group per window.
class QtHistoryPanelAnimator final : public HistoryPanelAnimator {
public:
    void animate(QWidget& window, const HistoryPanelAnimation& animation, std::function<void()> done) override;
};
