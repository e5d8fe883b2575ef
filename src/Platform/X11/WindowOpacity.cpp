#include "Platform/X11/WindowOpacity.h"

#include "Platform/X11/X11Connection.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QWidget>

#include <xcb/xcb.h>

namespace WindowOpacity {

bool isSupported()
{
    // "wayland", "wayland-egl", "wayland-brcm": the plugin has no window opacity.
    return !QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

void set(QWidget& window, double opacity)
{
    if (!isSupported())
        return;
    window.setWindowOpacity(opacity);
    // Qt sends the property change with its next batch of requests, which an animation that only
    // changes the opacity never brings: every step of a fade would wait for its end.
    if (xcb_connection_t* connection = X11::applicationConnection(); connection && window.isVisible())
        xcb_flush(connection);
}

QVariantAnimation* animation(QWidget* window, QObject* parent)
{
    if (isSupported()) {
        auto* animation = new QPropertyAnimation(window, "windowOpacity", parent);
        // Each step sent at once, as set() does.
        QObject::connect(animation, &QVariantAnimation::valueChanged, window, [window] {
            if (xcb_connection_t* connection = X11::applicationConnection(); connection && window->isVisible())
                xcb_flush(connection);
        });
        return animation;
    }
    // The window stays at full opacity: the values run from there, to nothing.
    auto* timing = new QVariantAnimation(parent);
    timing->setStartValue(1.0);
    return timing;
}

} // namespace WindowOpacity
