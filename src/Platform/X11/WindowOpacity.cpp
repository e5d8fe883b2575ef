#include "Platform/X11/WindowOpacity.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QWidget>

namespace WindowOpacity {

bool isSupported()
{
    // "wayland", "wayland-egl", "wayland-brcm": the plugin has no window opacity.
    return !QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

void set(QWidget& window, double opacity)
{
    if (isSupported())
        window.setWindowOpacity(opacity);
}

QVariantAnimation* animation(QWidget* window, QObject* parent)
{
    if (isSupported())
        return new QPropertyAnimation(window, "windowOpacity", parent);
    // The window stays at full opacity: the values run from there, to nothing.
    auto* timing = new QVariantAnimation(parent);
    timing->setStartValue(1.0);
    return timing;
}

} // namespace WindowOpacity
