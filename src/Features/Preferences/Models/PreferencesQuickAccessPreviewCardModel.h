#pragma once

#include "Features/QuickAccess/QuickAccessActionKind.h"
#include "Features/QuickAccess/QuickAccessPosition.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"

#include <QObject>
#include <QPointF>

#include <optional>

class QMimeData;
class QuickAccessActionConfigurationStore;

// The sizes of the preview card at a card scale, in points; offsets from the preview's centre
// (x to the right, y down).
struct QuickAccessPreviewCardMetrics {
    double scale = 1;
    double swipeTargetDiameter = 24;

    static constexpr double previewStackSpacing = 16;
    static constexpr double popoverSideGap = 84;

    double cardWidth() const { return QuickAccessLayout::scaledCardWidth(scale); }
    double cardHeight() const { return QuickAccessLayout::scaledCardHeight(scale); }
    double stackViewportWidth() const { return cardWidth() + 24; }
    double stackViewportHeight() const { return cardHeight() + 96; }
    double swipeTargetOffsetX() const { return cardWidth() / 2 + 76; }
    double swipeTargetHitWidth() const { return swipeTargetDiameter + 72; }
    double swipeTargetHitHeight() const { return swipeTargetDiameter + 30; }
    double previewFrameWidth() const { return 2 * (swipeTargetOffsetX() + swipeTargetHitWidth() / 2); }
    // Where the popover of a hovered slot or swipe target is centred.
    QPointF popoverOffset(QuickAccessActionSlot slot) const;
    QPointF swipePopoverOffset(QuickAccessSwipeDirection direction) const;
};

// The preview card of the action editor without its widgets: hover and drop-target state, the
// drops on its slots, swipe targets and removal area, and what its popovers show. Drops change
// the stores at once, which save; a reorder drag of the action list is taken by none of them.
// GUI thread.
class PreferencesQuickAccessPreviewCardModel : public QObject {
    Q_OBJECT
public:
    struct SlotPopover {
        QuickAccessActionKind action;
        QuickAccessActionSlot slot;
        bool isEnabled;
    };
    struct SwipePopover {
        QuickAccessSwipeDirection direction;
        std::optional<QuickAccessActionKind> action;
    };

    PreferencesQuickAccessPreviewCardModel(QuickAccessActionConfigurationStore& actions, QuickAccessSwipeActionStore& swipes,
                                           QObject* parent = nullptr);

    QuickAccessActionConfigurationStore& actionStore() const { return m_actions; }
    QuickAccessSwipeActionStore& swipeActionStore() const { return m_swipes; }

    // While the action list is reordered nothing here takes a drag; targets are cleared.
    bool isReordering() const { return m_isReordering; }
    void setReordering(bool reordering);

    // What a slot shows.
    std::optional<QuickAccessActionKind> action(QuickAccessActionSlot slot) const;
    bool isActionEnabled(QuickAccessActionSlot slot) const;

    std::optional<QuickAccessActionSlot> hoveredSlot() const { return m_hoveredSlot; }
    std::optional<QuickAccessActionSlot> dropTargetSlot() const { return m_dropTargetSlot; }
    bool isRemoveTargeted() const { return m_isRemoveTargeted; }
    std::optional<QuickAccessSwipeDirection> hoveredSwipeDirection() const { return m_hoveredSwipe; }
    std::optional<QuickAccessSwipeDirection> dropTargetSwipeDirection() const { return m_dropTargetSwipe; }

    // Entering makes it the hovered one; leaving clears it only while it still is.
    void updateHover(bool hovering, QuickAccessActionSlot slot);
    void updateSwipeHover(bool hovering, QuickAccessSwipeDirection direction);
    // Drop-target flags, with the same rule for clearing.
    void setSlotTargeted(QuickAccessActionSlot slot, bool targeted);
    void setSwipeTargeted(QuickAccessSwipeDirection direction, bool targeted);
    void setRemoveTargeted(bool targeted);
    void clearDropTargets();

    // Whether a drag with this data is taken here: the payload type, and no reorder under way.
    bool acceptsDrag(const QMimeData* data) const;
    // Drops: false (refused) unless the data holds a payload that parses; then the store changes.
    // A slot takes the action, whatever its source (no swap); a swipe target sets its direction;
    // the removal area empties the payload's own slot or direction (nothing for the list).
    bool dropOnSlot(const QMimeData* data, QuickAccessActionSlot slot);
    bool dropOnSwipeTarget(const QMimeData* data, QuickAccessSwipeDirection direction);
    bool dropOnRemovalArea(const QMimeData* data);

    // The context menu of a swipe target.
    void resetSwipeToDismiss(QuickAccessSwipeDirection direction);
    void clearSwipeAction(QuickAccessSwipeDirection direction);

    // Shown while an assigned slot is hovered.
    std::optional<SlotPopover> slotPopover() const;
    // Shown while a swipe target is hovered and no slot is.
    std::optional<SwipePopover> swipePopover() const;

signals:
    // Hover, targets or the stores changed: the card repaints.
    void changed();

private:
    QuickAccessActionConfigurationStore& m_actions;
    QuickAccessSwipeActionStore& m_swipes;
    bool m_isReordering = false;
    std::optional<QuickAccessActionSlot> m_hoveredSlot;
    std::optional<QuickAccessActionSlot> m_dropTargetSlot;
    bool m_isRemoveTargeted = false;
    std::optional<QuickAccessSwipeDirection> m_hoveredSwipe;
    std::optional<QuickAccessSwipeDirection> m_dropTargetSwipe;
};
