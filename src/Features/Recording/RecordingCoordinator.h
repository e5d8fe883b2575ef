#pragma once

#include "Common/Components/AppToastManager.h"
#include "Features/Recording/RecordingCaptureMode.h"
#include "Features/Recording/RecordingInRecordingOverlays.h"
#include "Features/Recording/RecordingSessionUI.h"
#include "Features/Recording/RecordingShortcutCommands.h"
#include "Features/Recording/RecordingStartOptions.h"
#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Services/Capture/AreaSelection/AreaSelectionResult.h"
#include "Services/Capture/AreaSelection/AreaSelectionSessionOptions.h"
#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/RecordingSavePlan.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Capture/WindowCaptureTarget.h"
#include "Services/Recording/RecordingError.h"
#include "Services/Recording/RecordingFailure.h"
#include "Services/Recording/RecordingInterruption.h"
#include "Services/Recording/RecordingOutputMode.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QRectF>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

class DiagnosticLogger;
class FeatureAvailability;
class MovieFileProbe;
class ScreenRecordingManager;
struct RecordingStopResult;
class SoundManager;
class UserDefaults;

// Which privacy settings an alert's "Open System Settings" opens.
enum class RecordingPrivacyPane { microphone, camera };

// The controller of one screen-recording session at a time: from a rectangle or a window to the
// record panel with the region overlays, the countdown while the engine prepares, the recording
// with its bar and overlays, to the stop that hands the file on. Escape, the tray, the shortcuts,
// the length limit and the engine's interruptions end it.
//
// GUI thread only. Each step that waits (the engine, the countdown, the camera, a selection)
// continues on a later turn of the GUI thread's event loop, and a start attempt goes on only while
// it still belongs to the active session.
class RecordingCoordinator : public QObject, private RecordingSessionUI::RegionOverlayDelegate {
    Q_OBJECT
public:
    using KeyHandler = std::function<bool(const AreaSelectionKeyEvent&)>;

    struct Dependencies {
        ScreenRecordingManager& recorder;
        UserDefaults& defaults;
        DiagnosticLogger& logger;
        // Says that recording is not available while the session's windows are missing.
        const FeatureAvailability& availability;
        SoundManager& sounds;
        // Reads a finished file to tell whether it plays; called off the GUI thread.
        const MovieFileProbe& movieProbe;
        // The toolbar, region overlay, countdown and result factories are needed for a session;
        // without any of them a session request says recording is not available. Without an
        // effect's factories the recording goes on without that effect.
        RecordingSessionUI::Factories windows;
        // The screens in bottom-left global points, in the system's order.
        std::function<QList<QRectF>()> screenFrames = {};

        // The area selection overlay: whether a session shows it now and of which mode, and a
        // new session whose outcome arrives once.
        std::function<bool()> isSelectionPresenting = {};
        std::function<SelectionMode()> selectionMode = {};
        std::function<void(AreaSelectionSessionOptions, std::function<void(const AreaSelectionOutcome&)>)> startSelection = {};
        std::function<ShareableContentTask()> prefetchShareableContent = {};

        // The save folder of an operation about to write (may ask the user); none: do not record.
        std::function<std::optional<QString>(const QString& promptMessage)> ensureExportDirectory = {};
        std::function<std::expected<RecordingSavePlan, std::error_code>(const QString& exportDirectory)> makeRecordingSavePlan = {};
        // The application and window title of the recording's file name: the window's when one is
        // recorded, else the front application's.
        std::function<CaptureContext(const std::optional<WindowCaptureTarget>&)> captureContext = {};

        // Key presses sent to this program (true from the handler swallows the key) and to other
        // programs (seen only); releasing the token removes the monitor. Null: none installed.
        std::function<std::shared_ptr<void>(KeyHandler)> installLocalKeyMonitor = {};
        std::function<std::shared_ptr<void>(KeyHandler)> installGlobalKeyMonitor = {};

        // A modal warning alert: the index of the button chosen (-1: closed without one).
        std::function<int(const RecordingSessionUI::Alert&)> runModalAlert = {};
        // Shows the alert runModalAlert has up again in front of the other windows.
        std::function<void()> bringModalAlertForward = {};
        std::function<void(RecordingPrivacyPane)> openPrivacySettings = {};
        // A toast at the bottom of the screen under the pointer for `seconds`.
        std::function<void(const QString& message, AppToastStyle style, double seconds)> showToast = {};
        // A toast that stays until dismissed, closed or replaced; the answer dismisses it while
        // it is still the one shown. With `revealedFile` it has a close control and a button that
        // shows that file in the file manager.
        std::function<std::function<void()>(const QString& message, AppToastStyle style, const std::optional<QString>& revealedFile)>
            showStayingToast = {};
        // Whether a sound server runs (asked at the record press, may block briefly); none: it does.
        std::function<bool()> soundServerRunning = {};
    };

    // The choice of own windows kept out of the video.
    struct CaptureExclusion {
        bool excludeOwnApplication = true;
        std::vector<uint32_t> excludedWindowIDs;
    };

    explicit RecordingCoordinator(Dependencies dependencies, QObject* parent = nullptr);
    ~RecordingCoordinator() override;

    // The process's coordinator (App's wiring builds it).
    static RecordingCoordinator& shared();

    // A session exists: from an accepted showToolbar() until it ends.
    bool isActive() const { return m_isActive; }
    // A start asked for while an alert of the session waits for its answer: the alert comes to
    // the front again. False when none is up.
    bool bringAlertForward();
    // A start asked for while the session's record panel waits (no start under way): the panel
    // comes to the front again and takes the keys, so that Return records and Escape ends the
    // session. False when no panel waits.
    bool bringRecordPanelForward();

    // Starts a session for `rect` in `captureMode` (a window target exactly in application
    // mode). Refused while a session is active: then `onSessionEnded` runs at once. Otherwise it
    // runs when this session ends, once.
    void showToolbar(const QRectF& rect, RecordingCaptureMode captureMode, const std::optional<WindowCaptureTarget>& windowTarget,
                     std::function<void()> onSessionEnded);
    // The stop of the tray item and of the recording shortcut: stops a recording, cancels a start,
    // leaves the record panel alone.
    void stopFromStatusItem();
    // Live drawing on or off while a session has its toolbar.
    void togglePenFromShortcut();
    // While a session is active: the recording is thrown away and started again, or thrown away
    // with the session.
    void restartFromShortcut();
    void deleteFromShortcut();
    // The recording commands of the shortcuts, the tray and the menus, over this coordinator.
    RecordingShortcutCommands& shortcutCommands() { return m_shortcutCommands; }
    // The program is about to end: every window of the session and of the last result goes now,
    // while the application object can still take them down. Nothing is recorded or handed on
    // after it.
    void releaseWindowsForQuit();
    // The area of the last session, RecordingSettingKeys::lastAreaRect as {"x", "y", "width",
    // "height"}; none when absent, incomplete or on no screen.
    std::optional<QRectF> loadLastAreaRect() const;

    // The session's area and window, while there is one.
    const std::optional<QRectF>& selectedRect() const { return m_selectedRect; }
    const std::optional<WindowCaptureTarget>& selectedWindowTarget() const { return m_selectedWindowTarget; }
    bool isStartingRecording() const { return m_isStartingRecording; }
    CaptureExclusion recordingCaptureExclusionConfiguration() const;

    // The warning text of an interruption.
    static std::optional<QString> message(RecordingInterruption interruption);
    // A video track that can be decoded and a finite duration above zero. Blocks on the file.
    static bool isPlayableRecording(const MovieFileProbe& probe, const QString& path);

signals:
    void isActiveChanged(bool isActive);

private:
    struct StartAttempt;
    // Marks a modal chooser or alert of the session: the pre-record keys are its own meanwhile.
    class ModalScope {
    public:
        explicit ModalScope(RecordingCoordinator& coordinator) : m_coordinator(coordinator), m_was(coordinator.m_isShowingModal)
        {
            coordinator.m_isShowingModal = true;
        }
        ~ModalScope() { m_coordinator.m_isShowingModal = m_was; }
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

    private:
        RecordingCoordinator& m_coordinator;
        bool m_was;
    };

    // Session
    void setActive(bool active);
    bool isSessionCurrent(uint64_t session) const;
    void presentToolbar(const QRectF& rect, RecordingCaptureMode captureMode, const std::optional<WindowCaptureTarget>& windowTarget);
    void restartRecording();
    void deleteRecording();
    void cancel();
    void cleanup();
    void stopObservingRecording();
    void finishRecordingStartAttempt();
    void teardownRecordingOverlays();
    void setupEscapeMonitors();
    void removeEscapeMonitors();
    bool isPreRecordKeyEvent(const AreaSelectionKeyEvent& event) const;
    bool handlePreRecordKeyEvent(const AreaSelectionKeyEvent& event);
    bool isApplicationToggleEvent(const AreaSelectionKeyEvent& event) const;
    bool isCaptureAreaOverlayPresenting() const;
    bool includeOwnAppInRecordings() const;
    // The recorder was told to cancel: no attempt holds a preparation any more.
    void cancelRecorder(std::function<void()> done);

    // Pre-record selection
    void showRegionOverlay(const QRectF& rect, bool interactionEnabled);
    void updateOverlayHighlightsOnly(const QRectF& rect);
    void updateSelectedRect(const QRectF& rect);
    void finalizeDragOrResize();
    void toggleApplicationCaptureMode();
    void restartSelection(RecordingCaptureMode mode);
    void handleSelectionResult(uint64_t session, const AreaSelectionOutcome& outcome, const QString& cancellationLog);
    void closePreRecordUI();
    void restorePreRecordUI();
    void dimPreferenceDidChange();
    void saveLastAreaRect(const QRectF& rect);
    void overlayDidMoveRegion(const QRectF& rect) override;
    void overlayDidResizeRegion(const QRectF& rect) override;
    void overlayDidFinishMoving() override;
    void overlayDidFinishResizing() override;
    void overlayDidReselect(const QRectF& rect) override;
    void overlayDidRequestCancel() override;

    // Start
    // True when the attempt got as far as the countdown.
    bool startRecording(const QString& source);
    bool beginRecordingStartAttempt(const QString& source);
    // Without a sound server: turns the sound sources off and says so.
    void leaveOutSoundWithoutServer(RecordingStartOptions& options);
    bool ownsSession(const StartAttempt& attempt) const;
    void prepareRecorder(const std::shared_ptr<StartAttempt>& attempt);
    void runCountdown(const std::shared_ptr<StartAttempt>& attempt);
    void continueAfterCountdown(const std::shared_ptr<StartAttempt>& attempt);
    void startPreparedRecording(const std::shared_ptr<StartAttempt>& attempt);
    void cancelStartAttempt(const std::shared_ptr<StartAttempt>& attempt);
    void abandonStartAttempt(const std::shared_ptr<StartAttempt>& attempt, const QString& step);
    void failStartAttempt(const std::shared_ptr<StartAttempt>& attempt, const RecordingFailure& failure);
    int runAlert(const RecordingSessionUI::Alert& alert);
    bool showErrorAlert(const RecordingError& error);
    bool startRecordingWithoutMicrophone();
    void showSaveLocationPermissionAlert();
    void didStartRecording(const QRectF& rect, const RecordingStartOptions& options);
    void armSessionWatches(RecordingOutputMode outputMode);

    // Stop
    void stopRecording();
    void finishStop(RecordingStopResult stopped, RecordingOutputMode mode, QRectF anchor, std::optional<RecordingInterruption> interruption);
    // Closes the notice of sound left out, if it is still up.
    void dismissSoundNotice();
    void showResult(const QString& url, RecordingOutputMode mode, const QRectF& anchor);
    void toast(const QString& message, AppToastStyle style, double seconds);
    // An error toast naming `file`, which stays and shows the file in the file manager.
    void keptFileToast(const QString& message, const QString& file);

    // Runs `step` on a later turn of the event loop, not once the coordinator is gone.
    void later(std::function<void()> step);
    // Closes a window of the session now and destroys it on the next turn: a window may be
    // closed from inside one of its own callbacks.
    template <class Window, class Close>
    void retire(std::unique_ptr<Window> window, Close close)
    {
        if (!window)
            return;
        close(*window);
        later([kept = std::shared_ptr<Window>(std::move(window))] {});
    }

    Dependencies d;
    RecordingInRecordingOverlays m_overlays;
    RecordingShortcutCommands m_shortcutCommands;

    bool m_isActive = false;
    // Each accepted session and each start attempt has its own number.
    uint64_t m_session = 0;
    uint64_t m_lastAttempt = 0;
    uint64_t m_currentAttempt = 0;
    // The attempt whose preparation the recorder holds; 0: none.
    uint64_t m_recorderHolder = 0;
    std::unique_ptr<RecordingSessionUI::ToolbarWindow> m_toolbarWindow;
    std::vector<std::unique_ptr<RecordingSessionUI::RegionOverlayWindow>> m_regionOverlayWindows;
    std::unique_ptr<RecordingSessionUI::CountdownWindow> m_countdownWindow;
    std::unique_ptr<RecordingSessionUI::ResultController> m_resultController;
    std::optional<QRectF> m_selectedRect;
    std::optional<WindowCaptureTarget> m_selectedWindowTarget;
    bool m_isStartingRecording = false;
    bool m_isStartCancelled = false;
    RecordingOutputMode m_recordingOutputMode = RecordingOutputMode::video;
    QMetaObject::Connection m_limitConnection;
    std::optional<RecordingInterruption> m_pendingInterruption;
    // Dismisses the notice of sound left out; set while it may be on the screen.
    std::function<void()> m_dismissSoundNotice;
    std::shared_ptr<void> m_localEscapeMonitor;
    std::shared_ptr<void> m_globalEscapeMonitor;
    // Bumped whenever the key monitors change: a key the global monitor queued for a monitor
    // since removed is dropped.
    uint64_t m_escapeMonitorGeneration = 0;
    std::function<void()> m_onSessionEnded;
    bool m_isShowingModal = false;
    // The number of the last result handed on; its finish releases only its own controller.
    uint64_t m_lastResult = 0;
};
