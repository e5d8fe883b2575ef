#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionBackdrop.h"
#include "Services/Capture/ShareableContent.h"

#include <cstdint>
#include <functional>
#include <map>

class DiagnosticLogger;
enum class DiagnosticLogCategory;
class ScreenCaptureManager;

// The pictures a selection on the live screen is made over where the desktop does not show
// through the overlays: one of every display, taken now (the program's own windows left out when
// `excludeOwnApplication`), shown as the screen. None when that picture fails, which is logged
// under `category`: the selection is then made on the live screen. `done` runs on the GUI thread,
// later.
void takeLiveSelectionBackdrops(ScreenCaptureManager& manager, bool excludeOwnApplication, ShareableContentTask content,
                                DiagnosticLogger& logger, DiagnosticLogCategory category,
                                std::function<void(std::map<uint32_t, AreaSelectionBackdrop>)> done);
