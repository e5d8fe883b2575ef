#include "Services/Capture/ShareableContent.h"

#include "Shared/Extensions/RawValueTable.h"

#include <QSet>

QStringView toRaw(ShareableContentCacheMode mode)
{
    return RawValueTable::rawOf(kShareableContentCacheModes, &ShareableContentCacheModeInfo::mode, mode);
}

std::optional<ShareableContentCacheMode> shareableContentCacheModeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kShareableContentCacheModes, &ShareableContentCacheModeInfo::mode, raw);
}

WindowListOptions windowListOptions(ShareableContentCacheMode mode)
{
    WindowListOptions options;
    options.onScreenOnly = mode == ShareableContentCacheMode::desktopInclusive;
    options.includeDesktopElements = mode == ShareableContentCacheMode::desktopInclusive;
    return options;
}

std::vector<RunningApplication> ShareableContent::applicationsOf(const std::vector<WindowInfo>& windows)
{
    std::vector<RunningApplication> applications;
    QSet<int32_t> pids;
    QSet<QString> namesWithoutPid;
    for (const WindowInfo& window : windows) {
        if (window.ownerPid) {
            if (pids.contains(*window.ownerPid))
                continue;
            pids.insert(*window.ownerPid);
            applications.push_back({window.ownerPid, window.ownerName.value_or(QString())});
        } else if (window.ownerName && !window.ownerName->isEmpty()) {
            if (namesWithoutPid.contains(*window.ownerName))
                continue;
            namesWithoutPid.insert(*window.ownerName);
            applications.push_back({std::nullopt, *window.ownerName});
        }
    }
    return applications;
}

ShareableContentResult queryShareableContent(ScreenTopologySource& topology, WindowList& windows,
                                             ShareableContentCacheMode mode)
{
    auto displays = topology.currentTopology();
    if (!displays)
        return std::unexpected(displays.error());
    auto content = std::make_shared<ShareableContent>();
    content->topology = std::move(*displays);
    content->windows = windows.windows(windowListOptions(mode));
    content->applications = ShareableContent::applicationsOf(content->windows);
    return std::shared_ptr<const ShareableContent>(std::move(content));
}
