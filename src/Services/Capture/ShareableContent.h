#pragma once

#include "Platform/ScreenGrabber.h"
#include "Platform/ScreenTopology.h"
#include "Platform/WindowList.h"
#include "Services/Capture/SharedTask.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <vector>

// A program that owns windows on the screen: its process and the class part of WM_CLASS.
struct RunningApplication {
    std::optional<int32_t> processId;
    QString applicationName;

    bool operator==(const RunningApplication&) const = default;
};

// What can be captured at one moment: the displays, the windows (frontmost first) and the
// programs that own them (in the order their first window appears).
struct ShareableContent {
    ScreenTopology topology;
    std::vector<WindowInfo> windows;
    std::vector<RunningApplication> applications;

    const std::vector<DisplayInfo>& displays() const { return topology.displays(); }

    // The programs of `windows`, one per process (or, without a process id, per name); windows
    // that name neither are left out.
    static std::vector<RunningApplication> applicationsOf(const std::vector<WindowInfo>& windows);
};

using ShareableContentResult = std::expected<std::shared_ptr<const ShareableContent>, ScreenGrabError>;
using ShareableContentTask = std::shared_ptr<SharedTask<ShareableContentResult>>;

// One kind of content query.
enum class ShareableContentCacheMode {
    standard,          // no desktop window needed
    desktopInclusive,  // the desktop window too (to leave desktop icons or widgets out of a capture)
};

struct ShareableContentCacheModeInfo {
    ShareableContentCacheMode mode;
    QStringView raw;
};
inline constexpr std::array kShareableContentCacheModes{
    ShareableContentCacheModeInfo{ShareableContentCacheMode::standard, u"standard"},
    ShareableContentCacheModeInfo{ShareableContentCacheMode::desktopInclusive, u"desktop-inclusive"},
};
QStringView toRaw(ShareableContentCacheMode mode);
std::optional<ShareableContentCacheMode> shareableContentCacheModeFromRaw(QStringView raw);  // exact, case-sensitive

inline ShareableContentCacheMode shareableContentCacheMode(bool includeDesktopWindows)
{
    return includeDesktopWindows ? ShareableContentCacheMode::desktopInclusive : ShareableContentCacheMode::standard;
}

// The window-list query of a mode: standard lists every window but the desktop, shown or not;
// desktop-inclusive lists the shown windows with the desktop window.
WindowListOptions windowListOptions(ShareableContentCacheMode mode);

// One cached query of a mode. The entry holds the task: a fetch still running and a finished one
// (successful or not) look the same.
struct ShareableContentCacheEntry {
    ShareableContentCacheMode mode;
    ShareableContentTask task;
};

// Reads the content of a mode from the platform, on the calling thread.
ShareableContentResult queryShareableContent(ScreenTopologySource& topology, WindowList& windows,
                                             ShareableContentCacheMode mode);
