#include "Features/QuickAccess/PinWindow/PinWindowHoverProgress.h"

#include <QVariantAnimation>

PinWindowHoverProgress::PinWindowHoverProgress(int milliseconds, std::function<void()> changed, QObject* parent)
    : QObject(parent), m_animation(new QVariantAnimation(this)), m_changed(std::move(changed))
{
    m_animation->setDuration(milliseconds);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_value = value.toDouble();
        if (m_changed)
            m_changed();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        m_value = m_animation->endValue().toDouble();
        if (m_changed)
            m_changed();
    });
}

void PinWindowHoverProgress::setActive(bool active, bool animate)
{
    if (m_active == active)
        return;
    m_active = active;
    m_animation->stop();
    if (!animate) {
        m_value = active ? 1.0 : 0.0;
        if (m_changed)
            m_changed();
        return;
    }
    m_animation->setStartValue(m_value);
    m_animation->setEndValue(active ? 1.0 : 0.0);
    m_animation->start();
}
