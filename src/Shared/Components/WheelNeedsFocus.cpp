#include "Shared/Components/WheelNeedsFocus.h"

#include <QEvent>
#include <QWidget>

namespace {

class UnfocusedWheelFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        // Ignored and filtered: the application hands the wheel to the parents.
        event->ignore();
        return true;
    }
};

}  // namespace

void wheelNeedsFocus(QWidget& control)
{
    if (control.focusPolicy() == Qt::WheelFocus)
        control.setFocusPolicy(Qt::StrongFocus);
    control.installEventFilter(new UnfocusedWheelFilter(&control));
}
