#pragma once

#include "Common/VideoEditor/ExportSettings.h"
#include "Common/VideoEditor/VideoEditorAudioTrackRole.h"

#include <optional>
#include <span>
#include <vector>

// The constant volume of one audio track from the start of the video.
struct AudioMixInputParameters {
    int trackID = 0;
    float volume = 1.0f;

    friend bool operator==(const AudioMixInputParameters&, const AudioMixInputParameters&) = default;
};

// Per-track volumes for the exporter and the preview, in track order.
struct AudioMix {
    std::vector<AudioMixInputParameters> inputParameters;

    friend bool operator==(const AudioMix&, const AudioMix&) = default;
};

namespace VideoEditorAudioMixFactory {

// A mix only in custom mode with at least one track. `roles` pairs with `audioTrackIDs` by position
// when it has one entry per track; otherwise the roles follow from the track count.
std::optional<AudioMix> makeAudioMix(
    std::span<const int> audioTrackIDs, const ExportSettings& settings, std::span<const VideoEditorAudioTrackRole> roles);

} // namespace VideoEditorAudioMixFactory
