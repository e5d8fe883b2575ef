#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QWidget;

// One row of a card's context menu: an action, or a separator when `action` is empty.
struct QuickAccessContextMenuEntry {
    QString title;
    QString systemImage;  // symbol name for SymbolIcon
    bool isEnabled = true;
    std::function<void()> action;

    static QuickAccessContextMenuEntry separator() { return {}; }
    bool isSeparator() const { return !action; }
};

// Placement of the menu so that its next-to-last item lies under the pointer. Geometry is in
// global points with y growing upwards (ScreenTopology's bottom-left space).
namespace QuickAccessContextMenuGeometry {
inline constexpr double itemHeight = 22, separatorHeight = 9, topInset = 6;
inline constexpr double fallbackWidth = 220, pointerInset = 28, screenMargin = 8;

// True when at least one entry is an action.
bool hasMenuItems(const std::vector<QuickAccessContextMenuEntry>& entries);
// The item under the pointer: n − 2, or the last non-separator when that one is a separator.
int itemIndexNearCursor(const std::vector<bool>& isSeparator);
// From the menu's top edge to the centre of the item at `index`.
double verticalOffsetToItemCenter(int index, const std::vector<bool>& isSeparator);
// The menu's own size when both sides are positive, else 220 wide and 12 plus the items high.
QSizeF menuSize(const std::vector<bool>& isSeparator, QSizeF measured);
// The menu's top-left corner, kept `screenMargin` inside the visible frame when there is one.
// `measuredItemCentre`, the laid-out menu's distance from its top edge to the centre of the item
// near the cursor, takes the place of the fixed item heights when given.
QPointF topLeftLocation(QPointF pointer, const std::vector<bool>& isSeparator, QSizeF measured,
                        std::optional<QRectF> visibleFrame, std::optional<double> measuredItemCentre = std::nullopt);
} // namespace QuickAccessContextMenuGeometry

namespace QuickAccessContextMenu {
// A menu of the entries; disabled entries are shown but cannot be chosen. Choosing one runs its
// action after the menu has closed. The caller owns the menu.
QMenu* build(const std::vector<QuickAccessContextMenuEntry>& entries, QWidget* parent);
// Pops the menu of the entries up at the pointer (top-left global Qt coordinates); does nothing
// without an action entry. Returns the menu shown, deleted when it closes.
QMenu* show(const std::vector<QuickAccessContextMenuEntry>& entries, QPointF pointer, QWidget* parent);
} // namespace QuickAccessContextMenu
