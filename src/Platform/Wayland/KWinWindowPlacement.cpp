#include "Platform/Wayland/KWinWindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The two interfaces of KDE's plasma-shell protocol, as far as they are used here (version 1:
// get_surface; destroy, set_output, set_position), written out: Debian ships no header for them.
extern const wl_interface kPlasmaSurfaceInterface;
const wl_interface* kPlasmaNoTypes[2] = {};
const wl_interface* kPlasmaGetSurfaceTypes[] = {&kPlasmaSurfaceInterface, &wl_surface_interface};
const wl_interface* kPlasmaSetOutputTypes[] = {&wl_output_interface};

const wl_message kPlasmaShellRequests[] = {
    {"get_surface", "no", kPlasmaGetSurfaceTypes},
};
const wl_interface kPlasmaShellInterface = {"org_kde_plasma_shell", 1, 1, kPlasmaShellRequests, 0, nullptr};

const wl_message kPlasmaSurfaceRequests[] = {
    {"destroy", "", kPlasmaNoTypes},
    {"set_output", "o", kPlasmaSetOutputTypes},
    {"set_position", "ii", kPlasmaNoTypes},
};
const wl_interface kPlasmaSurfaceInterface = {"org_kde_plasma_surface", 1, 3, kPlasmaSurfaceRequests, 0, nullptr};

constexpr uint32_t kPlasmaGetSurface = 0;
constexpr uint32_t kPlasmaSurfaceDestroy = 0;
constexpr uint32_t kPlasmaSurfaceSetPosition = 2;

struct PlasmaRegistry {
    wl_registry* registry = nullptr;
    wl_proxy* shell = nullptr;
};

void plasmaGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* found = static_cast<PlasmaRegistry*>(data);
    if (!found->shell && std::strcmp(interface, kPlasmaShellInterface.name) == 0)
        found->shell = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kPlasmaShellInterface, 1));
}

void plasmaGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kPlasmaRegistryListener = {plasmaGlobal, plasmaGlobalRemove};

wl_display* qtDisplay()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

wl_surface* qtSurface(QWindow& window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native && window.handle() ? static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window)) : nullptr;
}

} // namespace

std::unique_ptr<KWinWindowPlacement> KWinWindowPlacement::create()
{
    if (QGuiApplication::platformName() != u"wayland"_s)
        return nullptr;
    wl_display* display = qtDisplay();
    if (!display)
        return nullptr;
    // The globals on a queue of this object's: a round trip there dispatches nothing of Qt's.
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
    PlasmaRegistry found;
    found.registry = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    wl_registry_add_listener(found.registry, &kPlasmaRegistryListener, &found);
    const bool answered = wl_display_roundtrip_queue(display, queue) >= 0;
    wl_registry_destroy(found.registry);
    if (!answered || !found.shell) {
        if (found.shell)
            wl_proxy_destroy(found.shell);
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    return std::unique_ptr<KWinWindowPlacement>(new KWinWindowPlacement(display, queue, found.shell));
}

KWinWindowPlacement::KWinWindowPlacement(wl_display* display, wl_event_queue* queue, wl_proxy* shell)
    : m_display(display), m_queue(queue), m_shell(shell)
{
}

KWinWindowPlacement::~KWinWindowPlacement()
{
    for (auto it = m_surfaces.begin(); it != m_surfaces.end(); ++it) {
        disconnect(it->destroyed);
        if (it->surface)
            wl_proxy_marshal_flags(it->surface, kPlasmaSurfaceDestroy, nullptr, wl_proxy_get_version(it->surface), WL_MARSHAL_FLAG_DESTROY);
    }
    wl_proxy_destroy(m_shell);
    wl_display_flush(m_display);
    wl_event_queue_destroy(m_queue);
}

void KWinWindowPlacement::follow()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool KWinWindowPlacement::isPlaced(const QWidget& w)
{
    if (!w.isWindow() || w.isFullScreen() || !w.windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    const Qt::WindowType type = w.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

bool KWinWindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Hide && type != QEvent::Expose)
        return false;
    if (type == QEvent::Expose) {
        // The first buffer is committed while this expose is handled, right after this filter.
        auto* window = qobject_cast<QWindow*>(watched);
        const auto it = window ? m_surfaces.find(window) : m_surfaces.end();
        if (it != m_surfaces.end() && !it->surface && window->isExposed() && it->widget)
            place(*it->widget, *window);
        return false;
    }
    if (type == QEvent::Hide) {
        // Qt makes a new Wayland surface at the next show.
        if (auto* window = qobject_cast<QWindow*>(watched))
            forget(window);
        else if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow() && widget->windowHandle())
            forget(widget->windowHandle());
        return false;
    }
    if (type == QEvent::Show)
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            // Its window shown by itself (as around a grab).
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->windowHandle() == window && isPlaced(*widget))
                    watch(*widget, *window);
            return false;
        }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || !isPlaced(*widget))
        return false;
    if (type == QEvent::Move) {
        // Qt's Wayland windows learn no position: the platform's own move events are not the program's.
        if (event->spontaneous())
            return false;
        const QPoint at = static_cast<QMoveEvent*>(event)->pos();
        request(*widget, at);
        if (QWindow* window = widget->windowHandle(); window && widget->isVisible())
            if (wl_proxy* surface = m_surfaces.value(window).surface) {
                wl_proxy_marshal_flags(surface, kPlasmaSurfaceSetPosition, nullptr, wl_proxy_get_version(surface), 0, at.x(), at.y());
                wl_display_flush(m_display);
            }
        return false;
    }
    // Shown: sent before the window maps; placed once it is first exposed.
    if (QWindow* window = widget->windowHandle())
        watch(*widget, *window);
    return false;
}

void KWinWindowPlacement::watch(QWidget& widget, QWindow& window)
{
    if (m_surfaces.contains(&window))
        return;
    // Shown again, it goes where the program last put it.
    if (!m_requested.contains(&widget))
        request(widget, widget.pos());
    Placed placed{&widget, nullptr, {}};
    placed.destroyed = connect(&window, &QObject::destroyed, this, [this, at = &window] { forget(at); });
    m_surfaces.insert(&window, placed);
}

void KWinWindowPlacement::request(QWidget& widget, QPoint at)
{
    if (!m_requested.contains(&widget))
        connect(&widget, &QObject::destroyed, this, [this, gone = &widget] { m_requested.remove(gone); });
    m_requested.insert(&widget, at);
}

void KWinWindowPlacement::place(QWidget& widget, QWindow& window)
{
    wl_surface* surface = qtSurface(window);
    if (!surface)
        return;
    wl_proxy* plasma = wl_proxy_marshal_flags(m_shell, kPlasmaGetSurface, &kPlasmaSurfaceInterface, wl_proxy_get_version(m_shell), 0,
                                              nullptr, surface);
    if (!plasma)
        return;
    m_surfaces[&window].surface = plasma;
    const QPoint at = m_requested.value(&widget, widget.pos());
    wl_proxy_marshal_flags(plasma, kPlasmaSurfaceSetPosition, nullptr, wl_proxy_get_version(plasma), 0, at.x(), at.y());
}

void KWinWindowPlacement::forget(QWindow* window)
{
    const auto it = m_surfaces.find(window);
    if (it == m_surfaces.end())
        return;
    disconnect(it->destroyed);
    if (it->surface)
        wl_proxy_marshal_flags(it->surface, kPlasmaSurfaceDestroy, nullptr, wl_proxy_get_version(it->surface), WL_MARSHAL_FLAG_DESTROY);
    m_surfaces.erase(it);
}
