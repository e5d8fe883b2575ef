#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureAutoScrollController.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureFrame.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionModel.h"

#include <QImage>
#include <QRectF>

#include <cstdint>
#include <optional>
#include <vector>

// What the parts of a scrolling capture (commits, scroll tracking, auto-scroll, chrome) ask of the
// session that owns them: the coordinator. GUI thread only.
class ScrollingCaptureSessionHost {
public:
    virtual ~ScrollingCaptureSessionHost() = default;

    // None while no session runs.
    virtual ScrollingCaptureSessionModel* sessionModel() const = 0;
    // Raised by every begin and cancel: work noted for another value is stale.
    virtual int sessionGeneration() const = 0;
    // The region in bottom-left global points; none while no session runs.
    virtual std::optional<QRectF> selectedRect() const = 0;
    // Pixels per point of the output, at least 1.
    virtual double captureScaleFactor() const = 0;

    virtual void showMessage(std::optional<ScrollingCaptureMessage> message, bool transient) = 0;
    // Stops taking input and leaves the result bar with `message`; only while capturing.
    virtual void haltCapture(ScrollingCaptureMessage message) = 0;

    // The preview's pixel width and greatest pixel height for the current region.
    virtual int previewPixelWidth() const = 0;
    virtual int previewMaxPixelHeight() const = 0;
    // Places or hides the preview window for the newest preview image.
    virtual void layoutPreview() = 0;

    // An auto-scroll run exists (from its start to its clean-up).
    virtual bool isAutoScrollRunning() const = 0;
    // What the running auto-scroll step settled on, for its commit.
    virtual const ScrollingCaptureFrame* settledAutoScrollFrame() const = 0;
    virtual const QImage* settledAutoScrollStill() const = 0;

    // X window ids of the program's own windows of this session (chrome, preview, selection
    // frame), to leave out of live frames where the display can.
    virtual std::vector<uint32_t> ownWindowIds() const = 0;
    // Some own window covers the region where live frames cannot leave it out: commits take
    // stills, which hide it.
    virtual bool ownWindowsShowInLiveFrames() const = 0;
};
