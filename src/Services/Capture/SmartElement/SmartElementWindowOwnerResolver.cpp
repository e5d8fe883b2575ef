#include "Services/Capture/SmartElement/SmartElementWindowOwnerResolver.h"

#include "Platform/WindowList.h"

SmartElementWindowOwnerResolver::SmartElementWindowOwnerResolver(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
}

std::optional<SmartElementWindowOwner> SmartElementWindowOwnerResolver::resolveOwner(QPointF point) const
{
    const ScreenTopology screens = m_dependencies.screens ? m_dependencies.screens() : ScreenTopology();
    if (screens.isEmpty())
        return std::nullopt;
    const QPointF rootPixel = screens.rootPixelsFromTopLeft(screens.topLeftFromBottomLeft(point));
    for (const WindowInfo& window : m_dependencies.windows.windows({.onScreenOnly = true, .includeDesktopElements = false})) {
        if (!window.ownerPid || window.layer != WindowLayer::normal || *window.ownerPid == m_dependencies.ownPid)
            continue;
        const QRectF frame = QRectF(window.frame).normalized();
        if (frame.width() <= 0 || frame.height() <= 0)
            continue;
        if (frame.contains(rootPixel))
            return SmartElementWindowOwner{*window.ownerPid, screens.bottomLeftFromRootPixels(frame)};
    }
    return std::nullopt;
}
