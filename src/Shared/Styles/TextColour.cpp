#include "Shared/Styles/TextColour.h"

#include "Shared/Styles/SystemColors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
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

namespace {

class PaletteFollower final : public QObject {
public:
    PaletteFollower(QWidget* widget, std::function<void()> apply)
        : QObject(widget)
        , m_apply(std::move(apply))
    {
        widget->installEventFilter(this);
    }

    void run()
    {
        // Setting a colour announces a palette change of its own.
        if (m_running)
            return;
        m_running = true;
        m_apply();
        m_running = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange))
            run();
        return false;
    }

private:
    std::function<void()> m_apply;
    bool m_running = false;
};

} // namespace

void followPalette(QWidget* widget, std::function<void()> apply)
{
    if (!widget || !apply)
        return;
    (new PaletteFollower(widget, std::move(apply)))->run();
}

QPalette inheritedPalette(const QWidget* widget)
{
    const QWidget* parent = widget && !widget->isWindow() ? widget->parentWidget() : nullptr;
    return parent ? parent->palette() : QApplication::palette(widget);
}

void followTextColour(QWidget* widget, std::function<QColor(const QPalette& inherited)> pick)
{
    if (!pick)
        return;
    followPalette(widget, [widget, pick = std::move(pick)] {
        const QColor colour = pick(inheritedPalette(widget));
        const bool buttonText = qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QCheckBox*>(widget)
            && !qobject_cast<QRadioButton*>(widget);
        const QPalette::ColorRole role = buttonText ? QPalette::ButtonText : QPalette::WindowText;
        if (widget->palette().isBrushSet(QPalette::Active, role) && widget->palette().color(QPalette::Active, role) == colour
            && widget->palette().color(QPalette::Inactive, role) == colour)
            return;
        setTextColour(widget, colour);
    });
}

void setTextColour(QWidget* widget, ColorToken token)
{
    followTextColour(widget, [token](const QPalette& inherited) { return token.resolve(inherited); });
}

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, ColorToken token)
{
    followPalette(widget, [widget, role, token] {
        const QColor colour = token.resolve(inheritedPalette(widget));
        QPalette palette = widget->palette();
        if (palette.isBrushSet(QPalette::Active, role) && palette.color(QPalette::Active, role) == colour
            && palette.color(QPalette::Inactive, role) == colour)
            return;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, colour);
        widget->setPalette(palette);
    });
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
