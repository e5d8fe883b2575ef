#pragma once

#include "Features/Recording/RecordingCoordinator.h"

// The process's recording: its coordinator, the engine and the cleanup of recording metadata.
void installRecordingWiring();

// The windows the process has for a recording session: the desktop's toolbar, overlays, countdown,
// camera bubble and effects, and the result card of a finished recording.
RecordingSessionUI::Factories recordingSessionWindows();

// The coordinator's dependencies over the process's engine, settings, sounds, selection overlay,
// save folder, key monitors, alerts and toasts, with `windows` as its windows.
RecordingCoordinator::Dependencies recordingCoordinatorDependencies(RecordingSessionUI::Factories windows);
