#pragma once

#include "Services/Capture/ShareableContent.h"

#include <QObject>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class DiagnosticLogger;
class QDateTime;

// The cached content queries (GUI thread), one per mode: prefetched while the permission is
// held, dropped when the displays change or the permission goes. Continuations run on the GUI
// thread and are dropped once the cache is gone.
class ShareableContentCache : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        std::shared_ptr<ScreenTopologySource> topology;
        std::shared_ptr<WindowList> windows;
        Clock* clock = nullptr;
        DiagnosticLogger* logger = nullptr;
        // Whether prefetching is allowed (the permission is held).
        std::function<bool()> hasPermission;
        // Runs a query off the GUI thread; empty: Qt's global thread pool.
        std::function<void(std::function<void()>)> runInBackground;
    };

    explicit ShareableContentCache(Dependencies dependencies, QObject* parent = nullptr);

    // The cached task of the mode (a new one when none or when forced); none without permission.
    ShareableContentTask prefetch(bool includeDesktopWindows, bool forceRefresh);
    // A task of one new query, not cached.
    ShareableContentTask fetch(bool includeDesktopWindows);
    // The content for one capture: the given task, else the cache, else a forced refresh, else
    // (without permission) a direct query. Only the last attempt's error reaches `done`.
    void load(ShareableContentTask prefetchedContentTask, bool includeDesktopWindows,
              std::function<void(const ShareableContentResult&)> done);

    const std::optional<ShareableContentCacheEntry>& entry(ShareableContentCacheMode mode) const;
    void setEntry(std::optional<ShareableContentCacheEntry> entry, ShareableContentCacheMode mode);
    // Clears the entry of `mode`, or of both modes when none. A running fetch goes on.
    void invalidate(std::optional<ShareableContentCacheMode> mode = std::nullopt);

    // Follows Qt's screens (added, removed, moved, resized); needs a QGuiApplication.
    void observeScreens();
    // Displays were added, removed, moved or resized: drops both entries on the next turn of the
    // event loop.
    void screenParametersChanged();

private:
    std::optional<ShareableContentCacheEntry>& slot(ShareableContentCacheMode mode);
    void logLoad(ShareableContentCacheMode mode, QStringView source, const QDateTime& startedAt);

    Dependencies m_deps;
    std::optional<ShareableContentCacheEntry> m_standard;
    std::optional<ShareableContentCacheEntry> m_desktopInclusive;
};
