#pragma once

#include "Services/Recording/RecordingOutputMode.h"
#include "Services/Recording/VideoFormat.h"
#include "Services/Recording/VideoQuality.h"

#include <QString>

class RecordingToolbarState;
class UserDefaults;

// The record panel's choices and the recording settings of one start attempt, read once when the
// record button is pressed. A GIF never records sound, whatever the panel's switches say.
struct RecordingStartOptions {
    RecordingOutputMode outputMode = RecordingOutputMode::video;
    VideoFormat videoFormat = VideoFormat::mp4;
    VideoQuality quality = VideoQuality::high;
    int fps = 30;
    bool captureSystemAudio = false;
    bool captureMicrophone = false;
    QString microphoneDeviceID;
    bool captureCamera = false;
    QString cameraDeviceID;
    bool showCursor = true;
    bool highlightClicks = false;
    bool highlightCursor = false;
    bool showKeystrokes = false;

    // RecordingSettingKeys::format, quality and fps from `defaults` (30 frames a second when
    // the stored rate is below 1 or absent), the rest from the panel's `state`.
    static RecordingStartOptions make(const RecordingToolbarState& state, const UserDefaults& defaults);
};
