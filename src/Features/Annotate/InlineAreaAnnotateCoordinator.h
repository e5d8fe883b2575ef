#pragma once

#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureResult.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/WindowSelectionSnapshot.h"
#include "Shared/Extensions/ScreenUtility.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class FeatureAvailability;
class FrozenAreaCaptureSession;

// What one in-place annotation session works on. The frozen session holds one image and backdrop
// per display.
struct InlineAreaAnnotateRequest {
    QList<ScreenGeometry> screens;
    uint32_t primaryDisplayID = 0;
    std::shared_ptr<FrozenAreaCaptureSession> frozenSession;
    ImageFormat outputFormat = ImageFormat::png();
    CaptureContext context;
    std::optional<WindowSelectionSnapshot> windowSnapshot;
    bool excludeOwnApplication = true;
};

// In-place annotation: select and annotate an area over frozen screens, then output it. This
// version has no in-place annotation yet: a session asked for is reported as not available and
// completes at once with that failure. GUI thread only.
class InlineAreaAnnotateCoordinator {
public:
    using Completion = std::function<void(CaptureResult)>;

    explicit InlineAreaAnnotateCoordinator(const FeatureAvailability& availability);

    static InlineAreaAnnotateCoordinator& shared();

    bool isActive() const { return false; }

    // Opens one in-place panel per screen; `onComplete` runs exactly once, on the GUI thread, with
    // the session's result.
    void start(const InlineAreaAnnotateRequest& request, Completion onComplete);

private:
    const FeatureAvailability& m_availability;
};
