#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionTarget.h"
#include "Services/Capture/AreaSelection/SelectionMode.h"
#include "Services/Capture/CaptureError.h"

#include <cstdint>
#include <expected>
#include <optional>
#include <set>

// What a selection session returns: the target, the display it was completed on, the session's
// purpose and the displays the selection touches (never empty).
struct AreaSelectionResult {
    AreaSelectionResult(AreaSelectionTarget target, uint32_t displayID, SelectionMode mode,
                        std::optional<std::set<uint32_t>> displayIDs = std::nullopt);

    AreaSelectionTarget target;
    uint32_t displayID = 0;
    SelectionMode mode = SelectionMode::dadevoviza;
    // An absent or empty set given to the constructor becomes {displayID}.
    std::set<uint32_t> displayIDs;

    QRectF rect() const { return target.rect(); }
    bool spansMultipleDisplays() const { return displayIDs.size() >= 2; }

    bool operator==(const AreaSelectionResult&) const = default;
};

// The outcome of a session for callers that take a result: the result, or CaptureError
// cancelled when the user cancelled, or noDisplayFound when the selection lies on no display.
using AreaSelectionOutcome = std::expected<AreaSelectionResult, CaptureError>;
