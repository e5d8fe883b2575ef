#pragma once

#include "Platform/SyntheticPointerInput.h"

#include <vector>

// Records what would be posted; the pointer is where the test or the last warp put it.
class FakeSyntheticPointerInput : public SyntheticPointerInput {
public:
    bool isAvailable() const override { return available; }
    bool postWheelClick(WheelDirection direction) override
    {
        if (!available || failClicks)
            return false;
        clicks.push_back(direction);
        return true;
    }
    bool warpPointer(QPoint rootPixel) override
    {
        if (!available)
            return false;
        warps.push_back(rootPixel);
        pointer.rootPosition = rootPixel;
        return true;
    }
    std::optional<PointerState> queryPointer() override
    {
        if (!available)
            return std::nullopt;
        return pointer;
    }

    bool available = true;
    // Clicks are refused while set (a server that stopped answering).
    bool failClicks = false;
    PointerState pointer;
    std::vector<WheelDirection> clicks;
    std::vector<QPoint> warps;
};
