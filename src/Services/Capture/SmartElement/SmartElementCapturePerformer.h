#pragma once

#include "Services/Capture/SmartElement/SmartElementCapturePerforming.h"

#include <functional>

class DiagnosticLogger;

// Hands a committed rectangle to the capture view model. Without one the attempt ends with a
// warning in the log and nothing captured. GUI thread.
class SmartElementCapturePerformer : public SmartElementCapturePerforming {
public:
    // `viewModelProvider` is asked at each capture; null or answering null means no view model.
    SmartElementCapturePerformer(std::function<SmartElementCaptureTarget*()> viewModelProvider, DiagnosticLogger& logger);

    void captureRect(const QRectF& rect, std::function<void()> done) override;

private:
    std::function<SmartElementCaptureTarget*()> m_viewModelProvider;
    DiagnosticLogger& m_logger;
};
