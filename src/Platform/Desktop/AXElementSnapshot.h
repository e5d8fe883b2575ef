#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

// The few accessibility attributes of one element that the inspector decides on, with a parent
// resolved only when asked. Geometry is in top-left global points.
struct AXElementSnapshot {
    // The element's role name (the AT-SPI role's name, e.g. "push button"); absent when it cannot be read.
    std::optional<QString> role;
    QPointF position;
    QSizeF size;
    // The size of the element's top-level window; absent when it has none or it cannot be read.
    std::optional<QSizeF> containingWindowSize;
    // The parent's snapshot, resolved at each call; none at the top. Keeps what it needs alive.
    std::function<std::optional<AXElementSnapshot>()> parentResolver;

    QRectF rect() const { return QRectF(position, size); }
    std::optional<AXElementSnapshot> parent() const { return parentResolver ? parentResolver() : std::nullopt; }
};
