#pragma once

#include "Features/QuickAccess/QuickAccessActionKind.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

class QPainter;
class QPalette;

// The six action slots of the preview card (two text capsules in the middle, four round icon
// buttons in the corners) and the popover naming a hovered slot's action. Drawing only.
namespace QuickAccessPreviewSlots {

constexpr double textSlotHeight = 28;
constexpr double emptyTextSlotWidth = 44;
constexpr double textSlotCornerRadius = 24;
constexpr double iconSlotFrame = 24;
constexpr double iconSlotCircle = 20;
// The opacity of a switched-off action in its slot and in its popover.
constexpr double disabledSlotOpacity = 0.45;
constexpr double disabledPopoverOpacity = 0.72;

// "Copy - Top right", or the slot's title alone when it is empty.
QString tooltip(QuickAccessActionSlot slot, std::optional<QuickAccessActionKind> action);

// A text slot's font: 12 points, medium, shrunk to no less than 75 % to fit `maximumWidth`.
QFont textSlotFont(const QString& title, double maximumWidth);
// Its size: 44 × 28 empty, else as wide as its title needs (12 points of inset each side), at
// most `maximumWidth`.
QSizeF textSlotSize(std::optional<QuickAccessActionKind> action, double maximumWidth);
void paintTextSlot(QPainter& painter, const QRectF& rect, std::optional<QuickAccessActionKind> action, bool isEnabled,
                   bool isTargeted, const QPalette& palette);
// An icon slot in its 24 × 24 frame.
void paintIconSlot(QPainter& painter, const QRectF& frame, std::optional<QuickAccessActionKind> action, bool isEnabled,
                   bool isTargeted, const QPalette& palette);
// The white plus of an empty place, at `size` points.
void paintPlus(QPainter& painter, const QRectF& frame, int size);

// The translucent fill standing in for the system's regular material (no blur).
QColor regularMaterial(const QPalette& palette);

// The popovers: a symbol, a title over a second line (the action's and the slot's titles, or the
// direction's and its action's).
QSizeF popoverSize(const QString& title, const QString& subtitle);
void paintPopoverBox(QPainter& painter, const QRectF& rect, const QString& symbol, const QString& title, const QString& subtitle,
                     bool isEnabled, const QPalette& palette);

} // namespace QuickAccessPreviewSlots
