#pragma once

#include "Platform/ScreenCaptureServices.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"

#include <functional>
#include <memory>

class DiagnosticLogger;
class GlobalInputMonitor;
class InlineSessionPlatform;
class SmartElementQueryService;
class UserDefaults;
class WindowSelectionQueryService;

// The objects the platform dependencies use; they outlive the controller.
struct AreaSelectionPlatformServices {
    // The magnifier's display images and the workspace switches.
    ScreenCaptureServices capture;
    // The pickable windows.
    WindowSelectionQueryService& windowQueries;
    // The last area, the overlay's settings and shortcut.
    UserDefaults& defaults;
    DiagnosticLogger& logger;
    // Whether a compositing manager runs; empty: never.
    std::function<bool()> isCompositing = {};
    // The input tap of live pass-through input and the system pointer's hiding; null: live
    // sessions take their input from the overlay windows.
    std::shared_ptr<InlineSessionPlatform> sessionPlatform = {};
    // Keys sent to other programs (the global key monitor); null: none are seen.
    std::shared_ptr<GlobalInputMonitor> input = {};
    // The UI element under the pointer, hovered in region mode; null: only windows are hovered.
    SmartElementQueryService* smartElements = nullptr;
};

// What an area selection controller runs on: Qt's screens and pointer, overlay windows
// (AreaSelectionWindowBridge), the given capture services, the last-area store, a key monitor
// over the program's own windows and the session platform's input tap; no quick-access hooks.
// Builds nothing until called.
AreaSelectionController::Dependencies areaSelectionPlatformDependencies(const AreaSelectionPlatformServices& services);

// A monitor of every key sent to this program's windows, before they get it; `handler` answers true
// to swallow the key. Keys that go to an open pop-up menu of ours are the menu's and never reach
// the handler. Releasing the token removes it (on the next turn when released from inside the
// handler).
std::shared_ptr<void> installApplicationKeyMonitor(AreaSelectionController::KeyHandler handler);

// A monitor of the keys sent to other programs, pressed and released, from `input`: the handler
// hears them while none of our windows has the focus (the application key monitor has those) and
// cannot swallow them. Releasing the token unsubscribes. Null without a monitor. No key is kept.
std::shared_ptr<void> installGlobalKeyMonitor(std::shared_ptr<GlobalInputMonitor> input, AreaSelectionController::KeyHandler handler);

// Qt's screens in the system's order, ids and frames as their overlay windows have them.
std::vector<AreaSelectionScreen> areaSelectionQtScreens();
