#include "Features/Annotate/Components/AnnotateMockupTransformModifier.h"

#include "Features/Annotate/Services/AnnotateExportPainting.h"
#include "Features/Annotate/Services/MockupExportViewForAnnotate.h"
#include "Features/Annotate/State/AnnotateState.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

AnnotateMockupTransformModifier::Values AnnotateMockupTransformModifier::Values::of(const AnnotateState& state)
{
    return {
        .cornerRadius = state.mockupCornerRadius(),
        .rotationX = state.mockupRotationX(),
        .rotationY = state.mockupRotationY(),
        .rotationZ = state.mockupRotationZ(),
        .perspective = state.mockupPerspective(),
        .shadowIntensity = state.mockupShadowIntensity(),
    };
}

AnnotateMockupShadow AnnotateMockupTransformModifier::Values::shadow() const
{
    return AnnotateMockupShadow::forMockup(rotationX, rotationY, perspective, shadowIntensity);
}

AnnotateMockupTransformModifier::AnnotateMockupTransformModifier(AnnotateState& state, QObject* parent)
    : QObject(parent), m_state(&state), m_displayed(Values::of(state)), m_from(m_displayed)
{
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(springDuration);
    // A critically damped feel: fast start, no overshoot to speak of.
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (!m_state)
            return;
        const double t = value.toDouble();
        const Values target = Values::of(*m_state);
        const auto mix = [t](double a, double b) { return a + (b - a) * t; };
        m_displayed.rotationX = mix(m_from.rotationX, target.rotationX);
        m_displayed.rotationY = mix(m_from.rotationY, target.rotationY);
        m_displayed.rotationZ = mix(m_from.rotationZ, target.rotationZ);
        m_displayed.perspective = mix(m_from.perspective, target.perspective);
        emit changed();
    });
    for (auto signal : {&AnnotateState::mockupRotationXChanged, &AnnotateState::mockupRotationYChanged,
                        &AnnotateState::mockupRotationZChanged, &AnnotateState::mockupPerspectiveChanged,
                        &AnnotateState::mockupCornerRadiusChanged, &AnnotateState::mockupShadowIntensityChanged})
        connect(&state, signal, this, &AnnotateMockupTransformModifier::stateValuesChanged);
}

void AnnotateMockupTransformModifier::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit changed();
}

bool AnnotateMockupTransformModifier::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void AnnotateMockupTransformModifier::finishAnimation()
{
    m_animation->stop();
    if (m_state)
        m_displayed = Values::of(*m_state);
    emit changed();
}

void AnnotateMockupTransformModifier::stateValuesChanged()
{
    if (!m_state)
        return;
    const Values target = Values::of(*m_state);
    m_displayed.cornerRadius = target.cornerRadius;
    m_displayed.shadowIntensity = target.shadowIntensity;
    const bool tiltChanged = target.rotationX != m_displayed.rotationX || target.rotationY != m_displayed.rotationY
                             || target.rotationZ != m_displayed.rotationZ || target.perspective != m_displayed.perspective;
    if (!tiltChanged || !m_enabled) {
        // Hidden cards take the new tilt at once.
        if (!m_enabled)
            m_displayed = target;
        emit changed();
        return;
    }
    m_from = m_displayed;
    m_animation->stop();
    m_animation->start();
}

std::optional<QPolygonF> AnnotateMockupTransformModifier::projectedCorners(const Values& values, const QRectF& frame)
{
    return MockupExportViewForAnnotate::projectedCorners(frame, values.rotationX, values.rotationY, values.rotationZ,
                                                         values.perspective);
}

void AnnotateMockupTransformModifier::paint(QPainter& painter, const QImage& content, const QRectF& frame,
                                            const Values& values, double scale)
{
    if (frame.isEmpty() || content.isNull())
        return;
    const QRectF local(QPointF(0, 0), frame.size());
    QTransform tilt = QTransform::fromTranslate(frame.left(), frame.top());
    if (const std::optional<QPolygonF> corners = projectedCorners(values, frame)) {
        QTransform projected;
        if (QTransform::quadToQuad(QPolygonF({local.topLeft(), local.topRight(), local.bottomRight(), local.bottomLeft()}),
                                   *corners, projected))
            tilt = projected;
    }
    const double radius = std::max(values.cornerRadius, 0.0) * scale;
    QPainterPath outline;
    outline.addRoundedRect(local, radius, radius);

    const AnnotateMockupShadow shadow = values.shadow();
    const double opacity = std::clamp(values.shadowIntensity, 0.0, 1.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (opacity > 0) {
        // The tilted outline moved by the offset, blurred in the painter's units.
        const QTransform toShadow = tilt * QTransform::fromTranslate(shadow.offsetX * scale, shadow.offsetY * scale);
        const double sigma = std::max(shadow.radius, 0.0) / 2 * scale;
        const int margin = int(std::ceil(3 * sigma)) + 1;
        const QRect area = toShadow.map(outline).boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
        QImage mask(area.size(), QImage::Format_Alpha8);
        if (!area.isEmpty() && !mask.isNull()) {
            mask.fill(0);
            {
                QPainter maskPainter(&mask);
                maskPainter.setRenderHint(QPainter::Antialiasing);
                maskPainter.setTransform(toShadow * QTransform::fromTranslate(-area.x(), -area.y()));
                maskPainter.fillPath(outline, Qt::black);
            }
            AnnotateExportPainting::blurMask(mask, sigma);
            painter.setOpacity(opacity);
            painter.drawImage(area.topLeft(), mask);
            painter.setOpacity(1);
        }
    }
    painter.setTransform(tilt, true);
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.drawImage(local, content, QRectF(content.rect()));
    painter.restore();
}
