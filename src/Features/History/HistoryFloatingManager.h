#pragma once

class FeatureAvailability;

// The floating history panel. This version has no panel yet: toggling it is reported as not
// available. GUI thread only.
class HistoryFloatingManager {
public:
    explicit HistoryFloatingManager(const FeatureAvailability& availability);

    static HistoryFloatingManager& shared();

    bool isVisible() const { return false; }
    // Shows the panel when hidden, hides it when shown.
    void toggle();

private:
    const FeatureAvailability& m_availability;
};
