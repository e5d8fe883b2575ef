#pragma once

#include "Shared/Localization/L10nCore.h"

// The quick access settings pane and the names of card actions.
// Defined in Tables/QuickAccessTable.cpp, the "QuickAccess" strings table.
namespace L10n::PreferencesQuickAccess {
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
} // namespace L10n::PreferencesQuickAccess
