#pragma once

#include "Platform/Desktop/AccessibilityElementFinder.h"
#include "Platform/ScreenTopology.h"
#include "Services/Capture/SmartElement/SmartElementQueryProviding.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class DiagnosticLogger;

// Finds the UI element under the pointer for the hover highlight of area captures, through the
// desktop's accessibility interface. GUI thread; the look-ups run on one worker thread of the
// service's own. Requests are throttled to the newest one per interval; a request not yet started
// is replaced by a newer one; every call of a look-up has a time limit; and an answer is published
// only while its request is still the newest (no later request, no cancel), so a slow answer never
// shows an element the pointer has already left.
class SmartElementQueryService : public SmartElementQueryProviding {
    Q_OBJECT

public:
    struct Dependencies {
        // Used on the worker thread (isAvailable() also on the GUI thread); null finds nothing.
        std::shared_ptr<AccessibilityElementFinder> finder;
        DiagnosticLogger& logger;
        // The displays, read on the GUI thread when a request is sent; empty finds nothing.
        std::function<ScreenTopology()> screens;
        std::chrono::milliseconds throttleInterval{25};
        // The pointer in top-left global points, read on the GUI thread; none (or null) when it
        // cannot be read.
        std::function<std::optional<QPointF>()> pointer = nullptr;
    };

    explicit SmartElementQueryService(Dependencies dependencies, QObject* parent = nullptr);
    // Stops the worker after the call under way (at most one call's time limit).
    ~SmartElementQueryService() override;

    // The process's service over AT-SPI2, the process's logger and the session's displays.
    static SmartElementQueryService& shared();

    // A point in top-left global points (origin at the main display's top-left, y down) and the
    // process whose elements count (every application when absent). The answer comes through
    // elementDetected().
    void updateLocation(QPointF topLeftPoint, std::optional<int32_t> pid);
    // updateLocation() at the pointer's current position; nothing when it cannot be read.
    void updateMouseLocation(std::optional<int32_t> pid) override;
    // Drops every request under way and publishes that no element is known, at once.
    void cancelPendingQueries() override;
    // Whether the accessibility bus can be reached. There is no prompt to show on this desktop:
    // without the bus the answer is false and nothing else happens. Blocks for at most one call.
    bool ensureAccessibilityPermission() override;

    std::optional<QRectF> lastPublishedElement() const override { return m_lastPublished; }

    // elementDetected() carries the frame of the element found for the newest request, or none
    // (no accessibility bus, nothing meaningful there, or the frame lies on no display), only when
    // it differs from the last value (cancelPendingQueries() always emits).

private:
    struct Request {
        uint64_t sequence = 0;
        QPointF topLeftPoint;
        std::optional<int32_t> pid;
    };
    class Worker;

    void sendPending();
    void receive(uint64_t sequence, const ScreenTopology& screens, const AccessibilityElementResult& result);
    void publish(const std::optional<QRectF>& frame);

    DiagnosticLogger& m_logger;
    std::shared_ptr<AccessibilityElementFinder> m_finder;
    std::function<ScreenTopology()> m_screens;
    std::function<std::optional<QPointF>()> m_pointer;
    QTimer m_throttle;
    std::optional<Request> m_pending;
    // Counts requests and cancels; an answer is taken only for the current count.
    uint64_t m_sequence = 0;
    std::optional<QRectF> m_lastPublished;
    bool m_loggedUnavailable = false;
    std::unique_ptr<Worker> m_worker;
};
