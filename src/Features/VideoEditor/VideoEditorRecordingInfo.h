#pragma once

#include "Common/VideoEditor/AutoFocusCameraSample.h"
#include "Common/VideoEditor/AutoFocusCursorTrack.h"
#include "Common/VideoEditor/VideoEditorAudioTrackRole.h"
#include "Common/VideoEditor/ZoomSegment.h"
#include "Services/Recording/RecordingMetadata.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class DiagnosticLogger;
class UserDefaults;

// What the recorder kept for the edited recording and what the editor makes of it: the metadata,
// the file the preview plays (the multi-track audio source when it exists), the roles of the audio
// tracks, a camera path per automatic zoom segment (rebuilt only when its type, level, follow
// speed or margin changes) and the zoom transition duration, a setting. GUI thread.
class VideoEditorRecordingInfo : public QObject {
    Q_OBJECT
public:
    using LoadMetadata = std::function<std::optional<RecordingMetadata>(const QString& videoPath)>;
    using CameraPaths = QHash<QUuid, QList<AutoFocusCameraSample>>;

    struct Dependencies {
        DiagnosticLogger& logger;
        UserDefaults& defaults;
        // The store's record of a video, none without one.
        LoadMetadata loadMetadata;
    };

    explicit VideoEditorRecordingInfo(Dependencies dependencies, QObject* parent = nullptr);

    // The record of `url`, else of `originalURL` (asked once when they are the same file).
    std::optional<RecordingMetadata> loadRecordingMetadata(const QString& url, const std::optional<QString>& originalURL) const;
    // The audio source named by the metadata when it exists as a file, else `url`.
    static QString editorAssetURL(const QString& url, const std::optional<RecordingMetadata>& metadata);
    // One role per audio track (by container track id, in track order).
    static std::vector<VideoEditorAudioTrackRole> audioTrackRoles(std::span<const int> audioTrackIDs,
                                                                  const std::optional<RecordingMetadata>& metadata);
    // The pointer track as the camera reads it.
    static AutoFocusCursorTrack cursorTrack(const RecordingMetadata& metadata);

    const std::optional<RecordingMetadata>& recordingMetadata() const { return m_recordingMetadata; }
    void setRecordingMetadata(std::optional<RecordingMetadata> metadata);
    bool hasMouseTrackingData() const;

    const CameraPaths& autoFocusPaths() const { return m_autoFocusPaths; }
    QList<AutoFocusCameraSample> autoFocusPath(const ZoomSegment& segment) const { return m_autoFocusPaths.value(segment.id()); }
    // New paths for the automatic segments of `segments`, keeping those whose inputs are unchanged.
    void rebuildAutoFocusPaths(std::span<const ZoomSegment> segments);
    // Empties the metadata and the paths (a GIF).
    void clear();

    double zoomTransitionDuration() const { return m_zoomTransitionDuration; }
    // Clamped to 0.15 … 0.75 s and stored as the setting.
    void setZoomTransitionDuration(double seconds);
    // The stored setting clamped, else 0.4.
    double loadZoomTransitionDuration() const;

signals:
    void recordingMetadataChanged();
    void autoFocusPathsChanged();
    void zoomTransitionDurationChanged();

private:
    struct AutoFocusPathInput {
        ZoomType zoomType;
        double zoomLevel;
        double followSpeed;
        double focusMargin;
        explicit AutoFocusPathInput(const ZoomSegment& segment);
        bool operator==(const AutoFocusPathInput&) const = default;
    };

    Dependencies m_deps;
    std::optional<RecordingMetadata> m_recordingMetadata;
    std::optional<AutoFocusCursorTrack> m_cursorTrack;
    CameraPaths m_autoFocusPaths;
    QHash<QUuid, AutoFocusPathInput> m_autoFocusPathInputs;
    double m_zoomTransitionDuration = 0.4;
};
