#include "Shared/Styles/TextColour.h"

#include "Shared/Styles/SystemColors.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

void setTextColour(QWidget* widget, const QColor& colour)
{
    if (!widget)
        return;
    const bool buttonText = qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QCheckBox*>(widget)
        && !qobject_cast<QRadioButton*>(widget);
    const QPalette::ColorRole role = buttonText ? QPalette::ButtonText : QPalette::WindowText;
    if (!buttonText)
        widget->setForegroundRole(role);
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

void styleAsLink(QPushButton* button)
{
    if (!button)
        return;
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    setTextColour(button, button->palette().color(QPalette::Link));
}

void styleAsDestructive(QAbstractButton* button)
{
    setTextColour(button, SystemColors::red());
}
