#pragma once

#include "Shared/Extensions/RawValueTable.h"

#include <QSizeF>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// The space the pointer samples of a recording are written in.
enum class RecordingCoordinateSpace { topLeftNormalized };

inline constexpr std::array kRecordingCoordinateSpaces{
    std::pair{RecordingCoordinateSpace::topLeftNormalized, QStringView(u"topLeftNormalized")},
};

inline QStringView toRaw(RecordingCoordinateSpace value)
{
    return RawValueTable::rawOf(kRecordingCoordinateSpaces, value);
}
inline std::optional<RecordingCoordinateSpace> recordingCoordinateSpaceFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kRecordingCoordinateSpaces, raw);
}

// One pointer sample of a recording: seconds since the recording started (pauses left out) and
// the position in the captured area, 0 to 1 from its top-left corner.
struct RecordedMouseSample {
    double time = 0;
    double x = 0;
    double y = 0;
    bool isInsideCapture = false;

    bool operator==(const RecordedMouseSample&) const = default;
};

// What an audio track of a recording's multi-track audio source carries.
enum class RecordingAudioSourceTrackRole { systemAudio, microphone };

inline constexpr std::array kRecordingAudioSourceTrackRoles{
    std::pair{RecordingAudioSourceTrackRole::systemAudio, QStringView(u"systemAudio")},
    std::pair{RecordingAudioSourceTrackRole::microphone, QStringView(u"microphone")},
};

inline QStringView toRaw(RecordingAudioSourceTrackRole value)
{
    return RawValueTable::rawOf(kRecordingAudioSourceTrackRoles, value);
}
inline std::optional<RecordingAudioSourceTrackRole> recordingAudioSourceTrackRoleFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kRecordingAudioSourceTrackRoles, raw);
}

// The roles of the recorded audio tracks in the writer's track order: system audio first.
inline std::vector<RecordingAudioSourceTrackRole> recordingAudioSourceTrackRoles(bool capturesSystemAudio,
                                                                                bool capturesMicrophone)
{
    std::vector<RecordingAudioSourceTrackRole> result;
    if (capturesSystemAudio)
        result.push_back(RecordingAudioSourceTrackRole::systemAudio);
    if (capturesMicrophone)
        result.push_back(RecordingAudioSourceTrackRole::microphone);
    return result;
}

// An audio track of the audio source file, by its track id in that file.
struct RecordingAudioSourceTrack {
    int trackID = 0;
    RecordingAudioSourceTrackRole role = RecordingAudioSourceTrackRole::systemAudio;

    bool operator==(const RecordingAudioSourceTrack&) const = default;
};

// The metadata kept for one recording.
struct RecordingMetadata {
    int version = 5;
    RecordingCoordinateSpace coordinateSpace = RecordingCoordinateSpace::topLeftNormalized;
    QSizeF captureSize;  // points
    int samplesPerSecond = 0;
    std::vector<RecordedMouseSample> mouseSamples;
    std::optional<QString> audioSourceURL;  // the stored multi-track audio source
    std::vector<RecordingAudioSourceTrackRole> audioSourceTrackRoles;
    std::vector<RecordingAudioSourceTrack> audioSourceTracks;

    bool operator==(const RecordingMetadata&) const = default;
};
