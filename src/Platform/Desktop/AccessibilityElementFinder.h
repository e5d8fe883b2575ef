#pragma once

#include "Platform/Desktop/AXElementInspector.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

// Why a look-up found no answer (as opposed to finding no element).
enum class AccessibilityElementError {
    // No accessibility bus: nobody owns org.a11y.Bus on the session bus, or its address cannot be reached.
    busUnavailable,
    // A call passed its time limit, or the whole look-up its deadline.
    timedOut,
    // The query was superseded while it ran.
    cancelled,
};

struct AccessibilityElementQuery {
    // Root-window pixels (the accessibility interface's screen coordinates).
    QPoint rootPixel;
    // Only the applications of this process; every application when absent.
    std::optional<int32_t> pid;
    // Asked between calls; true ends the look-up with `cancelled`. Any thread.
    std::function<bool()> isSuperseded = {};
    // Root-window pixels per point: the inspector's sizes are in points.
    double scaleFactor = 1.0;
};

// The element found: its frame in root-window pixels and its role (AXElementInspector::roleName).
struct AccessibilityElement {
    QRect frame;
    std::optional<QString> role;

    AccessibilityElement(QRect frame = {}, std::optional<QString> role = std::nullopt) : frame(frame), role(std::move(role)) {}
    bool operator==(const AccessibilityElement&) const = default;
};

// The element found; absent when nothing meaningful lies there.
using AccessibilityElementResult = std::expected<std::optional<AccessibilityElement>, AccessibilityElementError>;

// Finds the UI element under a screen point through the desktop's accessibility interface.
// elementFrame() blocks; call it from one worker thread only, never the GUI thread. isAvailable()
// may be called from any thread and also blocks for at most one call's time limit.
class AccessibilityElementFinder {
public:
    virtual ~AccessibilityElementFinder() = default;

    // Whether the accessibility bus can be reached.
    virtual bool isAvailable() = 0;
    // The element at the point (the deepest on the chain of children at the point inside a shown
    // top-level window of the application(s)), or the first of its ancestors that
    // AXElementInspector finds meaningful.
    virtual AccessibilityElementResult elementFrame(const AccessibilityElementQuery& query) = 0;

    struct Options {
        // The session bus to find org.a11y.Bus on: its address; the process's session bus when empty.
        QString sessionBusAddress;
        // Each D-Bus call's time limit, and the whole look-up's.
        std::chrono::milliseconds callTimeout{250};
        std::chrono::milliseconds lookupDeadline{1000};
        // The inspector's log lines and "AX element missing position or size"; called on the worker thread.
        AXInspectorLog log;
    };
    // AT-SPI2 over D-Bus: reaches the accessibility bus through org.a11y.Bus.GetAddress and walks
    // the registry's applications with org.a11y.atspi.Component.
    static std::unique_ptr<AccessibilityElementFinder> createAtspi(Options options);
    static std::unique_ptr<AccessibilityElementFinder> createAtspi() { return createAtspi(Options{}); }
};
