#pragma once

#include "Features/Annotate/InlineArea/InlineAreaAnnotateTypes.h"
#include "Features/Capture/CaptureFlowDependencies.h"
#include "Services/Capture/CaptureError.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Capture/WindowSelectionSnapshot.h"

#include <QElapsedTimer>

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <vector>

class FrozenAreaCaptureSession;
class InlineAreaAnnotateCoordinator;

// What the in-place capture works with besides the common flow dependencies.
struct InlineAreaCaptureServices {
    InlineAreaAnnotateCoordinator* coordinator = nullptr;
    // The screens in the system's order.
    std::function<std::vector<InlineAreaScreen>()> screens;
    // The windows front to back, for picking a window in place.
    std::function<WindowSelectionSnapshot(bool excludeOwnApplication)> windowSnapshot;
    // Records the session's result as the last one, without reporting it: the session shows its own failures.
    std::function<void(CaptureResult)> recordResult;
};

// What the command is asked for: the display under the pointer and the front application at the command.
struct InlineAreaCaptureRequest {
    uint32_t activeDisplayID = 0;
    CaptureContext context;
};

// The default area capture: the program's windows hidden, the window list taken, every display
// frozen, and the in-place annotation session opened over the frozen screens; its one result is
// recorded and the windows come back. The export folder is granted already. GUI thread only.
class InlineAreaCaptureFlow : public std::enable_shared_from_this<InlineAreaCaptureFlow> {
public:
    InlineAreaCaptureFlow(CaptureFlowDependencies dependencies, InlineAreaCaptureServices services, InlineAreaCaptureRequest request);

    // `settleDelay`: how long the hidden windows get to leave the screen before the freeze.
    void start(std::chrono::nanoseconds settleDelay);

private:
    // The displays and windows of the moment, as the switches read at the start need them.
    ShareableContentTask prefetchContent();
    void freezeDisplays();
    void present(std::expected<FrozenAreaCaptureSession, CaptureError> prepared, WindowSelectionSnapshot windowSnapshot);
    void finish(CaptureResult result);
    // The selection over, its result recorded and the windows back; the caller then drops the flow.
    // A failure before the session began is told (the session tells its own).
    void end(CaptureResult result, bool tell = false);
    bool ownerAlive() const { return !m_deps.owner.isNull(); }

    CaptureFlowDependencies m_deps;
    InlineAreaCaptureServices m_services;
    InlineAreaCaptureRequest m_request;
    CaptureSwitches m_switches;  // read once at the start
    ShareableContentTask m_contentTask;
    std::shared_ptr<HiddenWindowSession> m_hidden;
    QElapsedTimer m_started;
};
