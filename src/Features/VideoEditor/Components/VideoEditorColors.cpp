#include "Features/VideoEditor/Components/VideoEditorColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor disabledControlText() { return QGuiApplication::palette().color(QPalette::Disabled, QPalette::ButtonText); }

} // namespace

namespace ZoomColors {

QColor primary() { return QGuiApplication::palette().color(QPalette::Highlight); }

QColor primaryDark()
{
    QColor c = primary();
    c.setAlphaF(0.85f * c.alphaF());
    return c;
}

QColor disabled() { return disabledControlText(); }

} // namespace ZoomColors

namespace SpeedColors {

QColor speedUp() { return QColor::fromRgbF(0.95f, 0.55f, 0.15f); }
QColor slowDown() { return QColor::fromRgbF(0.2f, 0.55f, 0.95f); }
QColor neutral() { return QColor(142, 142, 147); }
QColor disabled() { return disabledControlText(); }

} // namespace SpeedColors
