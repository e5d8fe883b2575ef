#pragma once

#include <span>

// The timing of the recording effects' animations, as Core Animation times its animations: a
// cubic Bézier curve from (0, 0) to (1, 1) maps the share of the duration gone to the share of
// the change made. Times are seconds of one monotonic clock.
namespace RecordingEffectTiming {

struct Curve {
    double x1, y1, x2, y2;
    // The share of the change at share `t` of the time, t clamped to 0...1.
    double at(double t) const;
};
inline constexpr Curve linear{0, 0, 1, 1};
inline constexpr Curve easeIn{0.42, 0, 1, 1};
inline constexpr Curve easeOut{0, 0, 0.58, 1};
inline constexpr Curve easeInEaseOut{0.42, 0, 0.58, 1};

// Core Animation's length of an animation given none (0 or less).
inline constexpr double kDefaultDuration = 0.25;

// A value moving from `from` to `to` in `duration` seconds from `start`; before the start it is
// `from`, after the end `to`.
struct Tween {
    double start = 0;
    double duration = 0;
    double from = 0;
    double to = 0;
    Curve curve = linear;

    double at(double time) const;
    bool isRunning(double time) const { return time >= start && time < start + duration; }
    double end() const { return start + duration; }
};

// Values at key times (both ascending, 0...1, the same count), straight lines between them, at
// share `t` of the time (clamped to 0...1).
double keyframes(std::span<const double> values, std::span<const double> keyTimes, double t);

}  // namespace RecordingEffectTiming
