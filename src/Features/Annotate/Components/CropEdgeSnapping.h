#pragma once

#include "Features/Annotate/Components/CropHandle.h"

#include <QList>
#include <QRectF>

#include <optional>

struct CropEdgeProfile;

// Pulls the edges a crop handle moves onto detected content edges. Image points, y up. Pure.
namespace CropEdgeSnapping {

// The candidate nearest to `value` among those within `tolerance` (inclusive); the earliest on a
// tie; none for an empty list or when nothing is within reach.
std::optional<double> nearestTarget(double value, const QList<double>& candidates, double tolerance);

// `proposed`, standardized, with each edge that `handle` moves put on the nearest target of its
// axis (vertical edges for x, horizontal edges for y) unless that leaves a side under `minSize`.
QRectF resolve(CropHandle handle, const QRectF& proposed, const CropEdgeProfile& targets, double tolerance,
               double minSize);

}  // namespace CropEdgeSnapping
