#pragma once

#include "Features/Preferences/Models/PreferencesSettingRow.h"
#include "Services/QuickAccess/QuickAccessSettings.h"

#include <array>

// Every stored setting the quick access pane shows, in the pane's order: the card settings, then
// the action editor's order, switches, slots and swipes.
enum class PreferencesQuickAccessRow {
    screenEdge,
    overlaySize,
    floatingOverlay,
    autoClose,
    hideCardWhenWindowOpen,
    animationStyle,
    soundEffects,
    closeAfter,
    pauseOnHover,
    dragAndDrop,
    twoFingerSwipe,
    swipeSensitivity,
    trackpadSwipeMode,
    actionsOrder,
    enabledActions,
    actionSlots,
    swipeLeftAction,
    swipeRightAction,
};

namespace PreferencesQuickAccessSettingsTable {

using R = PreferencesQuickAccessRow;
namespace K = QuickAccessSettingKeys;
inline constexpr std::array<PreferencesSettingRow<PreferencesQuickAccessRow>, 18> rows{{
    {R::screenEdge, &K::position},
    {R::overlaySize, &K::overlayScale},
    {R::floatingOverlay, &K::enabled},
    {R::autoClose, &K::autoDismissEnabled},
    {R::hideCardWhenWindowOpen, &K::hideCardWhenWindowOpen},
    {R::animationStyle, &K::animationStyle},
    {R::soundEffects, &K::playSounds},
    {R::closeAfter, &K::autoDismissDelay},
    {R::pauseOnHover, &K::pauseCountdownOnHover},
    {R::dragAndDrop, &K::dragDropEnabled},
    {R::twoFingerSwipe, &K::twoFingerSwipeToDismiss},
    {R::swipeSensitivity, &K::swipeSensitivity},
    {R::trackpadSwipeMode, &K::trackpadSwipeMode},
    {R::actionsOrder, &K::actionsOrder},
    {R::enabledActions, &K::enabledActions},
    {R::actionSlots, &K::actionSlots},
    {R::swipeLeftAction, &K::swipeLeftAction},
    {R::swipeRightAction, &K::swipeRightAction},
}};

// The rows are in the enumeration's order, so a row indexes its entry.
constexpr const PreferencesSettingRow<PreferencesQuickAccessRow>& row(PreferencesQuickAccessRow r)
{
    return rows[static_cast<std::size_t>(r)];
}
// A slider row's declaration (its range and step).
constexpr const Setting<double>& slider(PreferencesQuickAccessRow r)
{
    return *std::get<const Setting<double>*>(row(r).setting);
}

static_assert([] {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(rows[i].row) != i)
            return false;
    return true;
}());

} // namespace PreferencesQuickAccessSettingsTable
