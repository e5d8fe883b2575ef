#pragma once

#include <QObject>
#include <QRectF>

#include <cstdint>
#include <optional>

// What the smart element capture mode needs of an element finder: the element under the pointer,
// published as it changes. GUI thread.
class SmartElementQueryProviding : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~SmartElementQueryProviding() override = default;

    // Looks up the element under the pointer's current position, in the process `pid` (every
    // application when absent). Nothing is asked when the pointer cannot be read. The answer comes
    // through elementDetected().
    virtual void updateMouseLocation(std::optional<int32_t> pid) = 0;
    // Forgets the last answer and publishes that no element is known, at once.
    virtual void cancelPendingQueries() = 0;
    // Whether the accessibility interface can be used now.
    virtual bool ensureAccessibilityPermission() = 0;
    // The frame last published (kept from one capture to the next, forgotten by a cancel): a
    // pointer still on it gets no new answer.
    virtual std::optional<QRectF> lastPublishedElement() const = 0;

signals:
    // The frame of the element under the pointer in bottom-left global points, or none. Emitted on
    // the GUI thread when it changes.
    void elementDetected(const std::optional<QRectF>& frame);
};
