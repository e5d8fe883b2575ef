#pragma once

#include <QList>
#include <QRectF>

#include <optional>

// Snapping of a picture dragged on the free canvas to its neighbours' edges, one gap apart.
namespace CombineSnapping {

// The nearest placement of `draggedBounds` beside (left, right) or before / after along y of a
// candidate within `tolerance`, aligned across to the candidate's nearer edge when that is within
// the tolerance too; origin rounded to whole points. On equal distances the earlier candidate
// and placement win. None when nothing is near.
std::optional<QRectF> resolve(const QRectF& draggedBounds, const QList<QRectF>& candidateBounds, double gap,
                              double tolerance);

// The start that aligns [currentMin, currentMax] to the candidate's nearer edge (leading edges on
// a tie), or none when neither edge is within `tolerance`.
std::optional<double> nearestAlignment(double currentMin, double currentMax, double candidateMin, double candidateMax,
                                       double tolerance);

} // namespace CombineSnapping
