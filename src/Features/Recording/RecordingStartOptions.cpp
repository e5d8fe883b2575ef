#include "Features/Recording/RecordingStartOptions.h"

#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Services/Recording/RecordingToolbarPreferences.h"

#include <algorithm>
#include <limits>

RecordingStartOptions RecordingStartOptions::make(const RecordingToolbarState& state, const UserDefaults& defaults)
{
    const qint64 fps = defaults.integer(RecordingSettingKeys::fps.name()).value_or(0);
    return {
        .outputMode = state.outputMode(),
        .videoFormat = RecordingToolbarPreferences::selectedFormat(defaults),
        .quality = RecordingToolbarPreferences::selectedQuality(defaults),
        .fps = fps < 1 ? 30 : int(std::min<qint64>(fps, std::numeric_limits<int>::max())),
        .captureSystemAudio = state.recordsSystemAudio(),
        .captureMicrophone = state.recordsMicrophone(),
        .microphoneDeviceID = state.microphoneDeviceID(),
        .captureCamera = state.captureCamera(),
        .cameraDeviceID = state.cameraDeviceID(),
        .showCursor = state.showCursor(),
        .highlightClicks = state.highlightClicks(),
        .highlightCursor = state.highlightCursor(),
        .showKeystrokes = state.showKeystrokes(),
    };
}
