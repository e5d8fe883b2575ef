#pragma once

class FeatureAvailability;

// Smart element capture: highlight the UI element under the pointer and capture it with one
// click. This version has no such mode yet: starting it is reported as not available. GUI thread
// only.
class SmartElementCaptureController {
public:
    explicit SmartElementCaptureController(const FeatureAvailability& availability);

    static SmartElementCaptureController& shared();

    bool isActive() const { return false; }
    void startCapture();
    void dismiss();

private:
    const FeatureAvailability& m_availability;
};
