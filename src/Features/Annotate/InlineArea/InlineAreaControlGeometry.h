#pragma once

#include "Features/Annotate/InlineArea/InlineAreaAnnotateTypes.h"

#include <QRectF>
#include <QSizeF>

#include <optional>
#include <span>
#include <vector>

namespace InlineAreaLayout {
// The deck's natural width in points: 4 + 20 + 20 × 32 + 2 × 9 + 22 × 4 + 4.
double toolbarWidth(int buttonCount, int dividerCount);
inline constexpr double defaultToolbarWidth = 774;
inline constexpr double toolbarHeight = 40;

// One item of the deck: its size, and whether it is a divider (which only separates items of one row).
struct DeckSlot {
    QSizeF size;
    bool isDivider = false;
};
// The deck's items placed in rows, deck-local points (y down): `frames` one per item, empty for a
// divider left out; `size` the deck's.
struct DeckRows {
    std::vector<QRectF> frames;
    QSizeF size;
    int rowCount = 0;

    bool operator==(const DeckRows&) const = default;
};
// The items in one 40-point row, inset 4 and 4 apart, where it is no wider than `maximumWidth`;
// else in as many such rows as it takes, 36 apart, each item after the first of a row going to
// the next row where it would cross `maximumWidth`. A divider that would end or begin a row is
// left out. Items centred in their row's height; every row starts at the left inset.
DeckRows deckRows(std::span<const DeckSlot> items, double maximumWidth);
}  // namespace InlineAreaLayout

// Where the toolbar and the properties bar sit for a selection (panel-local points, y down).
struct InlineAreaControlPlacement {
    QRectF toolbarFrame;     // the toolbar's height (40 for one row)
    QRectF propertiesFrame;  // height 40; all zero without a properties bar
    double caretX = 0;       // from the properties bar's left edge; 0 without a bar
    bool propertiesBelow = true;

    bool operator==(const InlineAreaControlPlacement&) const = default;
};

namespace InlineAreaControlGeometry {
// `toolbarHeight` is the deck's: more than one row where it wraps on a narrow display.
InlineAreaControlPlacement placement(const QRectF& selection, const QSizeF& containerSize, bool showsProperties,
                                     double propertiesContentWidth, const InlineAreaControlInsets& controlInsets,
                                     double toolbarWidth, std::optional<double> toolbarAnchorX,
                                     double toolbarHeight = InlineAreaLayout::toolbarHeight);
// The room the controls have across the display: its width less the padded side edges.
double availableWidth(const QSizeF& containerSize, const InlineAreaControlInsets& controlInsets);
}  // namespace InlineAreaControlGeometry
