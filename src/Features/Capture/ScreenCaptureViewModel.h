#pragma once

#include "Features/Annotate/InlineArea/InlineAreaAnnotateTypes.h"
#include "Features/Capture/AreaSelectionPresenter.h"
#include "Features/Capture/CaptureFlowDependencies.h"
#include "Features/Capture/HiddenWindowSession.h"
#include "Features/Capture/LiveAreaCaptureFlow.h"
#include "Features/Capture/ScreenCaptureShortcutCommands.h"
#include "Features/Capture/SmartElementCaptureFlow.h"
#include "Services/Shortcuts/ShortcutAction.h"
#include "Services/Capture/AreaSelection/AreaSelectionBackdrop.h"
#include "Services/Capture/AreaSelection/AreaSelectionInteractionMode.h"
#include "Services/Capture/AreaSelection/AreaSelectionResult.h"
#include "Services/Capture/AreaSelection/AreaSelectionSessionOptions.h"
#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureResult.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/ImageFormatOption.h"
#include "Services/Capture/ImmediateMenuBarPopoverCapture.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Capture/SmartElement/SmartElementCapturePerforming.h"
#include "Services/Capture/WindowSelectionSnapshot.h"
#include "Platform/Desktop/ShortcutConfig.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QUuid>

#include <array>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CaptureSettings;
class Clock;
class DiagnosticLogger;
class FastDisplaySnapshots;
class FrozenAreaCaptureFlow;
class InlineAreaAnnotateCoordinator;
class KeyboardShortcutManager;
class PostCaptureActionHandling;
class QuickAccessManager;
class RecordingEntryHost;
class RecordingShortcutCommands;
class SandboxFileAccessManager;
class ScreenCaptureManager;
class TempCaptureManager;
class UserDefaults;
class WindowSelectionQueryService;

// What the view model is built on. The pointers are required unless their comment says otherwise.
struct ScreenCaptureViewModelDependencies {
    ScreenCaptureManager* captureManager = nullptr;
    // The global shortcuts and the quick-access overlay; null: none.
    KeyboardShortcutManager* shortcutManager = nullptr;
    QuickAccessManager* quickAccessManager = nullptr;
    // The after-capture actions of saved screenshots: the full-screen captures' files, and every
    // other saved file unless `handleCapturedFile` takes it.
    PostCaptureActionHandling* postCaptureHandler = nullptr;
    SandboxFileAccessManager* fileAccessManager = nullptr;
    TempCaptureManager* tempCaptureManager = nullptr;
    UserDefaults* defaults = nullptr;
    DiagnosticLogger* logger = nullptr;
    // The in-place annotation of the area-annotate command.
    InlineAreaAnnotateCoordinator* inlineAnnotate = nullptr;
    // What the recording, scrolling, text recognition, cutout and cloud uploads commands act on.
    ScreenCaptureShortcutServices shortcutServices;
    // The selection overlay; required.
    std::shared_ptr<AreaSelectionPresenter> selectionPresenter;
    // How the program's own windows are found, hidden and shown again; empty: Qt's widgets.
    std::optional<OwnWindowOperations> ownWindows;
    // Whether a hidden window is still on the screen as the display server sees it; the settle
    // wait after hiding lasts until none is. Empty: the capture manager's window list.
    std::function<bool(uintptr_t windowNumber)> isWindowOnScreen;
    // The display under the pointer (engine display id); empty: from the pointer and the screens.
    std::function<uint32_t()> activeDisplayID;
    // The front application at capture time; empty: the engine's active window.
    std::function<CaptureContext()> frontmostContext;
    // The context of a picked window's application; empty: by the engine's window list.
    std::function<CaptureContext(std::optional<int32_t> pid, std::optional<QString> windowTitle)> contextForPID;
    // Runs the pixel work of a crop or a display grab off the GUI thread; empty: Qt's global
    // thread pool.
    std::function<void(std::function<void()>)> runInBackground;
    // Times how long a further display takes to freeze; null: the system clock.
    Clock* clock = nullptr;
    // The popovers open now, grabbed before the overlay takes the focus; empty: the window
    // queries of the capture manager.
    std::function<std::vector<ImmediateMenuBarPopoverCapture>(bool excludeOwnApplication)> grabMenuBarPopovers;
    // Hands one saved screenshot to the after-capture actions; empty: the after-capture handler.
    std::function<void(const QString& filePath)> handleCapturedFile;
    // Plays the screenshot sound (when sounds are on); empty: the sound manager.
    std::function<void()> playCaptureSound;
    // Shows the user why a screenshot (full screen, area, window) failed; the user's own cancel is
    // not shown. Empty: nothing is shown.
    std::function<void(const CaptureError& error)> reportCaptureFailure;
    // Posts a desktop notification and answers whether it was delivered; empty: the system
    // notification service.
    std::function<void(const QString& title, const QString& body, std::function<void(bool delivered)> done)> postNotification;
    // The screens in the system's order for in-place annotation; empty: Qt's screens.
    std::function<std::vector<InlineAreaScreen>()> inlineAnnotateScreens;
    // The windows front to back for in-place window picking; empty: the capture manager's window queries.
    std::function<WindowSelectionSnapshot(bool excludeOwnApplication)> inlineAnnotateWindowSnapshot;
    // Whether the permission is checked on the first turn of the event loop after creation.
    bool checksPermissionAtStart = true;
    // The processing indicator, error toast and failure sound of the element capture.
    SmartElementCaptureFeedback smartElementFeedback;
};

// The one object that runs the capture commands: full screen, active window, repeat area, area,
// in-place annotation, scrolling capture, recording, text recognition and object cutout. It
// hides the program's windows around captures, opens the selection overlay and turns selections
// into saved images. GUI thread only.
class ScreenCaptureViewModel : public QObject, public SmartElementCaptureTarget {
    Q_OBJECT
    Q_PROPERTY(bool hasPermission READ hasPermission WRITE setHasPermission NOTIFY hasPermissionChanged)
    Q_PROPERTY(bool isCapturing READ isCapturing NOTIFY isCapturingChanged)
    Q_PROPERTY(QString saveDirectory READ saveDirectory NOTIFY saveDirectoryChanged)
    Q_PROPERTY(bool shortcutsEnabled READ shortcutsEnabled CONSTANT)

public:
    using Dependencies = ScreenCaptureViewModelDependencies;

    explicit ScreenCaptureViewModel(Dependencies dependencies, QObject* parent = nullptr);
    ~ScreenCaptureViewModel() override;

    // --- Published state

    bool hasPermission() const { return m_hasPermission; }
    void setHasPermission(bool value);
    bool isCapturing() const { return m_isCapturing; }
    QString saveDirectory() const { return m_saveDirectory; }
    ImageFormatOption selectedFormat() const { return m_selectedFormat; }
    const std::optional<CaptureResult>& lastCaptureResult() const { return m_lastCaptureResult; }
    bool shortcutsEnabled() const { return m_shortcutsEnabled; }

    // The shortcuts as the manager held them at construction, for menus and views.
    const ShortcutConfig& fullscreenShortcut() const { return m_fullscreenShortcut; }
    const ShortcutConfig& areaShortcut() const { return m_areaShortcut; }
    const ShortcutConfig& scrollingCaptureShortcut() const { return m_scrollingCaptureShortcut; }
    const ShortcutConfig& recordingShortcut() const { return m_recordingShortcut; }
    const std::optional<ShortcutConfig>& pauseResumeRecordingShortcut() const { return m_pauseResumeRecordingShortcut; }
    const std::optional<ShortcutConfig>& togglePenRecordingShortcut() const { return m_togglePenRecordingShortcut; }
    const std::optional<ShortcutConfig>& restartRecordingShortcut() const { return m_restartRecordingShortcut; }
    const std::optional<ShortcutConfig>& deleteRecordingShortcut() const { return m_deleteRecordingShortcut; }
    const ShortcutConfig& objectCutoutShortcut() const { return m_objectCutoutShortcut; }

    // A selection-based command owns the selection overlay; the others refuse while it is set.
    bool isAreaSelectionActive() const { return m_isAreaSelectionActive; }
    // Set by the command that opens the selection, cleared when its flow ends.
    void setAreaSelectionActive(bool value) { m_isAreaSelectionActive = value; }
    std::optional<QUuid> activeAreaSelectionSessionID() const { return m_activeAreaSelectionSessionID; }

    // --- Permission

    // Refreshes the engine's permission and copies it into hasPermission().
    void updatePermissionState(std::function<void()> done = {});
    // Asks the engine for permission, then refreshes; returns at once.
    void requestPermission();

    // --- Commands (each returns at once and reports through lastCaptureResult)

    // The area capture through the overlay, starting in window picking.
    void captureApplication();
    // The area capture with in-place annotation on frozen screens.
    void captureArea();
    void captureAreaAnnotate();

    // The commands below that hand over to scrolling capture or a stand-in run in
    // ScreenCaptureShortcutCommands, the recording ones in the recording coordinator's
    // RecordingShortcutCommands.
    void captureFullscreen();
    void captureActiveWindow();
    void captureScrolling();
    void captureScrolling(const QRectF& selectedScreenRect);
    void captureOCR();
    void captureObjectCutout();
    // Captures and saves exactly `rect` (bottom-left global points, across displays), the UI
    // element the element capture mode committed. Skipped (logged) for an empty rectangle and
    // while a selection or a capture is under way; without an export folder the result says so.
    // `done` runs once the attempt has ended, whatever its outcome.
    void captureSmartElement(const QRectF& rect, std::function<void()> done = {}) override;
    void startRecordingFlow();
    void startRecordingFlow(const QRectF& selectedScreenRect);

    // --- Area capture

    // The area or window capture through the selection overlay, frozen or live per
    // CaptureSettingKeys::freezeArea. Refused while a selection is active.
    void startAreaCapture(AreaSelectionInteractionMode initialInteractionMode);
    // The in-place annotation capture on frozen screens.
    void startInlineAreaAnnotateCapture();
    // The Qt screens as in-place annotation takes them: display ids and bottom-left frames.
    static std::vector<InlineAreaScreen> inlineAnnotateQtScreens();
    // Cancels the per-display freezes in flight and ends the session identity; with
    // `clearFailures` also forgets which displays failed to freeze.
    void cancelLazyAreaSnapshotTasks(bool clearFailures);
    // Of the frozen area capture running now; empty without one.
    const std::set<uint32_t>& lazyAreaSnapshotFailedDisplayIDs() const;
    std::set<uint32_t> lazyAreaSnapshotTaskDisplayIDs() const;

    // Whole-display images of the selection's displays for a live rectangle, taken at once; empty
    // when the cursor is shown, desktop icons or widgets are hidden, or a display gives none.
    std::vector<FrozenDisplaySnapshot> captureLiveMouseUpSnapshots(const AreaSelectionResult& selection, bool showCursor,
                                                                   bool excludeDesktopIcons, bool excludeDesktopWidgets);
    // The selection cut from the snapshots and saved, else captured and saved live.
    void captureLiveRectFromSnapshots(const AreaSelectionResult& selection, std::vector<FrozenDisplaySnapshot> snapshots,
                                      const QString& saveDirectory, const CaptureSwitches& switches,
                                      ShareableContentTask prefetchedContentTask, const CaptureContext& selectionContext,
                                      std::function<void(CaptureResult)> done);
    using SelectionImage = ::SelectionImage;
    using SelectionImageResult = ::SelectionImageResult;
    // The selection as an image only: a grabbed popover of a picked window, else the cut from the
    // snapshots, else a fresh capture of the rectangle (none when it yields no frame).
    void captureLiveSelectionImage(const AreaSelectionResult& selection, std::vector<FrozenDisplaySnapshot> mouseUpSnapshots,
                                   const std::vector<ImmediateMenuBarPopoverCapture>& immediateMenuBarPopoverCaptures,
                                   const CaptureSwitches& switches, ShareableContentTask prefetchedContentTask,
                                   std::function<void(SelectionImageResult)> done);
    // Pixels per point of an image of `rect`: by width, else by height, else the main screen's
    // scale, else 2.
    static double captureScaleFactor(const QImage& image, const QRectF& rect) { return LiveAreaCaptureFlow::captureScaleFactor(image, rect); }

    // --- Settings, read at each use

    // CaptureSettingKeys::dadevovizaFormat: jpeg → JPEG 0.9, webp → WebP, else PNG.
    ImageFormat resolvedFormat() const;
    bool showsCursorInDadevovizas() const;
    bool includesOwnAppInDadevovizas() const;
    bool includesOwnAppInRecordings() const;
    bool freezesAreaCapture() const;
    bool excludesDesktopIcons() const;
    bool excludesDesktopWidgets() const;
    // See CaptureSettings::screenshotSwitches.
    CaptureSwitches screenshotSwitches() const;
    // CaptureSettingKeys::backgroundCutoutAutoCrop: true unless it holds the Bool false.
    bool isBackgroundCutoutAutoCropEnabled() const;
    bool shouldHideOwnWindowsForRecordingToolbarFlow() const;

    // Wait after own windows were hidden, before a capture or an overlay starts.
    std::chrono::nanoseconds windowHideSettleDelay() const { return m_windowHideSettleDelay; }
    std::chrono::nanoseconds frozenSnapshotWindowHideSettleDelay() const { return m_frozenSnapshotWindowHideSettleDelay; }
    void setWindowHideSettleDelays(std::chrono::nanoseconds delay) { m_windowHideSettleDelay = m_frozenSnapshotWindowHideSettleDelay = delay; }

    // --- Own windows

    using HiddenWindowSession = ::HiddenWindowSession;
    // The program's visible normal windows ordered out when `hide`, else an empty session.
    std::shared_ptr<HiddenWindowSession> hideVisibleNormalWindowsIfNeeded(bool hide);
    // Runs `work` once the hidden windows are off the screen: after `delay` (only when a window
    // was hidden) and until the display server no longer shows them. Without hidden windows on
    // the next turn of the event loop.
    void afterWindowsSettled(const std::shared_ptr<HiddenWindowSession>& session, std::chrono::nanoseconds delay,
                             std::function<void()> work);

    // The menu-bar popovers open now, grabbed before an overlay takes the focus and closes them.
    std::vector<ImmediateMenuBarPopoverCapture> grabMenuBarPopovers(bool excludeOwnApplication) const;

    ScreenCaptureManager& captureManager() const { return *m_captureManager; }
    const std::shared_ptr<AreaSelectionPresenter>& selectionPresenter() const { return m_selectionPresenter; }
    KeyboardShortcutManager* shortcutManager() const { return m_shortcutManager; }
    QuickAccessManager* quickAccessManager() const { return m_quickAccessManager; }
    SandboxFileAccessManager* fileAccessManager() const { return m_fileAccessManager; }
    TempCaptureManager* tempCaptureManager() const { return m_tempCaptureManager; }
    UserDefaults& defaults() const { return *m_defaults; }
    DiagnosticLogger& logger() const { return *m_logger; }

    // What the recording commands read and set of this view model; expires with it.
    const std::shared_ptr<RecordingEntryHost>& recordingEntryHost() const { return m_recordingEntryHost; }

    // The last selected rectangle again.
    void captureRepeatArea();
    // The recording shortcuts: stops the active recording session, else starts the interactive
    // recording flow in the given mode.
    void toggleRecordingFromShortcut(AreaSelectionInteractionMode initialInteractionMode);
    // Each acts on the active recording session only; without one they do nothing.
    void togglePenRecordingFromShortcut();
    void togglePauseFromShortcut();
    void restartRecordingFromShortcut();
    void deleteRecordingFromShortcut();
    // The cloud uploads window shown or hidden; brings the program forward when it shows.
    void toggleCloudUploadsFromShortcut();
    // The interactive recording entry: a region or window selection, then the recording toolbar.
    void startRecordingFlow(AreaSelectionInteractionMode initialInteractionMode);
    void startApplicationRecordingFlow();
    // False while a scrolling capture runs (with a toast) or a selection is open (logged).
    bool canBeginScrollingCapture();
    ShareableContentTask prefetchScrollingCaptureContent();
    // Starts the scrolling capture of `rect`; its end restores the hidden windows.
    void beginScrollingCaptureSession(const QRectF& rect, ShareableContentTask prefetchedContentTask,
                                      std::shared_ptr<HiddenWindowSession> hiddenWindowSession);

private:
    void runFullscreenCapture();
    void runActiveWindowCapture();
    // Whether the desktop lists its windows; where it does not, says so (log and toast).
    bool offersWindowCapture(const QString& command);
    // The export folder for a command, asking for one when needed, and shown as the save
    // directory. None: the command must not run; the published result says why, and
    // `abortedLogText`, when given, goes to the log.
    std::optional<QString> exportDirectoryForCommand(const QString& abortedLogText = {});
    QString captureDirectory(const QString& exportDirectory) const;
    QString repeatAreaNoPreviousSelectionNotice() const;

signals:
    void hasPermissionChanged(bool hasPermission);
    void isCapturingChanged(bool isCapturing);
    void saveDirectoryChanged(const QString& saveDirectory);
    void lastCaptureResultChanged();

protected:
    void setCapturing(bool value);
    void setSaveDirectory(const QString& directory);
    void setLastCaptureResult(std::optional<CaptureResult> result);

private:
    // The recording coordinator's commands.
    RecordingShortcutCommands& recordingCommands() const;
    void handleCapturedFile(const QString& filePath);
    uint32_t currentActiveDisplayID() const;
    CaptureContext currentFrontmostContext() const;
    CaptureContext contextForPID(std::optional<int32_t> pid, std::optional<QString> windowTitle) const;
    void playCaptureSound();
    // What the flows are built with, their callbacks into this view model.
    CaptureFlowDependencies makeFlowDependencies();
    // Keeps the flow until it reports its end, and starts it.
    template <class Flow, class... StartArguments>
    void runFlow(std::shared_ptr<Flow> flow, StartArguments... arguments)
    {
        m_flows.push_back(flow);
        flow->start(arguments...);
    }
    // A live area flow of the given switches and content that is not kept: the selection steps on
    // their own.
    std::shared_ptr<LiveAreaCaptureFlow> detachedLiveFlow(const CaptureSwitches& switches, ShareableContentTask contentTask,
                                                          std::vector<ImmediateMenuBarPopoverCapture> popovers = {});

    ScreenCaptureManager* m_captureManager = nullptr;
    KeyboardShortcutManager* m_shortcutManager = nullptr;
    QuickAccessManager* m_quickAccessManager = nullptr;
    PostCaptureActionHandling* m_postCaptureHandler = nullptr;
    SandboxFileAccessManager* m_fileAccessManager = nullptr;
    TempCaptureManager* m_tempCaptureManager = nullptr;
    UserDefaults* m_defaults = nullptr;
    DiagnosticLogger* m_logger = nullptr;
    InlineAreaAnnotateCoordinator* m_inlineAnnotate = nullptr;
    Dependencies m_dependencies;
    std::unique_ptr<ScreenCaptureShortcutCommands> m_shortcutCommands;

    bool m_hasPermission = false;
    bool m_isCapturing = false;
    QString m_saveDirectory;
    ImageFormatOption m_selectedFormat = ImageFormatOption::png;
    std::optional<CaptureResult> m_lastCaptureResult;
    bool m_shortcutsEnabled = false;
    ShortcutConfig m_fullscreenShortcut;
    ShortcutConfig m_areaShortcut;
    ShortcutConfig m_scrollingCaptureShortcut;
    ShortcutConfig m_recordingShortcut;
    std::optional<ShortcutConfig> m_pauseResumeRecordingShortcut;
    std::optional<ShortcutConfig> m_togglePenRecordingShortcut;
    std::optional<ShortcutConfig> m_restartRecordingShortcut;
    std::optional<ShortcutConfig> m_deleteRecordingShortcut;
    ShortcutConfig m_objectCutoutShortcut;

    bool m_isAreaSelectionActive = false;
    std::optional<QUuid> m_activeAreaSelectionSessionID;
    std::shared_ptr<AreaSelectionPresenter> m_selectionPresenter;
    std::unique_ptr<WindowSelectionQueryService> m_windowQueries;
    std::unique_ptr<CaptureSettings> m_settings;
    std::shared_ptr<FastDisplaySnapshots> m_snapshots;
    CaptureFlowDependencies m_flowDependencies;
    // The running flows, each dropped when it ends; at most one holds the selection overlay.
    std::vector<std::shared_ptr<void>> m_flows;
    // The last frozen area flow started, while it runs.
    std::weak_ptr<FrozenAreaCaptureFlow> m_frozenAreaFlow;

    std::chrono::nanoseconds m_windowHideSettleDelay{16'666'666};
    std::chrono::nanoseconds m_frozenSnapshotWindowHideSettleDelay{16'666'666};
    // Last, so that it expires first: the recording entries see a view model being destroyed as gone.
    std::shared_ptr<RecordingEntryHost> m_recordingEntryHost;
};
