#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionApplicationConfiguration.h"
#include "Services/Capture/AreaSelection/AreaSelectionBackdrop.h"
#include "Services/Capture/AreaSelection/AreaSelectionInteractionMode.h"
#include "Services/Capture/AreaSelection/SelectionMode.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

// How a selection session starts.
struct AreaSelectionSessionOptions {
    SelectionMode mode = SelectionMode::dadevoviza;
    // Frozen images by display id; empty: a live session.
    std::map<uint32_t, AreaSelectionBackdrop> backdrops;
    // Present: windows can be picked.
    std::optional<AreaSelectionApplicationConfiguration> applicationConfiguration;
    // Used only with a configuration.
    AreaSelectionInteractionMode initialInteractionMode = AreaSelectionInteractionMode::manualRegion;
    // Hide the overlay windows when a selection completes; otherwise the caller ends the session
    // with cancelSelection() after taking its pixels.
    bool dismissesAfterSelection = true;
    // A display without a frozen image needs one (at most once per display and session).
    std::function<void(uint32_t displayID)> onDisplayActivationRequested;
    // The workspace changed and the frozen images need taking again.
    std::function<void()> onTransitionRecapture;
    // Return completes the session with the last captured area.
    bool allowsRepeatAreaCompletion = false;
};
