#include "Features/History/HistoryAnimatedValue.h"

#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kSettledWithin = 0.001;
// e^-x (1 + x) falls below 0.001 at x = 9.25: a critically damped spring has settled then.
constexpr double kCriticalSettleRadians = 9.25;

int milliseconds(double seconds)
{
    return std::max(1, int(std::lround(seconds * 1000)));
}
}  // namespace

double historySpringPosition(double seconds, double response, double dampingFraction)
{
    const double omega = 2 * std::numbers::pi / std::max(response, 1e-3);
    const double zeta = std::max(dampingFraction, 0.0);
    const double t = std::max(seconds, 0.0);
    if (zeta >= 1)  // critical (more damping is drawn as critical)
        return 1 - std::exp(-omega * t) * (1 + omega * t);
    const double damped = omega * std::sqrt(1 - zeta * zeta);
    return 1 - std::exp(-zeta * omega * t) * (std::cos(damped * t) + zeta * omega / damped * std::sin(damped * t));
}

HistoryMotion HistoryMotion::eased(double seconds, const QEasingCurve& easing)
{
    return {milliseconds(seconds), [easing](double p) { return easing.valueForProgress(p); }};
}

HistoryMotion HistoryMotion::spring(double response, double dampingFraction)
{
    const double omega = 2 * std::numbers::pi / std::max(response, 1e-3);
    const double zeta = std::clamp(dampingFraction, 0.05, 1.0);
    // The swing's envelope e^(-ζωt) / √(1 − ζ²) bounds the distance left.
    const double settle = zeta >= 1 ? kCriticalSettleRadians / omega
                                    : std::log(1 / (kSettledWithin * std::sqrt(1 - zeta * zeta))) / (zeta * omega);
    return {std::max(1, int(std::ceil(settle * 1000))), [settle, response, zeta](double p) {
                return p >= 1 ? 1.0 : historySpringPosition(p * settle, response, zeta);
            }};
}

HistoryAnimatedValue::HistoryAnimatedValue(double value, QObject* parent)
    : QObject(parent), m_animation(new QVariantAnimation(this)), m_target(value), m_value(value)
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& p) { step(p.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        if (m_value != m_target) {
            m_value = m_target;
            emit valueChanged(m_value);
        }
        emit settled();
    });
}

bool HistoryAnimatedValue::isRunning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void HistoryAnimatedValue::setTarget(double target, const std::optional<HistoryMotion>& motion)
{
    if (target == m_target && (isRunning() || m_value == target))
        return;
    m_animation->stop();
    m_target = target;
    if (!motion || !motion->curve || m_value == target) {
        const bool moved = m_value != target;
        m_value = target;
        if (moved)
            emit valueChanged(m_value);
        emit settled();
        return;
    }
    m_from = m_value;
    m_curve = motion->curve;
    m_animation->setDuration(std::max(1, motion->durationMs));
    m_animation->start();
}

void HistoryAnimatedValue::finish()
{
    if (isRunning())
        m_animation->setCurrentTime(m_animation->duration());
}

void HistoryAnimatedValue::step(double progress)
{
    if (!isRunning() || !m_curve)
        return;  // set-up of a stopped animation, not a step
    const double value = m_from + (m_target - m_from) * m_curve(progress);
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(m_value);
}
