#pragma once

#include <functional>

class DiagnosticLogger;
class SmartElementQueryService;
class UserDefaults;

// What an overlay view uses besides its session: the settings it reads, the log of its input,
// whether a compositing manager runs (asked again at each session and backdrop; empty: never)
// and the finder of the UI element under the pointer (null: only windows are hovered).
struct AreaSelectionOverlayEnvironment {
    UserDefaults& defaults;
    DiagnosticLogger& logger;
    std::function<bool()> isCompositing = {};
    SmartElementQueryService* smartElements = nullptr;
};
