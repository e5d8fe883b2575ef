#include "Services/Capture/AreaSelection/CoordinateBubbleStyle.h"

#include <QGuiApplication>

namespace CoordinateBubbleStyle {

QFont font()
{
    QFont f = QGuiApplication::font();
    f.setPointSizeF(10);
    f.setWeight(QFont::Medium);
    return f;
}

QColor textColor()
{
    return QColor::fromRgbF(0.05f, 0.05f, 0.05f, 1.0f);
}

QColor backgroundColor()
{
    return QColor(Qt::transparent);
}

QColor shadowColor()
{
    return QColor(Qt::white);
}

}  // namespace CoordinateBubbleStyle
