#pragma once

#include <QString>

#include <functional>

class DiagnosticLogger;
class FeatureAvailability;
class SmartElementQueryProviding;

// Smart element capture: highlight the UI element under the pointer and capture it with one
// click. It needs the desktop's accessibility interface: without it the start shows a warning
// toast and nothing runs. This version has no highlight yet: a start with the interface at hand
// is reported as not available. GUI thread only.
class SmartElementCaptureController {
public:
    struct Dependencies {
        SmartElementQueryProviding& queries;
        const FeatureAvailability& availability;
        DiagnosticLogger& logger;
        // Shows a warning toast.
        std::function<void(const QString& message)> warningToast;
    };

    explicit SmartElementCaptureController(Dependencies dependencies);

    static SmartElementCaptureController& shared();

    bool isActive() const { return false; }
    void startCapture();
    void dismiss();

private:
    Dependencies m_dependencies;
};
