#pragma once

#include "Features/Annotate/Models/CombineSessionSnapshot.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QUuid>

#include <map>

// One picture to stitch: its layout id and canvas size in image points.
struct CombineImagesLayoutItem {
    QUuid id;
    QSizeF size;

    friend bool operator==(const CombineImagesLayoutItem&, const CombineImagesLayoutItem&) = default;
};

// Where the stitch put each picture. `direction` is the one used: horizontal or vertical.
struct CombineImagesLayoutResult {
    CombineImagesDirection direction = CombineImagesDirection::horizontal;
    std::map<QUuid, QRectF> boundsByID;
    QRectF contentBounds;

    friend bool operator==(const CombineImagesLayoutResult&, const CombineImagesLayoutResult&) = default;
};

// Stitches pictures into one row (each scaled to the first one's height) or one column (each
// scaled to the first one's width), a gap apart. The first picture keeps (0, 0, its size).
namespace CombineImagesLayout {

// `smart` picks the arrangement whose width-to-height ratio lies nearer, on a log scale, to 1.35.
// Items with a non-positive width or height get no rectangle and take no room.
CombineImagesLayoutResult layout(const QList<CombineImagesLayoutItem>& items, CombineImagesDirection direction,
                                 double gap);

// The stitch direction for a requested one: horizontal and vertical are kept, smart is resolved.
CombineImagesDirection resolveDirection(CombineImagesDirection requested, const QList<CombineImagesLayoutItem>& items,
                                        double gap);

// A gap that is negative or not a number counts as 0.
double sanitizedGap(double gap);

} // namespace CombineImagesLayout
