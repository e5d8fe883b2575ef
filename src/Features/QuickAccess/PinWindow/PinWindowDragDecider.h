#pragma once

#include <QPointF>
#include <QString>

#include <optional>
#include <variant>

// Who moves a pinned window while its image is dragged: the window itself, following the pointer
// after 4 points of travel, or the window manager's own move once it has moved the window first.
// Points are in one global space in which a window's origin is the pointer minus the grab offset.
class PinWindowDragDecider {
public:
    struct Tracking {
        QPointF startScreenPoint, grabOffset, initialFrameOrigin;
        bool operator==(const Tracking&) const = default;
    };
    struct Manual {
        QPointF grabOffset, appliedFrameOrigin;
        bool operator==(const Manual&) const = default;
    };
    struct Idle {
        bool operator==(const Idle&) const = default;
    };
    struct Native {
        bool operator==(const Native&) const = default;
    };
    using Mode = std::variant<Tracking, Manual, Idle, Native>;

    const Mode& mode() const { return m_mode; }

    void begin(QPointF startScreenPoint, QPointF grabOffset, QPointF initialFrameOrigin);
    void end() { m_mode = Idle{}; }
    bool isManual() const { return std::holds_alternative<Manual>(m_mode); }

    // The origin the window is to take now, or none when it is not to move it.
    std::optional<QPointF> dragged(QPointF screenPoint, QPointF currentFrameOrigin);

    // Whether `current` is more than 2 points from `reference` in x or in y.
    static bool frameMoved(QPointF current, QPointF reference);

    // "idle", "native", "tracking(start: (x, y), grab: …, initial: …)", "manual(grab: …, applied: …)".
    static QString describe(const Mode& mode);

    bool operator==(const PinWindowDragDecider&) const = default;

private:
    QPointF applyingManualMove(QPointF screenPoint, QPointF grabOffset);

    Mode m_mode = Idle{};
};

// The zoom step of a wheel or touchpad scroll and of a pinch delta; none when locked or when the
// input is zero or not finite.
namespace PinWindowZoomSteps {
std::optional<double> scrollZoomStep(double dx, double dy, bool precise, bool isLocked);
std::optional<double> magnifyZoomStep(double magnification, bool isLocked);
}  // namespace PinWindowZoomSteps
