#pragma once

#include <QEasingCurve>
#include <QObject>

#include <functional>
#include <optional>

class QVariantAnimation;

// How a drawn value moves to a new target: over `durationMs`, along `curve`, which maps the
// elapsed fraction (0 … 1) to the fraction of the way covered (0 at the start, 1 at the end).
struct HistoryMotion {
    int durationMs = 0;
    std::function<double(double)> curve;

    static HistoryMotion eased(double seconds, const QEasingCurve& easing);
    // A damped spring of `response` seconds (the period of its undamped swing) and
    // `dampingFraction` (1 critical), run until it has settled within 0.1 % of the way.
    static HistoryMotion spring(double response, double dampingFraction);
};

// The position of a spring started at 0 towards 1 after `seconds`.
double historySpringPosition(double seconds, double response, double dampingFraction);

// A value as it is drawn: its target is known at once, the drawn value follows it with a motion
// or jumps to it. A new target starts from wherever the value stands. GUI thread.
class HistoryAnimatedValue final : public QObject {
    Q_OBJECT
public:
    explicit HistoryAnimatedValue(double value = 0, QObject* parent = nullptr);

    // Moves to `target` with `motion`; none jumps there. The same target again changes nothing.
    void setTarget(double target, const std::optional<HistoryMotion>& motion = std::nullopt);
    // Ends a move where it was going.
    void finish();
    double target() const { return m_target; }
    double value() const { return m_value; }
    bool isRunning() const;
    // The running move, for tests to step through.
    QVariantAnimation& animation() { return *m_animation; }

signals:
    // Each step, and the jump.
    void valueChanged(double value);
    // The value has reached its target.
    void settled();

private:
    void step(double progress);

    QVariantAnimation* m_animation;
    std::function<double(double)> m_curve;
    double m_from = 0;
    double m_target = 0;
    double m_value = 0;
};
