#include "support/OverlaysOnScreen.h"

#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindowBridge.h"

#include <QGuiApplication>
#include <QWindow>

bool overlaysOnScreen(const AreaSelectionController& controller, bool keyboardOwnerFocused)
{
    for (uint32_t id : controller.pooledDisplayIDs()) {
        auto* bridge = dynamic_cast<AreaSelectionWindowBridge*>(controller.pooledWindow(id));
        if (!bridge || !bridge->window().windowHandle() || !bridge->window().windowHandle()->isExposed())
            return false;
        if (keyboardOwnerFocused && controller.keyboardOwnerDisplayID() == id
            && QGuiApplication::focusWindow() != bridge->window().windowHandle())
            return false;
    }
    return !controller.pooledDisplayIDs().empty();
}
