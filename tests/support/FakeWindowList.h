#pragma once

#include "Platform/WindowList.h"

#include <QString>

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

// An on-screen window with a title made from its id.
inline WindowInfo fakeWindow(uint32_t id, QRect rootFrame, int layer, QString owner, int32_t pid)
{
    WindowInfo w;
    w.windowId = id;
    w.frame = rootFrame;
    w.layer = layer;
    w.isOnScreen = true;
    w.ownerPid = pid;
    w.ownerName = std::move(owner);
    w.title = QStringLiteral("Window %1").arg(id);
    return w;
}
