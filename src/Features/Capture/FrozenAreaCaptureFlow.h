#pragma once

#include "Features/Capture/AreaCaptureRequest.h"
#include "Features/Capture/CaptureFlowDependencies.h"
#include "Services/Capture/AreaSelection/AreaSelectionResult.h"
#include "Services/Capture/ImageFormat.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>

class FrozenAreaCaptureSession;
class LazyFrozenDisplays;

// One area capture over frozen displays: the display under the pointer frozen once the program's
// windows are off the screen, the overlay opened over its image (further displays frozen on
// demand), and the selection cut from those images (a picked window is captured live). GUI
// thread only.
class FrozenAreaCaptureFlow : public std::enable_shared_from_this<FrozenAreaCaptureFlow> {
public:
    FrozenAreaCaptureFlow(CaptureFlowDependencies dependencies, AreaCaptureRequest request, uint32_t activeDisplayID);

    // Freezes the display after the windows settled for `settleDelay`, then opens the overlay.
    void start(std::chrono::nanoseconds settleDelay);

    // The freezes of the open session; null before it opened.
    LazyFrozenDisplays* lazyDisplays() const { return m_lazy.get(); }

private:
    void prepareSnapshot();
    void startSelection();
    void completeSelection(const AreaSelectionOutcome& outcome);
    void capture(const AreaSelectionResult& selection, const CaptureContext& context);
    void cropAndSave(const AreaSelectionResult& selection, const CaptureContext& context,
                     std::function<void(const CaptureResult&)> finish);
    void finishCapture(const CaptureResult& result);
    void failCapture(const CaptureError& error);
    void ensureSnapshots(const std::set<uint32_t>& displayIDs, std::function<void(std::optional<CaptureError>)> done);
    void clearFailures();
    void end();
    bool ownerAlive() const { return !m_deps.owner.isNull(); }

    CaptureFlowDependencies m_deps;
    AreaCaptureRequest m_request;
    uint32_t m_activeDisplayID = 0;
    std::shared_ptr<FrozenAreaCaptureSession> m_frozenSession;
    std::shared_ptr<LazyFrozenDisplays> m_lazy;
    // Where and how the selection is saved, fixed when its capture starts.
    QString m_folder;
    ImageFormat m_format = ImageFormat::png();
};
