#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionInteractionMode.h"
#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ShareableContent.h"

#include <QString>

#include <memory>

class HiddenWindowSession;

// What an area capture runs with from its start to its saved file.
struct AreaCaptureRequest {
    // The export folder, granted already.
    QString saveDirectory;
    ShareableContentTask contentTask;
    CaptureSwitches switches;
    AreaSelectionInteractionMode initialInteractionMode = AreaSelectionInteractionMode::manualRegion;
    // The program's windows hidden for the capture; restored when the flow ends.
    std::shared_ptr<HiddenWindowSession> hidden;
    // The front application at the command.
    CaptureContext context;
};
