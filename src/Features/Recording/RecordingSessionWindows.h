#pragma once

#include "Features/Recording/RecordingSessionUI.h"

#include <functional>

class AudioSourceMonitor;
class ScreenRecordingManager;
class UserDefaults;
struct PlatformServices;

// The desktop's windows of a recording session behind the coordinator's window interfaces: the
// toolbar window with its record panel and bar, the region overlays, the countdown, the camera
// bubble, live drawing and its palette, the click highlight and the keystroke badge. The result
// factory is left to the caller. GUI thread only.
struct RecordingSessionWindowsDependencies {
    ScreenRecordingManager& recorder;
    UserDefaults& defaults;
    const PlatformServices& platform;
    // Long-lived: the record panel's microphone list follows it.
    AudioSourceMonitor& audioSources;
};

RecordingSessionUI::Factories desktopRecordingSessionWindows(const RecordingSessionWindowsDependencies& dependencies);
