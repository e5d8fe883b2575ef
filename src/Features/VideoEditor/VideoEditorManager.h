#pragma once

#include <QString>

#include <expected>
#include <optional>

class FeatureAvailability;

// Why an editor window did not open, for the user.
struct VideoEditorOpenError {
    QString message;
    QString description() const { return message; }
};

// Opens the video editor windows. This version has no editor yet: opening one is reported as not
// available. GUI thread only.
class VideoEditorManager {
public:
    explicit VideoEditorManager(const FeatureAvailability& availability);

    static VideoEditorManager& shared();

    // The editor without a file, reusing the one empty editor window when it exists.
    void openEmptyEditor();
    // An editor on the video at `url`; `originalUrl` is the file it was made from, when it differs.
    // The error says why none opened (the caller shows it); the warning entry is written here.
    std::expected<void, VideoEditorOpenError> openEditor(const QString& url, const std::optional<QString>& originalUrl);

private:
    const FeatureAvailability& m_availability;
};
