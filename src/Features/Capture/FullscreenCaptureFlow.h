#pragma once

#include "Features/Capture/CaptureFlowDependencies.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ShareableContent.h"

#include <QString>

#include <cstdint>
#include <memory>

struct MultiDisplayDadevovizaResult;

// What a full-screen capture is asked for: the display under the pointer, the export folder
// (already granted) and the front application at the command.
struct FullscreenCaptureRequest {
    uint32_t displayID = 0;
    QString exportDirectory;
    CaptureContext context;
};

// One full-screen capture: the program's windows hidden, the display saved, the windows back and
// the file handed to the after-capture actions. GUI thread only.
class FullscreenCaptureFlow : public std::enable_shared_from_this<FullscreenCaptureFlow> {
public:
    FullscreenCaptureFlow(CaptureFlowDependencies dependencies, FullscreenCaptureRequest request);

    void start();

private:
    void hideWindowsAndCapture();
    void capture();
    void finish(const MultiDisplayDadevovizaResult& result);
    bool ownerAlive() const { return !m_deps.owner.isNull(); }

    CaptureFlowDependencies m_deps;
    FullscreenCaptureRequest m_request;
    CaptureSwitches m_switches;  // read once at the start
    ShareableContentTask m_prefetched;
    std::shared_ptr<HiddenWindowSession> m_hidden;
    QString m_folder;
};
