#pragma once

class FeatureAvailability;
class RecordingCoordinator;

// The shortcut cheat sheet. This version has no cheat sheet yet: showing it is reported as not
// available, and it is never visible. GUI thread only.
class ShortcutOverlayManager {
public:
    ShortcutOverlayManager(const FeatureAvailability& availability, const RecordingCoordinator& recording);

    static ShortcutOverlayManager& shared();

    // The panel exists and is visible.
    bool isVisible() const { return false; }
    // Shows the cheat sheet on the active screen, unless a recording is active.
    void show();
    void hide();
    // Hides it when visible, else shows it.
    void toggle();

private:
    const FeatureAvailability& m_availability;
    const RecordingCoordinator& m_recording;
};
