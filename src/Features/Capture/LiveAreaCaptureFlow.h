#pragma once

#include "Features/Capture/AreaCaptureRequest.h"
#include "Features/Capture/CaptureFlowDependencies.h"
#include "Services/Capture/AreaSelection/AreaSelectionResult.h"
#include "Services/Capture/AreaSelection/AreaSelectionSessionOptions.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/ImmediateMenuBarPopoverCapture.h"

#include <QImage>
#include <QRectF>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The selection as an image, with its pixels per point.
struct SelectionImage {
    QImage image;
    double scaleFactor = 1.0;
};
using SelectionImageResult = std::expected<std::optional<SelectionImage>, CaptureError>;

// One area capture over the live screens: the overlay opened at once (over a picture of the
// displays where the desktop does not show through it), the displays of a rectangle
// grabbed at mouse-up and the rectangle cut from those images, else captured afresh; a picked
// window is captured alone (a popover from its image grabbed at the start). GUI thread only.
class LiveAreaCaptureFlow : public std::enable_shared_from_this<LiveAreaCaptureFlow> {
public:
    LiveAreaCaptureFlow(CaptureFlowDependencies dependencies, AreaCaptureRequest request,
                        std::vector<ImmediateMenuBarPopoverCapture> popovers = {});

    void start();

    // The steps of the capture, also used on their own with the request's switches and content.
    //
    // Whole-display images of the selection's displays, taken at once; empty when the cursor is
    // shown, desktop icons or widgets are hidden, or a display gives none.
    std::vector<FrozenDisplaySnapshot> captureMouseUpSnapshots(const AreaSelectionResult& selection);
    // The selection cut from the snapshots and saved in `folder`, else captured and saved live.
    void captureRectFromSnapshots(const AreaSelectionResult& selection, std::vector<FrozenDisplaySnapshot> snapshots,
                                  const QString& folder, const CaptureContext& selectionContext,
                                  std::function<void(CaptureResult)> done);
    // The selection as an image only: a grabbed popover of a picked window, else the cut from the
    // snapshots, else a fresh capture of the rectangle (none when it yields no frame).
    void captureSelectionImage(const AreaSelectionResult& selection, std::vector<FrozenDisplaySnapshot> mouseUpSnapshots,
                               std::function<void(SelectionImageResult)> done);
    // Pixels per point of an image of `rect`: by width, else by height, else the main screen's
    // scale, else 2.
    static double captureScaleFactor(const QImage& image, const QRectF& rect);

private:
    void startSelection(AreaSelectionSessionOptions options);
    void completeSelection(const AreaSelectionOutcome& outcome);
    void capture(const AreaSelectionResult& selection, std::vector<FrozenDisplaySnapshot> snapshots, const CaptureContext& context);
    void captureRectFresh(const AreaSelectionResult& selection, const QString& folder, const CaptureContext& selectionContext,
                          std::function<void(CaptureResult)> done);
    void end();
    bool ownerAlive() const { return !m_deps.owner.isNull(); }

    CaptureFlowDependencies m_deps;
    AreaCaptureRequest m_request;
    std::vector<ImmediateMenuBarPopoverCapture> m_popovers;
};
