#pragma once

#include <memory>

// Whether a compositing manager runs, so that windows can be translucent and fade.
class CompositorStatus {
public:
    virtual ~CompositorStatus() = default;
    virtual bool isCompositing() const = 0;

    // The backend for the display the application runs on: the X11 compositing-manager
    // selection on xcb, "never" on displays without one (offscreen).
    static CompositorStatus& shared();
    static std::unique_ptr<CompositorStatus> makeForApplication();
};
