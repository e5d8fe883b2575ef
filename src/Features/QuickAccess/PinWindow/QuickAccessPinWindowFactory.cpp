#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowFactory.h"

#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowView.h"

std::unique_ptr<QuickAccessPinWindow> makeQuickAccessPinWindow(QuickAccessPinWindowState& state,
                                                               QuickAccessPinWindow::Dependencies window,
                                                               QuickAccessPinDragHandle::Dependencies dragHandle)
{
    auto pin = std::make_unique<QuickAccessPinWindow>(QRect(), state, window);
    QuickAccessPinWindow* raw = pin.get();
    auto* view = new QuickAccessPinWindowView(
        state,
        {.onClose = [raw] { if (raw->onCloseRequested) raw->onCloseRequested(); },
         .onZoomSizeChange = [raw](QSizeF) { if (raw->onZoomSizeChanged) raw->onZoomSizeChanged(); },
         .onLockChanged = [raw] { if (raw->onLockChanged) raw->onLockChanged(); },
         .reduceMotion = window.reduceMotion},
        std::move(dragHandle));
    pin->setContentView(view);
    return pin;
}
