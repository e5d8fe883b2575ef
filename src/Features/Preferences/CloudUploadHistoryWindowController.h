#pragma once

class FeatureAvailability;

// The floating window of cloud uploads. This version has no such window yet: showing it is
// reported as not available. GUI thread only.
class CloudUploadHistoryWindowController {
public:
    explicit CloudUploadHistoryWindowController(const FeatureAvailability& availability);

    static CloudUploadHistoryWindowController& shared();

    bool isVisible() const { return false; }
    // Shows the window when it is not visible (true), else closes it (false).
    bool toggleWindow();

private:
    const FeatureAvailability& m_availability;
};
