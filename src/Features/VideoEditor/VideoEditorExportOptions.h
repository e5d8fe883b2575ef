#pragma once

#include "Common/VideoEditor/ExportSettings.h"
#include "Common/VideoEditor/VideoEditorAudioTrackRole.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class MediaPlayer;

// The export options of one editor window, the preview's sound that follows them, the size
// estimate and the progress of a running export. Every assignment publishes, also of an equal
// value. GUI thread.
class VideoEditorExportOptions : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        MediaPlayer& player;
        // The estimate of the current edit, in bytes (read when an estimate task runs).
        std::function<std::int64_t()> estimate;
        // The audio tracks of the previewed file by container track id, and their roles.
        std::function<std::vector<int>()> audioTrackIDs;
        std::function<std::vector<VideoEditorAudioTrackRole>()> audioTrackRoles;
    };

    explicit VideoEditorExportOptions(Dependencies dependencies, QObject* parent = nullptr);

    const ExportSettings& exportSettings() const { return m_exportSettings; }
    // The only way the editor changes the options: stores them, makes the preview's sound follow
    // and starts a new estimate.
    void updateExportSettings(const ExportSettings& settings);
    // Mutes or unmutes the preview to the audio mode; in custom mode the per-track volumes.
    void syncPlayerAudioWithExportSettings();

    bool isMuted() const { return m_isMuted; }
    // Stores the flag and mutes the player to it.
    void setMuted(bool muted);

    std::int64_t estimatedFileSize() const { return m_estimatedFileSize; }
    // A task on the GUI thread's queue that stores a fresh estimate; the last to run stays.
    void recalculateEstimatedFileSize();

    bool isExporting() const { return m_isExporting; }
    float exportProgress() const { return m_exportProgress; }
    const QString& exportStatusMessage() const { return m_exportStatusMessage; }
    void setExporting(bool exporting);
    void setExportProgress(float progress);
    void setExportStatusMessage(const QString& message);

signals:
    void exportSettingsChanged();
    void isMutedChanged();
    void estimatedFileSizeChanged();
    void exportProgressChanged();

private:
    Dependencies m_deps;
    ExportSettings m_exportSettings;
    bool m_isMuted = false;
    std::int64_t m_estimatedFileSize = 0;
    bool m_isExporting = false;
    float m_exportProgress = 0;
    QString m_exportStatusMessage = QStringLiteral("Preparing...");
};
