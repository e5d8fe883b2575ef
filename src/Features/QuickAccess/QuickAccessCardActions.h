#pragma once

#include "Features/QuickAccess/QuickAccessActionKind.h"
#include "Services/QuickAccess/QuickAccessItem.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QuickAccessActionConfigurationStore;
class QuickAccessActionShortcutStore;

// What a card's actions are for the card's current state: slot contents, titles, icons, enabled
// states and the context menu's rows. Computed anew on every redraw; nothing is cached.
struct QuickAccessCardState {
    QuickAccessItem item;
    bool isTempFile = false;        // the file lies in the temporary captures folder
    bool cloudConfigured = false;   // cloud upload is set up
    bool isCloudUploading = false;  // an upload of this card runs
};

namespace QuickAccessCard {
inline constexpr std::array centerSlots{QuickAccessActionSlot::centerTop, QuickAccessActionSlot::centerBottom};
inline constexpr std::array cornerSlots{QuickAccessActionSlot::topTrailing, QuickAccessActionSlot::topLeading,
                                        QuickAccessActionSlot::bottomLeading, QuickAccessActionSlot::bottomTrailing};

// Only while the card's file is not being worked on.
bool canPerformActions(const QuickAccessCardState& state);
bool alreadyUploadedToCloud(const QuickAccessCardState& state);
// Every action but the upload, which needs cloud upload set up; the same on the overlay and in the menu.
bool isAvailable(QuickAccessActionKind action, const QuickAccessCardState& state);
bool isEnabled(QuickAccessActionKind action, const QuickAccessCardState& state);
QString title(QuickAccessActionKind action, const QuickAccessCardState& state);
QString icon(QuickAccessActionKind action, const QuickAccessCardState& state);
// The title, then two spaces and the action's shortcut when card shortcuts are on, the action's
// is on and assigned, and it has no Fn modifier.
QString helpText(QuickAccessActionKind action, const QuickAccessCardState& state,
                 const QuickAccessActionShortcutStore& shortcuts);

// The slot's action when one is assigned, switched on and available.
std::optional<QuickAccessActionKind> overlayAction(QuickAccessActionSlot slot, const QuickAccessCardState& state,
                                                   const QuickAccessActionConfigurationStore& configuration);
bool hasCornerActions(const QuickAccessCardState& state, const QuickAccessActionConfigurationStore& configuration);
bool hasOverlayActions(const QuickAccessCardState& state, const QuickAccessActionConfigurationStore& configuration);
// A pin button on the card shows the pin state itself, so the pin indicator stays away.
bool isPinActionOnCard(const QuickAccessActionConfigurationStore& configuration);
// Seconds after the hover began at which the slot's button starts to appear.
double revealDelay(QuickAccessActionSlot slot);

// The menu's rows in the user's order, switched-on and available actions only; none is a
// separator, at most one, before the first of close and delete and never first. Empty while the
// card's file is worked on or uploaded.
std::vector<std::optional<QuickAccessActionKind>> contextMenuActions(
    const QuickAccessCardState& state, const QuickAccessActionConfigurationStore& configuration);

// Where a button's tooltip of `tip`'s size goes, all in global coordinates: centred below the
// button, centred above it, below the card, above the card; the first place that fits on `screen`
// (shifted sideways into it) and covers none of `neighbours`, the card's other shown buttons.
// When none does, the first place that fits on the screen, else below the button.
QRect tooltipFrame(const QRect& button, const QRect& card, const std::vector<QRect>& neighbours, QSize tip,
                   const QRect& screen);

// Opacity of the whole card (never below 0).
double cardOpacity(bool isDragging, bool isDismissing, bool reduceMotion, double swipeOffset);

// Where a moving swipe puts the card: a swipe toward a side without action does not move it.
struct QuickAccessSwipeMove {
    double offset = 0;
    bool isSwiping = false;
};
std::optional<QuickAccessSwipeMove> swipeMove(double translation, bool reduceMotion,
                                              std::optional<QuickAccessActionKind> leftAction,
                                              std::optional<QuickAccessActionKind> rightAction);

// How a swipe ends. `translation` and `velocity` have already been zeroed for a side without action.
struct QuickAccessSwipeEnd {
    std::optional<QuickAccessActionKind> action;  // run after moving the card
    double targetOffset = 0;                      // 0: spring back
    bool flyOut = false;                          // ease out to targetOffset
    bool dismissing = false;
};
struct QuickAccessSwipeRequest {
    double translation = 0;  // points
    double velocity = 0;     // points per second
    std::optional<QuickAccessActionKind> leftAction, rightAction;
    bool hideCardWhenWindowOpen = false;
    double scaledWidth = 180;
};
QuickAccessSwipeEnd swipeEnd(const QuickAccessSwipeRequest& request, const QuickAccessCardState& state);
} // namespace QuickAccessCard
