#include "Features/Recording/Overlays/RecordingEffectTiming.h"

#include <algorithm>
#include <cmath>

namespace RecordingEffectTiming {

namespace {

double bezier(double a, double b, double t)
{
    // One coordinate of the curve through 0, a, b, 1.
    const double u = 1 - t;
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

double bezierSlope(double a, double b, double t)
{
    const double u = 1 - t;
    return 3 * u * u * a + 6 * u * t * (b - a) + 3 * t * t * (1 - b);
}

}  // namespace

double Curve::at(double t) const
{
    t = std::clamp(t, 0.0, 1.0);
    if (t == 0 || t == 1)
        return t;
    // The curve's parameter whose x is t: Newton's steps, bisection when they stall.
    double s = t;
    for (int i = 0; i < 8; ++i) {
        const double error = bezier(x1, x2, s) - t;
        if (std::abs(error) < 1e-7)
            return bezier(y1, y2, s);
        const double slope = bezierSlope(x1, x2, s);
        if (std::abs(slope) < 1e-6)
            break;
        s = std::clamp(s - error / slope, 0.0, 1.0);
    }
    double low = 0, high = 1;
    s = t;
    for (int i = 0; i < 40; ++i) {
        const double x = bezier(x1, x2, s);
        if (std::abs(x - t) < 1e-7)
            break;
        (x < t ? low : high) = s;
        s = (low + high) / 2;
    }
    return bezier(y1, y2, s);
}

double Tween::at(double time) const
{
    if (time <= start)
        return from;
    if (duration <= 0 || time >= start + duration)
        return to;
    return from + (to - from) * curve.at((time - start) / duration);
}

double keyframes(std::span<const double> values, std::span<const double> keyTimes, double t)
{
    if (values.empty())
        return 0;
    t = std::clamp(t, 0.0, 1.0);
    const std::size_t n = std::min(values.size(), keyTimes.size());
    for (std::size_t i = 1; i < n; ++i) {
        if (t <= keyTimes[i]) {
            const double span = keyTimes[i] - keyTimes[i - 1];
            const double share = span > 0 ? (t - keyTimes[i - 1]) / span : 1;
            return values[i - 1] + (values[i] - values[i - 1]) * share;
        }
    }
    return values[n - 1];
}

}  // namespace RecordingEffectTiming
