#include "Platform/Wayland/WaylandOutputModes.h"

#include <wayland-client.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

struct WaylandModeRegistry {
    std::vector<std::unique_ptr<WaylandBoundOutput>> outputs;
};

void waylandModeGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t, const char*, const char*, int32_t transform)
{
    auto* output = static_cast<WaylandBoundOutput*>(data);
    output->mode.position = QPoint(x, y);
    output->mode.transform = transform;
}

void waylandModeMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    if (flags & WL_OUTPUT_MODE_CURRENT)
        static_cast<WaylandBoundOutput*>(data)->mode.pixels = QSize(width, height);
}

void waylandModeDone(void*, wl_output*) {}
void waylandModeScale(void*, wl_output*, int32_t) {}

void waylandModeName(void* data, wl_output*, const char* name)
{
    static_cast<WaylandBoundOutput*>(data)->mode.name = QString::fromUtf8(name);
}

void waylandModeDescription(void*, wl_output*, const char*) {}

const wl_output_listener kWaylandModeOutputListener = {
    waylandModeGeometry, waylandModeMode, waylandModeDone, waylandModeScale, waylandModeName, waylandModeDescription,
};

void waylandModeGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    if (std::strcmp(interface, wl_output_interface.name) == 0)
        static_cast<WaylandModeRegistry*>(data)->outputs.push_back(bindWaylandOutput(registry, name, version));
}

void waylandModeGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kWaylandModeRegistryListener = {waylandModeGlobal, waylandModeGlobalRemove};

} // namespace

WaylandBoundOutput::~WaylandBoundOutput()
{
    if (!proxy)
        return;
    if (wl_output_get_version(proxy) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
        wl_output_release(proxy);
    else
        wl_output_destroy(proxy);
}

std::unique_ptr<WaylandBoundOutput> bindWaylandOutput(wl_registry* registry, uint32_t name, uint32_t version)
{
    auto output = std::make_unique<WaylandBoundOutput>();
    output->proxy = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, std::min<uint32_t>(version, 4)));
    wl_output_add_listener(output->proxy, &kWaylandModeOutputListener, output.get());
    return output;
}

std::vector<WaylandOutputMode> readWaylandOutputModes()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return {};
    WaylandModeRegistry state;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kWaylandModeRegistryListener, &state);
    std::vector<WaylandOutputMode> modes;
    // The globals, then every output's events.
    if (wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0)
        for (const auto& output : state.outputs)
            modes.push_back(output->mode);
    state.outputs.clear();
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return modes;
}

std::optional<double> waylandOutputScale(const WaylandOutputMode& mode, QSize logical)
{
    QSize pixels = mode.pixels;
    if (mode.transform % 2 == 1)
        pixels.transpose();
    if (pixels.isEmpty() || logical.isEmpty())
        return std::nullopt;
    const double scale = std::round(double(pixels.width()) / logical.width() * 120.0) / 120.0;
    return scale > 0 ? std::optional(scale) : std::nullopt;
}
