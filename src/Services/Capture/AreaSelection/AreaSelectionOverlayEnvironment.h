#pragma once

#include <QPointF>

#include <functional>
#include <optional>

class DiagnosticLogger;
class SmartElementQueryService;
class UserDefaults;

// What an overlay view uses besides its session: the settings it reads, the log of its input,
// whether a compositing manager runs (asked again at each session and backdrop; empty: never),
// the finder of the UI element under the pointer (null: only windows are hovered) and where the
// pointer is now in Qt's global coordinates to the pixel (exactQtPointerPosition; empty or none:
// the events' own whole units).
struct AreaSelectionOverlayEnvironment {
    UserDefaults& defaults;
    DiagnosticLogger& logger;
    std::function<bool()> isCompositing = {};
    SmartElementQueryService* smartElements = nullptr;
    std::function<std::optional<QPointF>()> exactPointer = {};
};
