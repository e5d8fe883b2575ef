#include "Features/Onboarding/Components/OnboardingStepParts.h"

#include "Features/Onboarding/Components/OnboardingStepContainer.h"

#include <QAbstractButton>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

QShortcut* answerReturn(QWidget* screen, QAbstractButton* button)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Return), screen, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QPointer<QAbstractButton> target(button);
    QObject::connect(shortcut, &QShortcut::activated, screen, [target] {
        if (target && target->isEnabled())
            target->click();
    });
    return shortcut;
}

OnboardingStepContainer* hostInStepContainer(QWidget* step, QWidget* column, std::function<void()> onBack)
{
    auto* container = new OnboardingStepContainer(column, std::move(onBack), step);
    auto* layout = new QVBoxLayout(step);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
    return container;
}
