#pragma once

#include "Features/Recording/RecordingCoordinator.h"

// The process's recording: its coordinator, the engine and the cleanup of recording metadata.
void installRecordingWiring();

// The windows the process has for a recording session: the hand-off of a finished recording to
// the after-capture actions. The panel, bar, overlay and effect windows are plugged in here as
// they come; until the panel, the region overlays and the countdown are, a session request says
// recording is not available.
RecordingSessionUI::Factories recordingSessionWindows();

// The coordinator's dependencies over the process's engine, settings, sounds, selection overlay,
// save folder, key monitors, alerts and toasts, with `windows` as its windows.
RecordingCoordinator::Dependencies recordingCoordinatorDependencies(RecordingSessionUI::Factories windows);
