#pragma once

class FeatureAvailability;

// Opens the video editor windows. This version has no editor yet: opening one is reported as not
// available. GUI thread only.
class VideoEditorManager {
public:
    explicit VideoEditorManager(const FeatureAvailability& availability);

    static VideoEditorManager& shared();

    // The editor without a file, reusing the one empty editor window when it exists.
    void openEmptyEditor();

private:
    const FeatureAvailability& m_availability;
};
