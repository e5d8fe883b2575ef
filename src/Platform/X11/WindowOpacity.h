#pragma once

class QObject;
class QVariantAnimation;
class QWidget;

// A top-level window's opacity where the windowing system applies it (X11 through
// _NET_WM_WINDOW_OPACITY). Qt's Wayland plugin cannot set it and warns at every change, so there
// the calls below change nothing: the window shows at full opacity and fades end at once visually,
// while their timing stays. Each change is sent to the server at once, so every step of a fade
// reaches the compositor. GUI thread.
namespace WindowOpacity {

// Whether the platform applies window opacity.
bool isSupported();
// QWidget::setWindowOpacity where supported, sent at once.
void set(QWidget& window, double opacity);
// An animation of the window's opacity (start and end values, duration and curve still to be set):
// a QPropertyAnimation of "windowOpacity" that sends each step where supported, else an animation
// of the same timing that changes nothing, so what waits for its end still runs.
QVariantAnimation* animation(QWidget* window, QObject* parent);

} // namespace WindowOpacity
