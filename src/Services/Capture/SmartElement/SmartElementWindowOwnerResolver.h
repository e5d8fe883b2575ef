#pragma once

#include "Platform/ScreenTopology.h"

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <optional>

class WindowList;

// The program whose window lies under a point, so that an element look-up can keep to it, and
// that window's outer frame (bottom-left global points), shown when the program has no element.
struct SmartElementWindowOwner {
    int32_t pid = 0;
    QRectF windowFrame;
    bool operator==(const SmartElementWindowOwner&) const = default;
};

// Tells which program's window lies under a point. GUI thread.
class SmartElementWindowOwnerResolving {
public:
    virtual ~SmartElementWindowOwnerResolving() = default;
    // `point` in bottom-left global points; none when no window of another program is there.
    virtual std::optional<SmartElementWindowOwner> resolveOwner(QPointF point) const = 0;
};

// Looks through the shown ordinary windows, frontmost first, for the first one under a point. Our
// own windows (those of `ownPid`, from the X-Resource extension) and windows of no known process
// are passed over, as are panels, menus, overlays and other non-ordinary layers. GUI thread.
class SmartElementWindowOwnerResolver : public SmartElementWindowOwnerResolving {
public:
    struct Dependencies {
        WindowList& windows;
        // The displays, to reach root pixels from global points.
        std::function<ScreenTopology()> screens;
        int32_t ownPid = 0;
    };

    explicit SmartElementWindowOwnerResolver(Dependencies dependencies);

    // `point` in bottom-left global points.
    std::optional<SmartElementWindowOwner> resolveOwner(QPointF point) const override;

private:
    Dependencies m_dependencies;
};
