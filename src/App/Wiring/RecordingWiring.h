#pragma once

#include "Features/Recording/RecordingCoordinator.h"

#include <chrono>
#include <functional>

// The process's recording: its coordinator, the engine and the cleanup of recording metadata.
void installRecordingWiring();

// The windows the process has for a recording session: the desktop's toolbar, overlays, countdown,
// camera bubble and effects, and the result card of a finished recording.
RecordingSessionUI::Factories recordingSessionWindows();

// The coordinator's dependencies over the process's engine, settings, sounds, selection overlay,
// save folder, key monitors, alerts and toasts, with `windows` as its windows.
RecordingCoordinator::Dependencies recordingCoordinatorDependencies(RecordingSessionUI::Factories windows);

// The coordinator's alerts: a warning with `alert`'s buttons in order, the first the default,
// modal to the program; the index of the button chosen (-1: closed without one). GUI thread.
int runRecordingAlert(const RecordingSessionUI::Alert& alert);
// The alert up now is shown again in front of the others (another modal window of the start,
// the folder chooser, is raised); nothing without one.
void bringRecordingAlertForward();

// Start-up: the recordings an earlier run did not get to stop are finished into the save folder
// off the GUI thread, each gets its history row, and a toast names them; then `then` runs (GUI
// thread), also when there was none.
void recoverInterruptedRecordings(std::function<void()> then);
// Start-up: the GIF conversions an earlier run did not finish (killed, crashed or quit) leave no
// partial GIF; each recorded video that is still there gets its history row (when it has none),
// and a toast says the conversion was cut short and names the videos; then `then` runs (GUI
// thread), also when there was none.
void recoverInterruptedGIFConversions(std::function<void()> then);

// The program is asked to end (a termination signal, Quit, the end of the session): a recording
// that runs or is paused is stopped first, as its stop button stops it, and its file gets its
// history row; then `end` runs. At once when no recording runs, and `cap` after the request at
// the latest, however far the stop got. A request while one waits is ignored. GUI thread.
void endAfterRecordingStops(std::function<void()> end, std::chrono::milliseconds cap = std::chrono::seconds(10));
// The stop endAfterRecordingStops waited for still ran when its cap ran out: the process must
// end without waiting for it (its writer thread still works on the file).
bool recordingStopOutlivedItsCap();
