#pragma once

#include <QRectF>

#include <functional>

// Captures a committed element rectangle. GUI thread.
class SmartElementCapturePerforming {
public:
    virtual ~SmartElementCapturePerforming() = default;
    // `rect` in bottom-left global points, whole even where it spans displays. `done` runs on the
    // GUI thread once the capture attempt has ended, whatever its outcome.
    virtual void captureRect(const QRectF& rect, std::function<void()> done) = 0;
};

// What takes the committed rectangle: the capture view model.
class SmartElementCaptureTarget {
public:
    virtual ~SmartElementCaptureTarget() = default;
    // Captures and saves exactly `rect` (bottom-left global points); reports every outcome itself.
    // `done` runs on the GUI thread when the attempt has ended.
    virtual void captureSmartElement(const QRectF& rect, std::function<void()> done) = 0;
};
