#include "Features/Recording/Overlays/KeystrokeBadgeAnimation.h"

#include <array>

using namespace RecordingEffectTiming;

namespace {
constexpr std::array kPulseValues{1.0, 1.06, 1.0};
constexpr std::array kPulseKeyTimes{0.0, 0.4, 1.0};
}  // namespace

RecordingEffectTiming::Tween KeystrokeBadgeAnimation::alphaTween(double time) const
{
    // The fade is due from its moment on, from the alpha the badge has then.
    if (m_fadeAt && time >= *m_fadeAt)
        return {*m_fadeAt, kFadeOutDuration, m_alpha.at(*m_fadeAt), 0, easeIn};
    return m_alpha;
}

KeystrokeBadgeAnimation::Answer KeystrokeBadgeAnimation::show(double now, double displayDuration)
{
    m_alpha = alphaTween(now);
    m_fadeAt.reset();
    Answer answer;
    // The alpha it is headed for: below 1 while hidden or fading.
    if (m_alpha.to < 1) {
        m_alpha = {now, kScaleInDuration, m_alpha.at(now), 1, easeOut};
        m_scaleInStart = now;
        answer = Answer::scaleIn;
    } else {
        m_pulseStart = now;
        answer = Answer::pulse;
    }
    m_fadeAt = now + displayDuration;
    return answer;
}

double KeystrokeBadgeAnimation::opacity(double time) const
{
    return alphaTween(time).at(time);
}

bool KeystrokeBadgeAnimation::isMostlyShown(double time) const
{
    const Tween alpha = alphaTween(time);
    return alpha.to >= 1 || alpha.at(time) >= 0.5;
}

double KeystrokeBadgeAnimation::scale(double time) const
{
    const auto running = [time](const std::optional<double>& start, double duration) {
        return start && time >= *start && time < *start + duration;
    };
    const bool pulsing = running(m_pulseStart, kPulseDuration);
    const bool scalingIn = running(m_scaleInStart, kScaleInDuration);
    // The animation added last wins while both run.
    if (pulsing && (!scalingIn || *m_pulseStart >= *m_scaleInStart))
        return keyframes(kPulseValues, kPulseKeyTimes, easeInEaseOut.at((time - *m_pulseStart) / kPulseDuration));
    if (scalingIn)
        return Tween{*m_scaleInStart, kScaleInDuration, 0.9, 1.0, easeOut}.at(time);
    return 1;
}

std::optional<double> KeystrokeBadgeAnimation::nextChange(double time) const
{
    const auto running = [time](const std::optional<double>& start, double duration) {
        return start && time >= *start && time < *start + duration;
    };
    if (running(m_pulseStart, kPulseDuration) || running(m_scaleInStart, kScaleInDuration) || alphaTween(time).isRunning(time))
        return time;
    if (m_fadeAt && time < *m_fadeAt)
        return *m_fadeAt;
    return std::nullopt;
}
