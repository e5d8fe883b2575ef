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
