#pragma once

#include "Services/Capture/ImmediateMenuBarPopoverCapture.h"
#include "Services/Capture/ImmediateQuickLookCapture.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Capture/WindowSelectionSnapshot.h"

#include <QHash>
#include <QSet>
#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class DiagnosticLogger;
class ScreenCapturePermission;
class ScreenGrabber;
class ScreenCaptureManager;

// A shareable window with the name of the program that owns it.
struct ShareableWindow {
    WindowInfo window;
    // Empty when the program is not known by name.
    QString applicationName;
};

// Builds the windows the user can pick (front to back, bottom-left global points, with display
// and kind), from the window list joined with the shareable content, and resolves a window
// number to its shareable window. GUI thread; asynchronous answers arrive there, and are dropped
// when the service is gone first.
class WindowSelectionQueryService : public QObject {
public:
    // One entry of the window list, its bounds in top-left global points.
    struct RawWindowInfo {
        uint32_t windowID = 0;
        std::optional<int> layer;
        std::optional<QRectF> quartzBounds;
        double alpha = 1.0;
        bool isOnScreen = false;
        std::optional<int32_t> ownerPID;
        std::optional<QString> ownerName;
        std::optional<QString> title;

        bool operator==(const RawWindowInfo&) const = default;
    };

    struct Options {
        // The window list and the displays.
        std::shared_ptr<WindowList> windows;
        std::shared_ptr<ScreenTopologySource> topology;
        // Display images for the immediate grabs, taken only while the permission holds.
        std::shared_ptr<ScreenGrabber> grabber;
        std::shared_ptr<ScreenCapturePermission> permission;
        // A fresh standard content query, never from a cache.
        std::function<ShareableContentTask()> fetchShareableContent;
        DiagnosticLogger* logger = nullptr;  // required
        // The process whose windows are this program's; empty: this process.
        std::optional<int32_t> ownProcessId;
        // Reads the window list off the GUI thread; empty: Qt's global thread pool.
        std::function<void(std::function<void()>)> runInBackground;
    };

    explicit WindowSelectionQueryService(Options options, QObject* parent = nullptr);
    // Over the manager's platform, its fresh content queries and its logger.
    explicit WindowSelectionQueryService(ScreenCaptureManager& manager, QObject* parent = nullptr);
    ~WindowSelectionQueryService() override;

    // The process's service over ScreenCaptureManager::shared() (App's wiring builds it).
    static WindowSelectionQueryService& shared();

    using SnapshotCompletion = std::function<void(std::optional<WindowSelectionSnapshot>)>;

    // The pickable ordinary windows (never popovers) that are in the shareable content: the given
    // task's, else a fresh query's. None only when the content could not be loaded (logged).
    void prepareSnapshot(ShareableContentTask prefetchedContentTask, bool excludeOwnApplication, SnapshotCompletion done);
    // At once, from the window list alone, popovers included.
    WindowSelectionSnapshot immediateSnapshot(bool excludeOwnApplication);
    // The targets' windows that are still on screen: listed, not transparent, with bounds, and
    // owned by the same process (when both name one). Safe on any thread.
    QSet<uint32_t> visibleWindowIDs(const std::vector<WindowCaptureTarget>& targets);
    // The shown shareable window of that number: the given task's content, else (or when it is
    // not there) a fresh query's. None when not found or when the content fails (logged).
    void resolveWindow(uint32_t windowID, ShareableContentTask prefetchedContentTask,
                       std::function<void(std::optional<WindowInfo>)> done);

    // --- Immediate grabs: synchronous, from the window list and display images only, each display
    // imaged at most once per call. Empty without permission.

    // Every open popover, front to back, masked to its rounded outline.
    std::vector<ImmediateMenuBarPopoverCapture> captureImmediateMenuBarPopoverCaptures(bool excludeOwnApplication);
    // Every visible preview (Quick Look) window, clipped to its display.
    std::vector<ImmediateQuickLookCapture> captureImmediateQuickLookCaptures();
    // Shown, not transparent, larger than 32 points both ways, and a preview window: one whose
    // program's name (WM_CLASS class) contains "quicklook" in any letter case.
    static bool shouldRetainQuickLookWindow(const RawWindowInfo& window);

    // The window list (shown windows unless `includeOffscreen`), front to back.
    std::vector<RawWindowInfo> rawWindowInfoList(bool includeOffscreen);
    // The content of the given task, else of a fresh query.
    void loadShareableContent(ShareableContentTask prefetchedContentTask, std::function<void(const ShareableContentResult&)> done);

    std::optional<int32_t> ownProcessId() const { return m_ownProcessId; }

    // --- Pure steps

    static std::vector<RawWindowInfo> rawWindowInfo(const std::vector<WindowInfo>& windows, const ScreenTopology& screens);
    // The content's shown windows by number, with their programs' names.
    static QHash<uint32_t, ShareableWindow> shareableWindowsByID(const ShareableContent& content);
    static WindowSelectionSnapshot snapshot(const std::vector<RawWindowInfo>& list,
                                            const QHash<uint32_t, ShareableWindow>& shareableWindowsByID,
                                            const ScreenTopology& screens, std::optional<int32_t> ownProcessId,
                                            bool excludeOwnApplication, bool includesMenuBarPopovers);
    // Top-left global points to bottom-left, about the main display's height.
    static QRectF appKitGlobalRect(const QRectF& quartzGlobalRect, const ScreenTopology& screens);
    // The display under the rectangle's midpoint, else the one it overlaps most; none off-screen.
    static std::optional<uint32_t> displayID(const QRectF& rect, const ScreenTopology& screens);
    // The smallest whole-point rectangle holding `rect` (floor of the minimum edges, ceiling of
    // the maximum edges).
    static QRectF integralRect(const QRectF& rect);

private:
    static bool isQuickLookWindow(const RawWindowInfo& window);
    ScreenTopology currentScreens() const;
    void runInBackground(std::function<void()> work);

    Options m_options;
    DiagnosticLogger& m_logger;
    std::optional<int32_t> m_ownProcessId;
};
