#pragma once

#include "Features/Recording/Overlays/RecordingEffectTiming.h"

#include <optional>

// How the keystroke badge shows over time: hidden at first; a key scales it in (alpha to 1 and
// scale 0.9 to 1 in 0.15 s, easing out) when it is hidden or fading, else pulses it (scale 1,
// 1.06, 1 in 0.12 s); `displayDuration` after the last key it fades out (alpha to 0 in 0.4 s,
// easing in). Every value is a function of the clock's time, so the window only draws it.
class KeystrokeBadgeAnimation {
public:
    enum class Answer { scaleIn, pulse };

    // A key at `now` (times on one monotonic clock, never going back).
    Answer show(double now, double displayDuration);

    // The badge's alpha and scale (about its centre) at `time`, at or after the last key.
    double opacity(double time) const;
    double scale(double time) const;
    // Whether the badge is headed for full view or still at least half seen at `time`: what an
    // opaque window shows of it.
    bool isMostlyShown(double time) const;
    // When the fade-out begins (none before the first key).
    std::optional<double> fadeStart() const { return m_fadeAt; }
    // When the badge next changes without another key: `time` itself while it moves, the fade's
    // start while it rests shown, none once it rests hidden.
    std::optional<double> nextChange(double time) const;

    static constexpr double kScaleInDuration = 0.15;
    static constexpr double kPulseDuration = 0.12;
    static constexpr double kFadeOutDuration = 0.4;

private:
    RecordingEffectTiming::Tween alphaTween(double time) const;

    RecordingEffectTiming::Tween m_alpha;  // the last alpha change asked for
    std::optional<double> m_scaleInStart;
    std::optional<double> m_pulseStart;
    std::optional<double> m_fadeAt;
};
