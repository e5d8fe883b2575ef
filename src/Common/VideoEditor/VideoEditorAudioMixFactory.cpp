#include "Common/VideoEditor/VideoEditorAudioMixFactory.h"

namespace VideoEditorAudioMixFactory {

std::optional<AudioMix> makeAudioMix(
    std::span<const int> audioTrackIDs, const ExportSettings& settings, std::span<const VideoEditorAudioTrackRole> roles)
{
    if (settings.audioMode != AudioExportMode::custom || audioTrackIDs.empty())
        return std::nullopt;
    std::vector<VideoEditorAudioTrackRole> fallback;
    if (roles.size() != audioTrackIDs.size()) {
        fallback = VideoEditorAudioTrackRole::rolesForAudioTrackCount(int(audioTrackIDs.size()));
        roles = fallback;
    }
    AudioMix mix;
    mix.inputParameters.reserve(audioTrackIDs.size());
    for (std::size_t i = 0; i < audioTrackIDs.size(); ++i)
        mix.inputParameters.push_back({audioTrackIDs[i], settings.effectiveVolume(roles[i])});
    return mix;
}

} // namespace VideoEditorAudioMixFactory
