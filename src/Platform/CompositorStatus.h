#pragma once

#include <memory>

// Whether a compositing manager runs, so that windows can be translucent and fade.
class CompositorStatus {
public:
    virtual ~CompositorStatus() = default;
    virtual bool isCompositing() const = 0;

    // The process's status, from the platform loader (PlatformServices).
    static CompositorStatus& shared();
    // The backend for the display the application runs on, made now: the X11
    // compositing-manager selection on xcb, "never" on displays without one (offscreen).
    static std::unique_ptr<CompositorStatus> makeForApplication();
};

// A Wayland compositor draws every window itself: translucency always works.
class WaylandCompositorStatus final : public CompositorStatus {
public:
    bool isCompositing() const override { return true; }
};
