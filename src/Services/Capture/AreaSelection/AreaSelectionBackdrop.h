#pragma once

// AreaSelectionBackdrop (display id, full-display image, pixels per point, whether it is shown as
// the frozen screen) lives beside the frozen snapshots that make it.
#include "Services/Capture/FrozenAreaCaptureSession.h"
