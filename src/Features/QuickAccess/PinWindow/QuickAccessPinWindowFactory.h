#pragma once

#include "Features/QuickAccess/PinWindow/QuickAccessPinDragHandle.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindow.h"

#include <memory>

// One pinned window as the program shows it: the panel over `state` with the view as its content,
// the view's controls reporting through the panel's requests. Not shown yet. GUI thread.
std::unique_ptr<QuickAccessPinWindow> makeQuickAccessPinWindow(QuickAccessPinWindowState& state,
                                                               QuickAccessPinWindow::Dependencies window,
                                                               QuickAccessPinDragHandle::Dependencies dragHandle);
