#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <utility>

// A two-way binding: how a control reads and writes a value it does not own.
template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(T)> set;
};

// `value` snapped to the nearest multiple of `step` (halves away from zero), then raised to
// `lower` and lowered to `upper`. A step of zero or less (or not a number) snaps nothing: the
// value is only clamped.
template <std::floating_point T>
T steppedValue(T value, T step, T lower, T upper)
{
    T result = value;
    if (step > T(0))
        result = step * std::round(value / step);
    if (result < lower)
        result = lower;
    if (result > upper)
        result = upper;
    return result;
}

// A binding that reads the wrapped value unchanged and writes it snapped to `step` within
// [lower, upper], as sliders with steps need.
template <std::floating_point T>
Binding<T> stepped(Binding<T> binding, T step, T lower, T upper)
{
    return {binding.get, [set = std::move(binding.set), step, lower, upper](T value) { set(steppedValue(value, step, lower, upper)); }};
}
