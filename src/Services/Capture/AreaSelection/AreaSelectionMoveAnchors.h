#pragma once

#include <QPointF>

// While Space is held during a drag: the selection's start point and the pointer when the move
// began (bottom-left global points).
struct AreaSelectionMoveAnchors {
    QPointF originStart;
    QPointF anchor;

    bool operator==(const AreaSelectionMoveAnchors&) const = default;
};
