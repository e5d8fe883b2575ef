#pragma once

#include "Services/Capture/ShareableContent.h"
#include "Services/Capture/WindowSelectionSnapshot.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class WindowSelectionQueryService;

// Finds, without asking the user, the window the user is working in: the window manager's active
// window, matched among the pickable windows of its application by frame; else the frontmost
// pickable window. GUI thread; an answer whose resolver is gone is dropped.
class ActiveWindowResolver : public QObject {
public:
    struct Options {
        // Required: the pickable windows.
        WindowSelectionQueryService* query = nullptr;
        // The active window and its frame; null: no active window is found.
        std::shared_ptr<WindowList> windows;
        std::shared_ptr<ScreenTopologySource> topology;
    };

    explicit ActiveWindowResolver(Options options, QObject* parent = nullptr);
    ~ActiveWindowResolver() override;

    static ActiveWindowResolver& shared();

    // None when the content could not be loaded or no window can be picked.
    void resolveActiveWindowTarget(ShareableContentTask prefetchedContentTask,
                                   std::function<void(std::optional<WindowCaptureTarget>)> done);

    // The active window's application and frame (bottom-left global points, whole points), read now.
    struct FocusedWindow {
        std::optional<QString> bundleIdentifier;
        QRectF frame;
    };
    std::optional<FocusedWindow> focusedWindow();

    // --- Pure steps

    // The candidate of the focused window's application whose frame is most like its frame; of
    // equal scores the frontmost.
    static std::optional<WindowCaptureTarget> focusedWindowTarget(const WindowSelectionSnapshot& snapshot,
                                                                  const std::optional<FocusedWindow>& focused);
    // Distance of the midpoints plus the differences of the widths and of the heights.
    static double frameDistance(const QRectF& a, const QRectF& b);
    // A window's frame in bottom-left global points, whole points.
    static QRectF focusedWindowFrame(const WindowInfo& window, const ScreenTopology& screens);

private:
    Options m_options;
    WindowSelectionQueryService& m_query;
};
