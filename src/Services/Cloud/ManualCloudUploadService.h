#pragma once

class FeatureAvailability;

// Uploads what the user hands over by hand (the clipboard's images). This version has no cloud
// upload yet: a request is reported as not available. GUI thread only.
class ManualCloudUploadService {
public:
    explicit ManualCloudUploadService(const FeatureAvailability& availability);

    static ManualCloudUploadService& shared();

    // Uploads the image files and image data on the clipboard.
    void uploadFromClipboard();

private:
    const FeatureAvailability& m_availability;
};
