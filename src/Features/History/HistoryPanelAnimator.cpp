#include "Features/History/HistoryPanelAnimator.h"
#include "Platform/X11/WindowOpacity.h"

#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {
constexpr const char* kGroupProperty = "dzHistoryPanelAnimation";
}  // namespace

namespace HistoryPanelEasing {

QEasingCurve cubicBezier(double x1, double y1, double x2, double y2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}

QEasingCurve easeIn()
{
    return cubicBezier(0.42, 0, 1, 1);
}

QEasingCurve easeOut()
{
    return cubicBezier(0, 0, 0.58, 1);
}

QEasingCurve easeInEaseOut()
{
    return cubicBezier(0.42, 0, 0.58, 1);
}

}  // namespace HistoryPanelEasing

void QtHistoryPanelAnimator::animate(QWidget& window, const HistoryPanelAnimation& animation, std::function<void()> done)
{
    if (auto* running = window.property(kGroupProperty).value<QParallelAnimationGroup*>()) {
        // Replaced: its end is not reported.
        running->disconnect();
        running->stop();
        running->deleteLater();
    }
    if (!animation.frame && !animation.opacity) {
        QTimer::singleShot(0, &window, [done = std::move(done)] {
            if (done)
                done();
        });
        return;
    }
    auto* group = new QParallelAnimationGroup(&window);
    const int ms = std::max(1, static_cast<int>(std::lround(animation.seconds * 1000)));
    const auto add = [&](const char* property, const QVariant& end) {
        QVariantAnimation* step = QByteArrayView(property) == "windowOpacity" ? WindowOpacity::animation(&window, group)
                                                                              : new QPropertyAnimation(&window, property, group);
        step->setDuration(ms);
        step->setEasingCurve(animation.easing);
        step->setEndValue(end);
        group->addAnimation(step);
    };
    if (animation.frame)
        add("geometry", *animation.frame);
    if (animation.opacity && WindowOpacity::isSupported())
        add("windowOpacity", *animation.opacity);
    window.setProperty(kGroupProperty, QVariant::fromValue(group));
    QPointer<QWidget> target(&window);
    QObject::connect(group, &QAbstractAnimation::finished, group, [group, target, done = std::move(done)] {
        if (target && target->property(kGroupProperty).value<QParallelAnimationGroup*>() == group)
            target->setProperty(kGroupProperty, QVariant());
        group->deleteLater();
        if (done)
            done();
    });
    group->start();
}
