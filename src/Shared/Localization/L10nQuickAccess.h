#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "QuickAccess" strings table, defined in Tables/QuickAccessTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// Quick-access cards and pinned windows.
namespace QuickAccess {
QString editVideo();
QString lockPinnedWindow();
QString unlockPinnedWindow();
QString zoomPinnedWindow();
QString fitPinnedWindow();
} // namespace QuickAccess

// The quick access settings pane and the names of card actions.
namespace PreferencesQuickAccess {
QString actionDisabledFootnote();
QString positionSection();
QString appearanceSection();
QString hideCardWhenWindowOpenTitle();
QString hideCardWhenWindowOpenDescription();
QString animationStyleTitle();
QString animationStyleDescription();
QString animationStyleSlide();
QString animationStyleScale();
QString behaviorsSection();
QString screenEdgeTitle();
QString screenEdgeDescription();
QString left();
QString right();
QString overlaySizeTitle();
QString overlaySizeDescription();
QString floatingOverlayTitle();
QString floatingOverlayDescription();
QString soundEffectsTitle();
QString soundEffectsDescription();
QString autoCloseTitle();
QString closeAfter();
QString pauseOnHoverTitle();
QString pauseOnHoverDescription();
QString dragAndDropTitle();
QString dragAndDropDescription();
QString twoFingerSwipeTitle();
QString twoFingerSwipeDescription();
QString swipeSensitivityTitle();
QString swipeSensitivityDescription();
QString trackpadSwipeModeTitle();
QString trackpadSwipeModeDescription();
QString trackpadSwipeModeNatural();
QString trackpadSwipeModeInverted();
QString keepOpenUntilDismissed();
QString previewSection();
QString quickActionsSection();
QString quickActionsDescription();
QString resetActions();
QString saveOrOpenAction();
QString editAction();
QString pinToScreenAction();
QString unpinAction();
QString notOnCard();
QString slotCenterTop();
QString slotCenterBottom();
QString slotTopRight();
QString slotTopLeft();
QString slotBottomLeft();
QString slotBottomRight();
QString swipeLeftAction();
QString swipeRightAction();
QString swipeActionDismiss();
QString swipeActionsDescription();
QString swipeZoneResetToDismiss();
QString swipeZoneClearAction();
QString closesAfter(qint64 seconds);
} // namespace PreferencesQuickAccess

// The pinned screenshot's context menu.
namespace DadevovizaPin {
QString copyImage();
QString downloadImage();
QString editImage();
QString rotate();
QString restoreImageSize();
} // namespace DadevovizaPin

} // namespace L10n
