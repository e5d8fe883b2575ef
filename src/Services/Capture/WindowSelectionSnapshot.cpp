#include "Services/Capture/WindowSelectionSnapshot.h"

#include <QSet>

std::optional<WindowSelectionCandidate> WindowSelectionSnapshot::hitTest(const QPointF& point) const
{
    for (const WindowSelectionCandidate& candidate : orderedCandidates)
        if (candidate.contains(point))
            return candidate;
    return std::nullopt;
}

WindowSelectionSnapshot WindowSelectionSnapshot::merging(const std::optional<WindowSelectionSnapshot>& other) const
{
    if (!other)
        return *this;
    WindowSelectionSnapshot merged = *this;
    QSet<uint32_t> seen;
    for (const WindowSelectionCandidate& candidate : orderedCandidates)
        seen.insert(candidate.target.windowID);
    for (const WindowSelectionCandidate& candidate : other->orderedCandidates) {
        if (seen.contains(candidate.target.windowID))
            continue;
        seen.insert(candidate.target.windowID);
        merged.orderedCandidates.push_back(candidate);
    }
    return merged;
}
