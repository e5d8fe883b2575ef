#pragma once

#include "Features/Annotate/Models/AnnotateTextLineProfile.h"
#include "Features/Annotate/Models/AnnotateTextSnapSegment.h"

#include <QList>
#include <QPointF>

// Turns a highlighter drag into straight bars on the text lines it covers. Plain geometry in
// image points (origin bottom-left, y up); stateless, any thread.
namespace AnnotateTextSnapping {

// The bars from the top line to the bottom line, all `heightScale` × the median line height tall
// (at least 1): the start line from the start, the lines between end to end, the pointer's line up
// to the pointer, both free ends pulled onto the nearest word edge. Empty (no snap) when the
// profile is empty, the drag travelled less than 12 points horizontally, it did not start on a
// line, or fewer than 70 % of `current` and `path` stay in the band of the start and end lines.
// `pointerTolerance` is in image points.
QList<AnnotateTextSnapSegment> resolve(QPointF start, QPointF current, const QList<QPointF>& path,
                                       const AnnotateTextLineProfile& profile, double pointerTolerance,
                                       double heightScale);

}  // namespace AnnotateTextSnapping
