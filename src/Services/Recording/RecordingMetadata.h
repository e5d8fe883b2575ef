#pragma once

#include "Shared/Extensions/RawValueTable.h"

#include <QByteArray>
#include <QJsonObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <array>
#include <expected>
#include <optional>
#include <utility>
#include <vector>

// Which edge of the recorded area a sample's vertical fraction is measured from.
enum class RecordingCoordinateSpace {
    bottomLeftNormalized,  // 0 is the bottom edge: version-1 records
    topLeftNormalized,     // 0 is the top edge: current
};

inline constexpr std::array kRecordingCoordinateSpaces{
    std::pair{RecordingCoordinateSpace::bottomLeftNormalized, QStringView(u"bottomLeftNormalized")},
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
// the position as fractions of the recorded area, 0 at its left edge and at the edge that the
// record's coordinate space names. The sampler pins both fractions to 0…1, so only
// `isInsideCapture` tells that the pointer was outside.
struct RecordedMouseSample {
    double time = 0;
    double normalizedX = 0;
    double normalizedY = 0;
    bool isInsideCapture = false;

    QPointF normalizedPoint() const { return {normalizedX, normalizedY}; }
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

// Why a record could not be read from JSON or written to it.
struct RecordingMetadataCodingError {
    QString detail;  // which key and why, in English

    QString description() const;
    bool operator==(const RecordingMetadataCodingError&) const = default;
};

// What one recorded video file does not carry itself: the pointer track, the recorded area's
// size and the multi-track audio source the video editor plays instead of the mixed-down sound.
// A plain value; any thread that owns it.
struct RecordingMetadata {
    static constexpr int currentVersion = 5;

    int version = currentVersion;
    RecordingCoordinateSpace coordinateSpace = RecordingCoordinateSpace::topLeftNormalized;
    QSizeF captureSize;  // points
    int samplesPerSecond = 0;
    std::vector<RecordedMouseSample> mouseSamples;
    std::optional<QString> audioSourceURL;  // path of the stored multi-track audio source
    std::vector<RecordingAudioSourceTrackRole> audioSourceTrackRoles;
    std::vector<RecordingAudioSourceTrack> audioSourceTracks;

    bool operator==(const RecordingMetadata&) const = default;

    // The record in current form: version 5 with a top-left origin. A bottom-left record's
    // vertical fractions are flipped (1 − y, pinned to 0…1); nothing else changes.
    RecordingMetadata canonicalizedForCurrentVersion() const;

    // Reads a record of any version: "version" 1 when missing; "coordinateSpace" top-left from
    // version 2 on, else bottom-left; "captureSize", "samplesPerSecond" and "mouseSamples"
    // required; keys not known are ignored. A wrong JSON type, an unknown raw value or an
    // unparsable "audioSourceURL" fails the whole record.
    static std::expected<RecordingMetadata, RecordingMetadataCodingError> fromJsonObject(const QJsonObject& object);
    static std::expected<RecordingMetadata, RecordingMetadataCodingError> fromJson(const QByteArray& json);
    // The JSON object: "audioSourceURL" as a file URL only when present, the two audio lists only
    // when not empty. Fails on a number that is not finite.
    std::expected<QJsonObject, RecordingMetadataCodingError> toJsonObject() const;
    // The object written by the store's rules (sorted keys, pretty-printed, slashes escaped).
    std::expected<QByteArray, RecordingMetadataCodingError> toJson() const;
};

// The store's JSON text of a value: every object's keys sorted by their UTF-16 code units, one
// member per line with nested levels indented by two blanks, "/" written as "\/", integers as
// integers and other numbers in their shortest form that reads back to the same double. Fails on
// a number that is not finite.
std::expected<QByteArray, RecordingMetadataCodingError> recordingMetadataJsonText(const QJsonValue& value);
