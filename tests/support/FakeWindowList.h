#pragma once

#include "Platform/WindowList.h"

// A window list for tests without an X server: the windows as given (frontmost first), filtered
// by the options as the real list is.
class FakeWindowList final : public WindowList {
public:
    std::vector<WindowInfo> all;
    std::optional<uint32_t> active;
    int reads = 0;

    std::vector<WindowInfo> windows(const WindowListOptions& options) override
    {
        ++reads;
        std::vector<WindowInfo> out;
        for (const WindowInfo& w : all)
            if ((!options.onScreenOnly || w.isOnScreen) && (options.includeDesktopElements || !w.isDesktopElement))
                out.push_back(w);
        return out;
    }
    std::optional<uint32_t> activeWindow() override { return active; }
};
