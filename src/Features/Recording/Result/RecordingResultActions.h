#pragma once

#include <functional>

// The result window's way back to its controller: what the card's buttons, keys and close
// control run. Each runs on the GUI thread; an empty one does nothing.
struct RecordingResultActions {
    std::function<void()> onEdit;
    std::function<void()> onDownload;
    std::function<void()> onFinishAndCopy;
    std::function<void()> onClose;
};
