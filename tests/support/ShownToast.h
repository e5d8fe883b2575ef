#pragma once

#include "Common/Components/AppToastManager.h"
#include "Common/Components/AppToastView.h"

#include <QString>

// The message of the process's toast while it is on screen; empty otherwise.
inline QString shownToastMessage()
{
    const auto* panel = static_cast<const AppToastView*>(AppToastManager::shared().panel());
    return panel && panel->isVisible() ? panel->presentation().message : QString();
}

// Ends the process's toast on screen, as its time running out or its close control does: the
// next one waiting takes the panel.
inline void endShownToast()
{
    AppToastManager& toasts = AppToastManager::shared();
    toasts.dismiss(AppToastHandle{toasts.activePresentationID()});
}

// Ends every toast of the process, on screen or waiting, such as those earlier tests left.
inline void endAllToasts()
{
    while (AppToastManager::shared().waitingCount() > 0)
        endShownToast();
    endShownToast();
}
