#include "Services/Capture/WindowCaptureImagePath.h"

WindowCaptureImagePath WindowCaptureImagePaths::resolve(WindowCaptureTargetKind targetKind, bool hasShareableWindow,
                                                        bool hasRetainedMenuBarPopover)
{
    if (hasShareableWindow)
        return WindowCaptureImagePath::shareableWindow;
    if (targetKind == WindowCaptureTargetKind::menuBarPopover)
        return hasRetainedMenuBarPopover ? WindowCaptureImagePath::retainedMenuBarPopover : WindowCaptureImagePath::liveMenuBarPopover;
    return WindowCaptureImagePath::areaFallback;
}
