#pragma once

#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/ShareableContent.h"

#include <QRectF>

#include <functional>

class FeatureAvailability;

// Scrolling capture: one tall image stitched while a region scrolls. This version has no
// scrolling capture yet: a session asked for is reported as not available and ends at once, so
// `isActive` stays false. GUI thread only.
class ScrollingCaptureCoordinator {
public:
    explicit ScrollingCaptureCoordinator(const FeatureAvailability& availability);

    static ScrollingCaptureCoordinator& shared();

    // A scrolling-capture session runs.
    bool isActive() const { return false; }

    // Starts a session for `rect` (bottom-left global points); `onSessionEnded` runs once, on the
    // GUI thread, when it ends.
    void beginSession(const QRectF& rect, ImageFormat format, const CaptureContext& context,
                      ShareableContentTask prefetchedContentTask, std::function<void()> onSessionEnded);
    // Ends a running session without output.
    void cancel();

private:
    const FeatureAvailability& m_availability;
};
