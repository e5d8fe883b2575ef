#pragma once

#include <QObject>

#include <functional>

class QVariantAnimation;

// How far a control's hover look has come in: 0 at rest, 1 while it is active (hovered, its menu
// open, a drag running). A change of the target eases in and out over `milliseconds`, or jumps
// where no motion is wanted; `changed` runs on each step. GUI thread.
class PinWindowHoverProgress final : public QObject {
public:
    PinWindowHoverProgress(int milliseconds, std::function<void()> changed, QObject* parent);

    void setActive(bool active, bool animate = true);
    bool isActive() const { return m_active; }
    double value() const { return m_value; }
    // The value between `rest` and `active` for the progress now.
    double between(double rest, double active) const { return rest + (active - rest) * m_value; }

private:
    QVariantAnimation* m_animation;
    std::function<void()> m_changed;
    bool m_active = false;
    double m_value = 0;
};
