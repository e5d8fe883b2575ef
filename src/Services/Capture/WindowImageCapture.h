#pragma once

#include "Platform/ScreenTopology.h"
#include "Services/Capture/CaptureError.h"
#include "Services/Capture/WindowCaptureTarget.h"

#include <QImage>
#include <QObject>
#include <QRectF>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

class DiagnosticLogger;
class ScreenGrabber;
struct WindowInfo;

// The pixels of one window on its own (GUI thread): grabbed off the GUI thread at its display's
// pixel density, answered on the GUI thread; answers for a capture that is gone are dropped.
class WindowImageCapture : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        std::shared_ptr<ScreenGrabber> grabber;
        DiagnosticLogger* logger = nullptr;
        // Runs a grab and the pixel work after it off the GUI thread; empty: Qt's global thread pool.
        std::function<void(std::function<void()>)> runInBackground;
    };

    struct WindowImage {
        QImage image;
        double scaleFactor = 1.0;  // at least 1
    };

    explicit WindowImageCapture(Dependencies dependencies, QObject* parent = nullptr);

    // The window of the shareable content, trimmed of its transparent margin; an error when the
    // grab fails or comes back smaller than its frame at the display's scale. `screens` are the
    // displays now, `fallbackTarget` names the display to assume when the window is on none.
    void captureWindow(const WindowInfo& window, const ScreenTopology& screens, const WindowCaptureTarget& fallbackTarget,
                       bool showCursor, std::function<void(std::expected<WindowImage, CaptureError>)> done);
    // A menu bar popover grabbed by its window id, scaled by its pixels over its frame; none when
    // the grab fails or is empty.
    void captureMenuBarPopover(const WindowCaptureTarget& target, std::function<void(std::optional<WindowImage>)> done);

    // The display's scale, else the main display's (2 without displays), at least 1.
    static double resolvedScaleFactor(const ScreenTopology& screens, const QRectF& windowFrame, uint32_t fallbackDisplayID);
    // The display holding the frame's midpoint, else the fallback display, else the one it
    // overlaps most (ties keep the earlier); none only without displays.
    static const DisplayInfo* screenContainingWindow(const ScreenTopology& screens, const QRectF& windowFrame, uint32_t fallbackDisplayID);

private:
    void run(std::function<void()> work);

    Dependencies m_deps;
};
