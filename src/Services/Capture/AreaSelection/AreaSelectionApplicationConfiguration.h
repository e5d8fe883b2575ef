#pragma once

#include "Services/Capture/ImmediateMenuBarPopoverCapture.h"
#include "Services/Capture/ShareableContent.h"

#include <vector>

// The inputs of window picking; its presence in a session enables picking.
struct AreaSelectionApplicationConfiguration {
    // The shareable content already being fetched, when there is one.
    ShareableContentTask prefetchedContentTask;
    // Leave this program's windows out of the pickable windows.
    bool excludeOwnApplication = false;
    // The popovers grabbed when the capture began, pickable at once.
    std::vector<ImmediateMenuBarPopoverCapture> immediateMenuBarPopoverCaptures;
};
