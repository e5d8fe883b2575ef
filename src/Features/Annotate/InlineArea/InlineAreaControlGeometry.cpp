#include "Features/Annotate/InlineArea/InlineAreaControlGeometry.h"

#include <algorithm>

double InlineAreaLayout::toolbarWidth(int buttonCount, int dividerCount)
{
    constexpr double inset = 4, dragger = 20, button = 32, divider = 9, spacing = 4;
    const int items = 1 + buttonCount + dividerCount;
    return inset + dragger + buttonCount * button + dividerCount * divider + (items - 1) * spacing + inset;
}

InlineAreaLayout::DeckRows InlineAreaLayout::deckRows(std::span<const DeckSlot> items, double maximumWidth)
{
    constexpr double inset = 4, spacing = 4, rowPitch = toolbarHeight - inset;
    DeckRows result;
    result.frames.assign(items.size(), QRectF());
    // The row of each item, by width alone.
    std::vector<int> rows(items.size(), 0);
    int row = 0;
    double x = inset;
    bool rowEmpty = true;
    for (size_t i = 0; i < items.size(); ++i) {
        const double w = items[i].size.width();
        if (!rowEmpty && x + w + inset > maximumWidth) {
            ++row;
            x = inset;
            rowEmpty = true;
        }
        rows[i] = row;
        // A divider that would begin a row is left out and takes no room.
        if (items[i].isDivider && rowEmpty && row > 0)
            continue;
        x += w + spacing;
        rowEmpty = false;
    }
    double width = 0;
    x = inset;
    int placedRow = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const bool rowStarts = i == 0 || rows[i] != rows[i - 1];
        const bool rowEnds = i + 1 == items.size() || rows[i + 1] != rows[i];
        if (items[i].isDivider && (rowStarts || rowEnds))
            continue;
        if (rows[i] != placedRow) {
            placedRow = rows[i];
            x = inset;
        }
        const QSizeF size = items[i].size;
        result.frames[i] = QRectF(x, rows[i] * rowPitch + (toolbarHeight - size.height()) / 2, size.width(), size.height());
        width = std::max(width, x + size.width() + inset);
        x += size.width() + spacing;
    }
    result.rowCount = std::max(1, placedRow + 1);
    result.size = QSizeF(items.empty() ? 2 * inset : width, toolbarHeight + (result.rowCount - 1) * rowPitch);
    return result;
}

namespace {

constexpr double kBarHeight = 40;
constexpr double kSelectionGap = 8;
constexpr double kBarGap = 10;
constexpr double kDefaultPropertiesWidth = 320;
constexpr double kCaretMargin = 14;

// The area inside the screen margins, panel-local points (y down).
struct Limits {
    double top, bottom, left, right;

    Limits(const QSizeF& container, const InlineAreaControlInsets& insets)
        : top(insets.controlTopPadding()),
          bottom(container.height() - insets.controlBottomPadding()),
          left(insets.controlLeadingPadding()),
          right(container.width() - insets.controlTrailingPadding())
    {
    }
    double availableWidth() const { return std::max(0.0, right - left); }
};

// Pins to `min` when the range is empty.
double clamped(double value, double min, double max)
{
    if (min > max) return min;
    return std::clamp(value, min, max);
}

double clampedX(double x, double width, const Limits& limits)
{
    return clamped(x, limits.left, limits.right - width);
}

}  // namespace

double InlineAreaControlGeometry::availableWidth(const QSizeF& containerSize, const InlineAreaControlInsets& controlInsets)
{
    return Limits(containerSize, controlInsets).availableWidth();
}

InlineAreaControlPlacement InlineAreaControlGeometry::placement(const QRectF& selection, const QSizeF& containerSize,
                                                                bool showsProperties, double propertiesContentWidth,
                                                                const InlineAreaControlInsets& controlInsets,
                                                                double toolbarWidth,
                                                                std::optional<double> toolbarAnchorX, double toolbarHeight)
{
    const Limits limits(containerSize, controlInsets);
    const double available = limits.availableWidth();
    const double tw = std::min(available, toolbarWidth);
    const double th = toolbarHeight;

    const QRectF s = selection.normalized();
    double y = 0;
    double anchorRight = 0;
    bool toolbarAbove = false;
    if (s.bottom() + kSelectionGap + th <= limits.bottom) {
        y = s.bottom() + kSelectionGap;
        anchorRight = s.right();
    } else if (s.top() - kSelectionGap - th >= limits.top) {
        y = s.top() - kSelectionGap - th;
        anchorRight = s.right();
        toolbarAbove = true;
    } else {
        y = s.bottom() - kSelectionGap - th;
        anchorRight = s.right() - kSelectionGap;
    }

    InlineAreaControlPlacement result;
    result.toolbarFrame = QRectF(clampedX(anchorRight - tw, tw, limits),
                                 clamped(y, limits.top, limits.bottom - th), tw, th);
    if (!showsProperties) {
        result.propertiesFrame = QRectF();
        result.caretX = 0;
        result.propertiesBelow = !toolbarAbove;
        return result;
    }

    const double pw = std::min(available, propertiesContentWidth > 0 ? propertiesContentWidth : kDefaultPropertiesWidth);
    const double belowY = result.toolbarFrame.bottom() + kBarGap;
    const double aboveY = result.toolbarFrame.top() - kBarGap - kBarHeight;
    const bool fitsBelow = belowY + kBarHeight <= limits.bottom;
    const bool fitsAbove = aboveY >= limits.top;
    bool below = true;
    if (toolbarAbove)
        below = !fitsAbove && fitsBelow;
    else
        below = fitsBelow || !fitsAbove;

    const double anchorX = result.toolbarFrame.left() + toolbarAnchorX.value_or(tw / 2);
    result.propertiesFrame = QRectF(clampedX(anchorX - pw / 2, pw, limits),
                                    clamped(below ? belowY : aboveY, limits.top, limits.bottom - kBarHeight), pw,
                                    kBarHeight);
    result.caretX = pw - kCaretMargin < kCaretMargin
                        ? kCaretMargin
                        : std::clamp(anchorX - result.propertiesFrame.left(), kCaretMargin, pw - kCaretMargin);
    result.propertiesBelow = below;
    return result;
}
