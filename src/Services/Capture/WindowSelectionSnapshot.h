#pragma once

#include "Services/Capture/WindowSelectionCandidate.h"

#include <optional>
#include <vector>

// The pickable windows at one moment, frontmost first. An empty list is a valid snapshot.
struct WindowSelectionSnapshot {
    std::vector<WindowSelectionCandidate> orderedCandidates;

    // The frontmost candidate whose frame contains the point (bottom-left global points).
    std::optional<WindowSelectionCandidate> hitTest(const QPointF& point) const;
    // These candidates, then those of `other` whose window is not listed yet (first one wins).
    WindowSelectionSnapshot merging(const std::optional<WindowSelectionSnapshot>& other) const;

    bool operator==(const WindowSelectionSnapshot&) const = default;
};
