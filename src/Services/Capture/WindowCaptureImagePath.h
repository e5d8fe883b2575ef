#pragma once

#include "Services/Capture/WindowCaptureTarget.h"

// How a window target becomes pixels.
enum class WindowCaptureImagePath {
    shareableWindow,         // the window itself, alone
    retainedMenuBarPopover,  // the popover image grabbed when the capture started
    liveMenuBarPopover,      // the popover grabbed now, on its own
    areaFallback,            // the target's frame captured as an area
};

namespace WindowCaptureImagePaths {
// A shareable window wins whatever the kind; a popover uses its retained grab when there is one.
WindowCaptureImagePath resolve(WindowCaptureTargetKind targetKind, bool hasShareableWindow, bool hasRetainedMenuBarPopover);
} // namespace WindowCaptureImagePaths
