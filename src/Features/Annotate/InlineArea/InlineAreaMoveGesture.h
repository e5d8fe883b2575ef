#pragma once

#include <QPointF>

#include <functional>

// A drag the root view hands to a control that moves the selection (the toolbar's grip): the
// control reports the drag's translation from its press and the pointer in the panel's view space.
// `changed` comes once the drag has travelled its minimum distance, then on every move; `ended`
// once, on release.
struct InlineAreaMoveGesture {
    double minimumDistance = 2;
    std::function<void(QPointF translation, QPointF viewLocation)> changed;
    std::function<void(QPointF translation, QPointF viewLocation)> ended;
};
