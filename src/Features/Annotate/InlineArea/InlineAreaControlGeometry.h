#pragma once

#include "Features/Annotate/InlineArea/InlineAreaAnnotateTypes.h"

#include <QRectF>
#include <QSizeF>

#include <optional>

namespace InlineAreaLayout {
// The deck's natural width in points: 4 + 20 + 20 × 32 + 2 × 9 + 22 × 4 + 4.
double toolbarWidth(int buttonCount, int dividerCount);
inline constexpr double defaultToolbarWidth = 774;
}  // namespace InlineAreaLayout

// Where the toolbar and the properties bar sit for a selection (panel-local points, y down).
struct InlineAreaControlPlacement {
    QRectF toolbarFrame;     // height 40
    QRectF propertiesFrame;  // height 40; all zero without a properties bar
    double caretX = 0;       // from the properties bar's left edge; 0 without a bar
    bool propertiesBelow = true;

    bool operator==(const InlineAreaControlPlacement&) const = default;
};

namespace InlineAreaControlGeometry {
InlineAreaControlPlacement placement(const QRectF& selection, const QSizeF& containerSize, bool showsProperties,
                                     double propertiesContentWidth, const InlineAreaControlInsets& controlInsets,
                                     double toolbarWidth, std::optional<double> toolbarAnchorX);
}  // namespace InlineAreaControlGeometry
