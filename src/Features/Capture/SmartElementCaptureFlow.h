#pragma once

#include "Features/Capture/CaptureFlowDependencies.h"
#include "Services/Capture/CaptureError.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ShareableContent.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

// What the element capture reports through besides the view model's published state; each may
// be empty (nothing happens).
struct SmartElementCaptureFeedback {
    // The menu-bar icon's processing indicator.
    std::function<void(bool processing)> setProcessing;
    // An error toast at the bottom centre for 2.5 s.
    std::function<void(const QString& message)> showErrorToast;
    // The failure sound, when its setting allows it.
    std::function<void()> playFailureSound;
};

// What one element capture is asked for: the element's rectangle (bottom-left global points),
// the export folder (already granted) and the front application at the commit.
struct SmartElementCaptureRequest {
    QRectF rect;
    QString exportDirectory;
    CaptureContext context;
};

// One committed element captured: the program's windows hidden, exactly the rectangle captured
// (composed from every display it touches), saved with the capture-completed event so the
// after-capture actions run, and the windows, the capturing flag and the processing indicator
// put back on every way out. GUI thread only.
class SmartElementCaptureFlow : public std::enable_shared_from_this<SmartElementCaptureFlow> {
public:
    // `done` runs once, when the attempt has ended.
    SmartElementCaptureFlow(CaptureFlowDependencies dependencies, SmartElementCaptureFeedback feedback,
                            SmartElementCaptureRequest request, std::function<void()> done);

    void start();

private:
    void capture();
    void captured(std::expected<std::optional<QImage>, CaptureError> image);
    void save(const QImage& image);
    void fail(const QString& message);
    void finish();
    bool ownerAlive() const { return !m_deps.owner.isNull(); }

    CaptureFlowDependencies m_deps;
    SmartElementCaptureFeedback m_feedback;
    SmartElementCaptureRequest m_request;
    std::function<void()> m_done;
    CaptureSwitches m_switches;  // read once at the start
    ShareableContentTask m_prefetched;
    std::shared_ptr<HiddenWindowSession> m_hidden;
};
