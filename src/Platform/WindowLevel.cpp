#include "Platform/WindowLevel.h"

#include <QVariant>
#include <QWidget>

namespace WindowLevel {

void set(QWidget& window, int level)
{
    window.setProperty(property, level);
}

std::optional<int> of(const QWidget& window)
{
    const QVariant level = window.property(property);
    if (level.isValid())
        return level.toInt();
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return std::nullopt;
    return normal;
}

}  // namespace WindowLevel
