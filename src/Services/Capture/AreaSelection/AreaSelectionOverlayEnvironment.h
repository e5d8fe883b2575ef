#pragma once

#include <functional>

class DiagnosticLogger;
class UserDefaults;

// What an overlay view uses besides its session: the settings it reads, the log of its input,
// and whether a compositing manager runs (asked again at each session and backdrop; empty: never).
struct AreaSelectionOverlayEnvironment {
    UserDefaults& defaults;
    DiagnosticLogger& logger;
    std::function<bool()> isCompositing = {};
};
