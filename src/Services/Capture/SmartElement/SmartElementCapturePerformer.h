#pragma once

#include "Services/Capture/SmartElement/SmartElementCapturePerforming.h"

#include <functional>

class DiagnosticLogger;

// Hands a committed rectangle to the capture view model. Without one the attempt ends with a
// warning in the log and nothing captured. GUI thread.
class SmartElementCapturePerformer : public SmartElementCapturePerforming {
public:
    using ViewModelProvider = std::function<SmartElementCaptureTarget*()>;

    // `viewModelProvider` is asked at each capture; null asks the default provider, and a
    // provider answering null means no view model.
    SmartElementCapturePerformer(ViewModelProvider viewModelProvider, DiagnosticLogger& logger);

    // The process's capture view model, as App makes it known; none until then.
    static void setDefaultViewModelProvider(ViewModelProvider provider);

    void captureRect(const QRectF& rect, std::function<void()> done) override;

private:
    ViewModelProvider m_viewModelProvider;
    DiagnosticLogger& m_logger;
};
