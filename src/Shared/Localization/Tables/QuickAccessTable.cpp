#include "Shared/Localization/Texts/DadevovizaPin.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"
#include "Shared/Localization/Texts/QuickAccess.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "QuickAccess" strings table.

namespace L10n {
namespace {

constexpr Entry kQuickAccess[] = {
    {"editVideo", QT_TRANSLATE_NOOP3("QuickAccess", "quick-access.edit-video",
         "Quick access: tooltip of the card button that opens the video editor"),
        u"Edit Video"},
    {"lockPinnedWindow", QT_TRANSLATE_NOOP3("QuickAccess", "quick-access.pin-window.lock",
         "Quick access: tooltip of the pinned window button that turns the click-through lock on"),
        u"Lock and hide on mouse over"},
    {"unlockPinnedWindow", QT_TRANSLATE_NOOP3("QuickAccess", "quick-access.pin-window.unlock",
         "Quick access: tooltip of the pinned window lock button that turns the click-through lock off"),
        u"Unlock pinned window"},
    {"zoomPinnedWindow", QT_TRANSLATE_NOOP3("QuickAccess", "quick-access.pin-window.zoom",
         "Quick access: tooltip of the pinned window zoom menu"),
        u"Zoom pinned window"},
    {"fitPinnedWindow", QT_TRANSLATE_NOOP3("QuickAccess", "quick-access.pin-window.fit",
         "Quick access: zoom menu item that returns to the fitted size"),
        u"Fit"},
};

constexpr Entry kDadevovizaPin[] = {
    {"copyImage", QT_TRANSLATE_NOOP3("QuickAccess", "quick-access.dadevoviza-pin.copy-image",
         "Pinned screenshot: context menu item that copies the image"),
        u"Copy Image"},
    {"downloadImage", QT_TRANSLATE_NOOP3("QuickAccess", "quick-access.dadevoviza-pin.download-image",
         "Pinned screenshot: context menu item that saves the image as a file"),
        u"Download Image"},
    {"editImage", QT_TRANSLATE_NOOP3("QuickAccess", "quick-access.dadevoviza-pin.edit-image",
         "Pinned screenshot: context menu item that opens the image in the annotation editor"),
        u"Edit Image"},
    {"rotate", QT_TRANSLATE_NOOP3("QuickAccess", "quick-access.dadevoviza-pin.rotate",
         "Pinned screenshot: context menu item that turns the image 90 degrees clockwise"),
        u"Rotate"},
    {"restoreImageSize", QT_TRANSLATE_NOOP3("QuickAccess", "quick-access.dadevoviza-pin.restore-image-size",
         "Pinned screenshot: context menu item that zooms the image back to 100%"),
        u"Restore Image Size"},
};

constexpr Entry kPreferencesQuickAccess[] = {
    {"actionDisabledFootnote", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.action-disabled-footnote",
         "Quick access settings pane: shown under a card action shortcut whose action the user removed from the card"),
        u"Turned off in Quick Access settings"},
    {"positionSection", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.section-position",
         "Quick access settings pane: title of the position section"),
        u"Position"},
    {"appearanceSection", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.section-appearance",
         "Quick access settings pane: title of the appearance section"),
        u"Appearance"},
    {"hideCardWhenWindowOpenTitle", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.hide-card-when-window-open-title",
         "Quick access settings pane: the setting that hides a card from the stack while its window is open"),
        u"Auto-hide Opened Items"},
    {"hideCardWhenWindowOpenDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.hide-card-when-window-open-description",
         "Quick access settings pane: the setting that hides a card from the stack while its window is open"),
        u"Temporarily hide the item from the stack when its window is open."},
    {"animationStyleTitle", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.animation-style-title",
         "Quick access settings pane: title of the animation style setting"),
        u"Animation Style"},
    {"animationStyleDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.animation-style-description",
         "Quick access settings pane: description of the animation style setting"),
        u"Choose how cards animate in and out of the stack."},
    {"animationStyleSlide", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.animation-style-slide",
         "Quick access settings pane: the options of the animation style"),
        u"Slide"},
    {"animationStyleScale", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.animation-style-scale",
         "Quick access settings pane: the options of the animation style"),
        u"Scale & Fade"},
    {"behaviorsSection", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.section-behaviors",
         "Quick access settings pane: title of the behaviors section"),
        u"Behaviors"},
    {"screenEdgeTitle", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.screen-edge-title",
         "Quick access settings pane: title of the screen edge setting"),
        u"Screen Edge"},
    {"screenEdgeDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.screen-edge-description",
         "Quick access settings pane: description of the screen edge setting"),
        u"Where the overlay appears"},
    {"left", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.left",
         "Quick access settings pane: the options of the screen edge"),
        u"Left"},
    {"right", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.right",
         "Quick access settings pane: the options of the screen edge"),
        u"Right"},
    {"overlaySizeTitle", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.overlay-size-title",
         "Quick access settings pane: title of the overlay size setting"),
        u"Overlay Size"},
    {"overlaySizeDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.overlay-size-description",
         "Quick access settings pane: description of the overlay size setting"),
        u"Adjust the floating preview size"},
    {"floatingOverlayTitle", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.floating-overlay-title",
         "Quick access settings pane: title of the floating overlay setting"),
        u"Floating Overlay"},
    {"floatingOverlayDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.floating-overlay-description",
         "Quick access settings pane: description of the floating overlay setting"),
        u"Show preview after capture"},
    {"soundEffectsTitle", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.sound-effects-title",
         "Quick access settings pane: title of the sound effects setting"),
        u"Sound Effects"},
    {"soundEffectsDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.sound-effects-description",
         "Quick access settings pane: description of the sound effects setting"),
        u"Play sounds when the overlay appears or an action completes"},
    {"autoCloseTitle", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.auto-close-title",
         "Quick access settings pane: title of the auto close setting"),
        u"Auto-close"},
    {"closeAfter", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.close-after",
         "Quick access settings pane: label of the slider of the auto-close delay"),
        u"Close after"},
    {"pauseOnHoverTitle", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.pause-on-hover-title",
         "Quick access settings pane: title of the pause on hover setting"),
        u"Pause on Hover"},
    {"pauseOnHoverDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.pause-on-hover-description",
         "Quick access settings pane: description of the pause on hover setting"),
        u"Pause countdown when hovering over the card"},
    {"dragAndDropTitle", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.drag-and-drop-title",
         "Quick access settings pane: title of the drag and drop setting"),
        u"Drag & Drop"},
    {"dragAndDropDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.drag-and-drop-description",
         "Quick access settings pane: description of the drag and drop setting"),
        u"Drag captures to other apps"},
    {"twoFingerSwipeTitle", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.two-finger-swipe-title",
         "Quick access settings pane: title of the two finger swipe setting"),
        u"Two-finger Swipe"},
    {"twoFingerSwipeDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.two-finger-swipe-description",
         "Quick access settings pane: description of the two finger swipe setting"),
        u"Swipe horizontally on the preview to close it"},
    {"swipeSensitivityTitle", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.swipe-sensitivity-title",
         "Quick access settings pane: title of the swipe sensitivity setting"),
        u"Swipe Sensitivity"},
    {"swipeSensitivityDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.swipe-sensitivity-description",
         "Quick access settings pane: description of the swipe sensitivity setting"),
        u"Adjust how fast the card follows your trackpad swipe"},
    {"trackpadSwipeModeTitle", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.trackpad-swipe-mode-title",
         "Quick access settings pane: title of the trackpad swipe mode setting"),
        u"Trackpad Swipe Direction"},
    {"trackpadSwipeModeDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.trackpad-swipe-mode-description",
         "Quick access settings pane: description of the trackpad swipe mode setting"),
        u"Choose whether the card follows your finger or moves in the opposite direction"},
    {"trackpadSwipeModeNatural", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.trackpad-swipe-mode-natural",
         "Quick access settings pane: the options of the trackpad swipe direction"),
        u"Natural (follow finger)"},
    {"trackpadSwipeModeInverted", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.trackpad-swipe-mode-inverted",
         "Quick access settings pane: the options of the trackpad swipe direction"),
        u"Inverted (follow scroll)"},
    {"keepOpenUntilDismissed", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.keep-open",
         "Quick access settings pane: the description shown instead when auto-close is off"),
        u"Keep overlay open until dismissed"},
    {"previewSection", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.section-preview",
         "Quick access settings pane: title of the preview section"),
        u"Preview"},
    {"quickActionsSection", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.section-quick-actions",
         "Quick access settings pane: title of the quick actions section"),
        u"Quick Actions"},
    {"quickActionsDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.quick-actions-description",
         "Quick access settings pane: help and reset of the quick actions editor (order of the context menu and places "
         "on the card)"),
        u"Drag list rows to reorder the context menu. Drag actions onto the preview to set card positions."},
    {"resetActions", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.reset-actions",
         "Quick access settings pane: help and reset of the quick actions editor (order of the context menu and places "
         "on the card)"),
        u"Reset Actions"},
    {"saveOrOpenAction", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.action-save-or-open",
         "Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window "
         "and in the cheat sheet"),
        u"Save / Open"},
    {"editAction", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.action-edit",
         "Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window "
         "and in the cheat sheet"),
        u"Edit"},
    {"pinToScreenAction", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.action-pin-to-screen",
         "Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window "
         "and in the cheat sheet"),
        u"Pin to Screen"},
    {"unpinAction", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.action-unpin",
         "Quick access settings pane: names of configurable card actions, also shown on the cards, in the pin window "
         "and in the cheat sheet"),
        u"Unpin"},
    {"notOnCard", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.not-on-card",
         "Quick access settings pane: badge of an action that has no place on the preview card"),
        u"Not on card"},
    {"slotCenterTop", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.slot-center-top",
         "Quick access settings pane: the six places of actions on the preview card"),
        u"Center top"},
    {"slotCenterBottom", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.slot-center-bottom",
         "Quick access settings pane: the six places of actions on the preview card"),
        u"Center bottom"},
    {"slotTopRight", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.slot-top-right",
         "Quick access settings pane: the six places of actions on the preview card"),
        u"Top right"},
    {"slotTopLeft", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.slot-top-left",
         "Quick access settings pane: the six places of actions on the preview card"),
        u"Top left"},
    {"slotBottomLeft", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.slot-bottom-left",
         "Quick access settings pane: the six places of actions on the preview card"),
        u"Bottom left"},
    {"slotBottomRight", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.slot-bottom-right",
         "Quick access settings pane: the six places of actions on the preview card"),
        u"Bottom right"},
    {"swipeLeftAction", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.swipe-left-action",
         "Quick access settings pane: the two swipe directions"),
        u"Swipe Left"},
    {"swipeRightAction", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.swipe-right-action",
         "Quick access settings pane: the two swipe directions"),
        u"Swipe Right"},
    {"swipeActionDismiss", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.swipe-action-dismiss",
         "Quick access settings pane: the swipe action that dismisses the card"),
        u"Dismiss"},
    {"swipeActionsDescription", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.swipe-actions-description",
         "Quick access settings pane: help of the swipe targets"),
        u"Drag actions onto the circular swipe targets to choose what runs after a two-finger swipe."},
    {"swipeZoneResetToDismiss", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.swipe-zone-reset-to-dismiss",
         "Quick access settings pane: the context menu of a swipe target"),
        u"Reset to Dismiss"},
    {"swipeZoneClearAction", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.swipe-zone-clear-action",
         "Quick access settings pane: the context menu of a swipe target"),
        u"Clear Action"},
    {"closesAfter", QT_TRANSLATE_NOOP3("QuickAccess", "preferences-quick-access.closes-after",
         "Quick access settings pane: description of the auto-close time. %d is the number of seconds."),
        u"Closes after %d seconds", "d"},
};

constexpr Area kQuickAccessAreas[] = {
    {"QuickAccess", "quick-access.", "QuickAccess", kQuickAccess},
    {"PreferencesQuickAccess", "preferences-quick-access.", "QuickAccess", kPreferencesQuickAccess},
    {"DadevovizaPin", "quick-access.dadevoviza-pin.", "QuickAccess", kDadevovizaPin},
};

} // namespace

std::span<const Area> tables::quickAccess()
{
    return kQuickAccessAreas;
}

DZ_L10N_TEXT(QuickAccess, kQuickAccess, editVideo)
DZ_L10N_TEXT(QuickAccess, kQuickAccess, lockPinnedWindow)
DZ_L10N_TEXT(QuickAccess, kQuickAccess, unlockPinnedWindow)
DZ_L10N_TEXT(QuickAccess, kQuickAccess, zoomPinnedWindow)
DZ_L10N_TEXT(QuickAccess, kQuickAccess, fitPinnedWindow)

DZ_L10N_TEXT(DadevovizaPin, kDadevovizaPin, copyImage)
DZ_L10N_TEXT(DadevovizaPin, kDadevovizaPin, downloadImage)
DZ_L10N_TEXT(DadevovizaPin, kDadevovizaPin, editImage)
DZ_L10N_TEXT(DadevovizaPin, kDadevovizaPin, rotate)
DZ_L10N_TEXT(DadevovizaPin, kDadevovizaPin, restoreImageSize)

DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, actionDisabledFootnote)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, positionSection)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, appearanceSection)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, hideCardWhenWindowOpenTitle)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, hideCardWhenWindowOpenDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, animationStyleTitle)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, animationStyleDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, animationStyleSlide)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, animationStyleScale)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, behaviorsSection)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, screenEdgeTitle)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, screenEdgeDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, left)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, right)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, overlaySizeTitle)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, overlaySizeDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, floatingOverlayTitle)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, floatingOverlayDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, soundEffectsTitle)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, soundEffectsDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, autoCloseTitle)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, closeAfter)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, pauseOnHoverTitle)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, pauseOnHoverDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, dragAndDropTitle)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, dragAndDropDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, twoFingerSwipeTitle)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, twoFingerSwipeDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, swipeSensitivityTitle)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, swipeSensitivityDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, trackpadSwipeModeTitle)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, trackpadSwipeModeDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, trackpadSwipeModeNatural)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, trackpadSwipeModeInverted)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, keepOpenUntilDismissed)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, previewSection)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, quickActionsSection)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, quickActionsDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, resetActions)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, saveOrOpenAction)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, editAction)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, pinToScreenAction)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, unpinAction)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, notOnCard)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, slotCenterTop)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, slotCenterBottom)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, slotTopRight)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, slotTopLeft)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, slotBottomLeft)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, slotBottomRight)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, swipeLeftAction)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, swipeRightAction)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, swipeActionDismiss)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, swipeActionsDescription)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, swipeZoneResetToDismiss)
DZ_L10N_TEXT(PreferencesQuickAccess, kPreferencesQuickAccess, swipeZoneClearAction)

QString PreferencesQuickAccess::closesAfter(qint64 seconds)
{
    DZ_L10N_FORMAT(kPreferencesQuickAccess, closesAfter, seconds);
}


} // namespace L10n
