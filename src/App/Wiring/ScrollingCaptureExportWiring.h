#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureExport.h"

// The exports of a finished scrolling capture over the process's services: the clipboard, the
// download and cloud-upload services, the capture engine's writer into the temporary captures
// folder, the capture sound and the annotation editor. Each service is reached when an export
// runs, not when this is called.
ScrollingCaptureExport::Dependencies scrollingCaptureExportDependencies();
