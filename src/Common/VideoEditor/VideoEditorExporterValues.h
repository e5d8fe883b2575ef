#pragma once

#include "Common/VideoEditor/ExportSettings.h"
#include "Common/VideoEditor/MediaTime.h"
#include "Platform/Media/MovieContainer.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The small definitions every export path of the video editor shares.
namespace VideoEditorExporter {

enum class ExportError {
    sessionCreationFailed,  // the export could not be set up
    exportFailed,           // the export ran and gave no file
    sourceChanged,          // the input is no longer the file the editor opened
    rangePastEnd,           // the kept range runs past the end of the input
};
// The user-facing text of the error.
QString description(ExportError error);

// The container of an export from the source file's extension (never the destination's): "mov"
// in any letter case is a QuickTime movie; everything else, an empty extension included, MPEG-4.
MovieContainer outputFileType(QStringView extension);

struct ExportPresetInfo {
    ExportPreset value;
    // The libx264 constant rate factor the preset encodes at (lower is better).
    int constantRateFactor;
};
inline constexpr std::array kExportPresets {
    ExportPresetInfo {ExportPreset::mediumQuality, 26},
    ExportPresetInfo {ExportPreset::highestQuality, 18},
};
int constantRateFactor(ExportPreset preset);

// What a source video track says of its frame timing, as read from the file.
struct SourceTrackTiming {
    // Frames per second; 0 or less when the file does not say.
    float nominalFrameRate = 0;
    // The shortest frame; none when the file does not say.
    std::optional<MediaTime> minFrameDuration;
};

// The duration of one frame of the track: 1 / rate at timescale 60000 when the rate is above 0,
// else the minimum frame duration when it is longer than 0 s, else 1/30 s.
MediaTime sourceFrameDuration(const SourceTrackTiming& track);

} // namespace VideoEditorExporter
