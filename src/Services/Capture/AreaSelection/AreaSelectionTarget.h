#pragma once

#include "Services/Capture/WindowCaptureTarget.h"

#include <QRectF>

#include <optional>
#include <variant>

// What a selection picked: a rectangle or a window, in bottom-left global points.
class AreaSelectionTarget {
public:
    static AreaSelectionTarget fromRect(const QRectF& rect) { return AreaSelectionTarget(rect); }
    static AreaSelectionTarget fromWindow(const WindowCaptureTarget& window) { return AreaSelectionTarget(window); }

    bool isRect() const { return std::holds_alternative<QRectF>(m_value); }
    bool isWindow() const { return std::holds_alternative<WindowCaptureTarget>(m_value); }
    // The rectangle, or the window's frame.
    QRectF rect() const;
    // The window, none for a rectangle.
    std::optional<WindowCaptureTarget> window() const;

    bool operator==(const AreaSelectionTarget&) const = default;

private:
    explicit AreaSelectionTarget(QRectF rect) : m_value(rect) {}
    explicit AreaSelectionTarget(WindowCaptureTarget window) : m_value(std::move(window)) {}

    std::variant<QRectF, WindowCaptureTarget> m_value;
};
