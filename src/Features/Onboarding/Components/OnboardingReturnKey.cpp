#include "Features/Onboarding/Components/OnboardingReturnKey.h"

#include <QAbstractButton>
#include <QPointer>
#include <QShortcut>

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
