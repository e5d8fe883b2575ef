#include "Shared/Components/RevealTransition.h"

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>
#include <QWidget>

namespace {

constexpr char kAnimationName[] = "dz_revealTransition";

void settle(QWidget* widget, bool revealed)
{
    widget->setMaximumHeight(QWIDGETSIZE_MAX);
    widget->setGraphicsEffect(nullptr);
    widget->setVisible(revealed);
}

}  // namespace

void RevealTransition::setRevealed(QWidget* widget, bool revealed, int milliseconds)
{
    auto* running = widget->findChild<QVariantAnimation*>(QLatin1String(kAnimationName), Qt::FindDirectChildrenOnly);
    double from = widget->isVisible() ? 1 : 0;
    if (running) {
        from = running->currentValue().toDouble();
        delete running;
    }
    const double to = revealed ? 1 : 0;
    if (!widget->window()->isVisible() || milliseconds <= 0 || from == to) {
        settle(widget, revealed);
        return;
    }
    auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!opacity) {
        opacity = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(opacity);
    }
    const int height = widget->sizeHint().height();
    auto* animation = new QVariantAnimation(widget);
    animation->setObjectName(QLatin1String(kAnimationName));
    animation->setDuration(milliseconds);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(from);
    animation->setEndValue(to);
    QObject::connect(animation, &QVariantAnimation::valueChanged, widget, [widget, opacity, height](const QVariant& value) {
        const double shown = value.toDouble();
        opacity->setOpacity(shown);
        widget->setMaximumHeight(int(height * shown + 0.5));
    });
    QObject::connect(animation, &QVariantAnimation::finished, widget, [widget, revealed] { settle(widget, revealed); });
    opacity->setOpacity(from);
    widget->setMaximumHeight(int(height * from + 0.5));
    widget->show();
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
