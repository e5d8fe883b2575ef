#include "Shared/Localization/L10nQuickAccess.h"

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

constexpr Area kAreas[] = {
    {"QuickAccess", "quick-access.", "QuickAccess", kQuickAccess},
};

} // namespace

std::span<const Area> tables::quickAccess()
{
    return kAreas;
}

DZ_L10N_TEXT(QuickAccess, kQuickAccess, editVideo)
DZ_L10N_TEXT(QuickAccess, kQuickAccess, lockPinnedWindow)
DZ_L10N_TEXT(QuickAccess, kQuickAccess, unlockPinnedWindow)
DZ_L10N_TEXT(QuickAccess, kQuickAccess, zoomPinnedWindow)
DZ_L10N_TEXT(QuickAccess, kQuickAccess, fitPinnedWindow)

} // namespace L10n
