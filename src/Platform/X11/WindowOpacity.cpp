#include "Platform/X11/WindowOpacity.h"

#include "Platform/X11/X11Connection.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QWidget>

#include <xcb/xcb.h>

namespace WindowOpacity {

namespace {

// Qt leaves the property change in the connection's output buffer until something else sends:
// during a fade nothing may, so every step would reach the compositor at once, at the end.
void sendNow()
{
    if (xcb_connection_t* connection = X11::applicationConnection())
        xcb_flush(connection);
}

class OpacityAnimation final : public QPropertyAnimation {
public:
    OpacityAnimation(QWidget* window, QObject* parent) : QPropertyAnimation(window, "windowOpacity", parent) {}

protected:
    void updateCurrentValue(const QVariant& value) override
    {
        QPropertyAnimation::updateCurrentValue(value);
        sendNow();
    }
};

} // namespace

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
    sendNow();
}

QVariantAnimation* animation(QWidget* window, QObject* parent)
{
    if (isSupported())
        return new OpacityAnimation(window, parent);
    // The window stays at full opacity: the values run from there, to nothing.
    auto* timing = new QVariantAnimation(parent);
    timing->setStartValue(1.0);
    return timing;
}

} // namespace WindowOpacity
