#pragma once

#include "Features/Recording/RecordingCaptureMode.h"
#include "Services/Capture/AreaSelection/AreaSelectionInteractionMode.h"
#include "Services/Capture/AreaSelection/AreaSelectionResult.h"
#include "Services/Capture/AreaSelection/AreaSelectionSessionOptions.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Capture/WindowCaptureTarget.h"

#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class DiagnosticLogger;
class RecordingCoordinator;
class ScreenRecordingManager;
class UserDefaults;

// What the recording toolbar is asked to record after a selection: a picked window's frame in
// application mode with that window, else the dragged rectangle in area mode.
struct RecordingToolbarRequest {
    QRectF rect;  // bottom-left global points
    RecordingCaptureMode captureMode = RecordingCaptureMode::area;
    std::optional<WindowCaptureTarget> windowTarget;
};
RecordingToolbarRequest recordingToolbarRequest(const AreaSelectionResult& selection);

// The program's own windows ordered out for one recording entry.
class RecordingHiddenWindows {
public:
    virtual ~RecordingHiddenWindows() = default;
    // Shows them again; only the first call acts. Also after the host is gone.
    virtual void restore() = 0;
};

// What the recording entries need of the capture side: its permission, the one selection overlay
// it guards, the program's own windows and a selection on the live screen. The capture view model
// is the host. GUI thread only.
class RecordingEntryHost {
public:
    virtual ~RecordingEntryHost() = default;

    virtual bool hasScreenPermission() const = 0;
    // Asks for the permission; returns at once.
    virtual void requestScreenPermission() = 0;
    // A selection-based command owns the selection overlay; the others refuse while it is set.
    virtual bool isSelectionActive() const = 0;
    virtual void setSelectionActive(bool active) = 0;
    // Outlives the host.
    virtual DiagnosticLogger& entryLogger() const = 0;
    virtual UserDefaults& entryDefaults() const = 0;

    // The visible own windows ordered out when the settings keep them out of the recording
    // toolbar flow, else none.
    virtual std::shared_ptr<RecordingHiddenWindows> hideOwnWindowsForRecording() = 0;
    // Runs `work` on a later turn once the windows `hidden` holds are off the screen; it runs
    // also when the host is gone by then.
    virtual void afterOwnWindowsSettled(const std::shared_ptr<RecordingHiddenWindows>& hidden, std::function<void()> work) = 0;
    // Cancels the open selection; the answer works also after the host is gone.
    virtual std::function<void()> selectionCanceller() const = 0;
    // The shareable content of a recording selection, fetched now.
    virtual ShareableContentTask prefetchRecordingContent() = 0;
    // Starts a selection on the live screen with `options`; its outcome goes to `completion`.
    // A host or overlay gone by then gives the windows back and clears the active selection.
    virtual void startLiveSelection(AreaSelectionSessionOptions options, ShareableContentTask content, bool excludeOwnApplication,
                                    std::shared_ptr<RecordingHiddenWindows> hidden,
                                    std::function<void(const AreaSelectionOutcome&)> completion) = 0;
};

// The recording commands of the shortcuts, the tray and the menus: the recording toggles, the
// session's pause, pen, restart and delete, and the interactive entries that end at the recording
// toolbar. Owned by the recording coordinator. GUI thread only.
class RecordingShortcutCommands {
public:
    RecordingShortcutCommands(RecordingCoordinator& coordinator, ScreenRecordingManager& recorder, DiagnosticLogger& logger);

    // Stops the active recording session, else starts the interactive recording flow in `mode`.
    void toggleRecording(AreaSelectionInteractionMode mode, const std::shared_ptr<RecordingEntryHost>& host);
    // Each acts on the active recording session only; without one they do nothing.
    void togglePenRecording();
    void togglePause();
    void restartRecording();
    void deleteRecording();

    // The interactive recording entry: a region or window selection, then the recording toolbar.
    void startRecordingFlow(AreaSelectionInteractionMode mode, const std::shared_ptr<RecordingEntryHost>& host);
    // The recording toolbar over `selectedScreenRect` (bottom-left global points); too small a
    // rectangle falls back to the interactive flow.
    void startRecordingFlow(const QRectF& selectedScreenRect, const std::shared_ptr<RecordingEntryHost>& host);

private:
    RecordingCoordinator& m_coordinator;
    ScreenRecordingManager& m_recorder;
    DiagnosticLogger& m_logger;
};
