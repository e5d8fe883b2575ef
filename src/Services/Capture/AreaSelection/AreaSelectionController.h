#pragma once

#include "Platform/InlineSessionPlatform.h"
#include "Services/Capture/AreaSelection/AreaSelectionApplicationConfiguration.h"
#include "Services/Capture/AreaSelection/AreaSelectionBackdrop.h"
#include "Services/Capture/AreaSelection/AreaSelectionInteractionMode.h"
#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Services/Capture/AreaSelection/AreaSelectionPooledWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionResult.h"
#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"
#include "Services/Capture/AreaSelection/AreaSelectionSessionOptions.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindowPool.h"
#include "Services/Capture/AreaSelection/CrossDisplaySelectionTracker.h"
#include "Services/Capture/AreaSelection/SelectionMode.h"
#include "Services/Capture/WindowSelectionSnapshot.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QUuid>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class DiagnosticLogger;
class QTimer;
class UserDefaults;
struct AreaSelectionPlatformServices;

// The tap's button events and the keys it takes (the rest go on to the overlays' own handling).
enum class CaptureButtonEvent { leftMouseDown, leftMouseUp, leftMouseDragged, rightMouseDown, rightMouseUp, rightMouseDragged };
enum class CaptureKeyEvent { escape, upArrow, downArrow, leftArrow, rightArrow, confirm };
// From a stored (macOS) key code: Escape 53, the arrows 126/125/123/124, Return 36 and keypad
// Enter 76; none for any other key.
std::optional<CaptureKeyEvent> captureKeyEventFromKeyCode(uint32_t keyCode);

// What made the screen's content change during a session: the workspace (virtual desktop)
// switched, or this program or another became active.
enum class RecaptureReason { spaceChange, activationChange };

// The one owner of the area selection overlay: runs one selection session at a time over an
// overlay window per display (kept in an AreaSelectionWindowPool) and reports exactly one outcome
// per session; a drag across displays is held by a CrossDisplaySelectionTracker. GUI thread only.
class AreaSelectionController : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(std::optional<QRectF>)>;
    using CompletionWithMode = std::function<void(std::optional<QRectF>, SelectionMode)>;
    using CompletionWithResult = std::function<void(const AreaSelectionOutcome&)>;
    using KeyHandler = std::function<bool(const AreaSelectionKeyEvent&)>;
    using BackdropDone = std::function<void(std::optional<AreaSelectionBackdrop>)>;
    using SnapshotDone = std::function<void(std::optional<WindowSelectionSnapshot>)>;

    struct Dependencies {
        // The current screens in the system's order.
        std::function<std::vector<AreaSelectionScreen>()> screens;
        // The pointer, bottom-left global points.
        std::function<QPointF()> pointerLocation;
        // A new overlay window for a screen: hidden when pooled, shown at once when not.
        std::function<std::unique_ptr<AreaSelectionPooledWindow>(const AreaSelectionScreen&, bool pooled)> makeWindow;
        // The quick-access overlay's mouse monitors around a session.
        std::function<void()> suspendQuickAccess;
        std::function<void()> resumeQuickAccess;
        // The last captured area, when it still lies on a screen.
        std::function<std::optional<QRectF>()> loadLastArea;
        // An image of one display for the magnifier of a live session (not shown); answers on
        // the GUI thread, none without capture access or when the grab fails.
        std::function<void(uint32_t displayID, BackdropDone done)> captureMagnifierBackdrop;
        // The pickable windows; answers on the GUI thread.
        std::function<void(ShareableContentTask, bool excludeOwnApplication, SnapshotDone done)> prepareWindowSnapshot;
        // Whether a key is the overlay's application-capture shortcut of the mode.
        std::function<bool(const AreaSelectionKeyEvent&, SelectionMode)> matchesApplicationCaptureShortcut;
        // Key monitors while the session has no keyboard owner: the local one sees keys sent to
        // this program (true swallows them), the global one keys sent elsewhere. The returned
        // token removes the monitor when destroyed; null when it cannot be installed.
        std::function<std::shared_ptr<void>(KeyHandler)> installLocalKeyMonitor;
        std::function<std::shared_ptr<void>(KeyHandler)> installGlobalKeyMonitor;
        // Live pass-through input: starts the input tap, which sees the pointer, buttons, wheel and
        // keys before any program and hands them to `handler` on the GUI thread (locations in
        // bottom-left global points; true from the handler for a key it used). Releasing the token
        // stops it. Null when it cannot run (another program holds the pointer); empty: never
        // available.
        using TapEvent = InlineSessionPlatform::TapEvent;
        std::function<std::shared_ptr<void>(std::function<bool(const TapEvent&)> handler)> startLivePassthroughTap;
        // Hides the system pointer on a display while the tap runs, and shows it again.
        std::function<void(uint32_t displayID)> hideCursor;
        std::function<void(uint32_t displayID)> showCursor;
        // Makes the arrow cursor current again after the overlay.
        std::function<void()> resetCursor;
        // Calls `changed` on the GUI thread after each switch of the workspace (virtual desktop)
        // until the token is released; empty or a null token: switches are not seen.
        std::function<std::shared_ptr<void>(std::function<void()> changed)> observeDesktopChanges;
        // Calls `changed` on the GUI thread each time another program's window becomes active
        // while this program was, until the token is released; empty or a null token: activations
        // are not seen.
        std::function<std::shared_ptr<void>(std::function<void()> changed)> observeApplicationActivation;
        // Whether this program is the active one; empty: never.
        std::function<bool()> isApplicationActive;
        // Calls `changed` on the GUI thread after screens were added or removed or changed their
        // geometry, until the token is released; empty or a null token: changes are not seen.
        std::function<std::shared_ptr<void>(std::function<void()> changed)> observeScreenChanges;
        // The numbers of the windows the display server shows now; none when its list cannot be
        // read. Empty: never known.
        std::function<std::optional<std::set<uint64_t>>()> onScreenWindowNumbers;
        // Which of the windows are still shown; answers on the GUI thread. Empty: all of them are.
        std::function<void(std::vector<WindowCaptureTarget> targets, std::function<void(std::set<uint32_t>)> done)>
            visibleWindowIDs;
        // The presentation watchdog's period and the wait between two looks at the grabbed popovers.
        std::chrono::milliseconds presentationWatchdogInterval{500};
        std::chrono::milliseconds popoverVisibilityInterval{100};
        // The wait after the last of a burst of switches or activations before a frozen session's
        // images, or a live session's hidden backdrops, are taken again.
        std::chrono::milliseconds transitionSettleDelay{300};
        // Required.
        DiagnosticLogger* logger = nullptr;
        UserDefaults* defaults = nullptr;
    };

    explicit AreaSelectionController(Dependencies dependencies, QObject* parent = nullptr);
    ~AreaSelectionController() override;

    // The process's controller over the real screens and overlay windows, made on first use
    // (App's wiring builds it), and the dependencies it runs on.
    static AreaSelectionController& shared();
    static Dependencies defaultDependencies(const AreaSelectionPlatformServices& services);

    // --- Sessions

    // Delivers the outcome as a result, or CaptureError cancelled, or noDisplayFound when the
    // selection lies on no display.
    void startSelection(AreaSelectionSessionOptions options, CompletionWithResult completion);
    // A live region session without window picking that reports the rectangle and the mode.
    void startSelection(SelectionMode mode, CompletionWithMode completion);
    // The common start; any of the three callbacks may be empty.
    void startSelectionSession(AreaSelectionSessionOptions options, Completion completion,
                               CompletionWithMode completionWithMode, CompletionWithResult completionWithResult);
    // Ends the session without a selection; also takes down overlays left on screen after a
    // selection that did not dismiss them.
    void cancelSelection();

    // --- During a session

    // Installs a display's frozen image (deferred while a drag that has not touched it runs).
    void applyBackdrop(const AreaSelectionBackdrop& backdrop, uint32_t displayID, bool animated);
    // A display whose frozen image failed selects on the live screen.
    void enableLiveFallbackSelection(uint32_t displayID);
    // After the screen's content changed (each call restarts the settle wait): a frozen session is
    // re-frozen through its handler, after workspace switches only; a live session takes new hidden
    // backdrops of every display for the magnifier and the chrome's luma. Nothing without a session.
    void recaptureBackdropsForLuma(RecaptureReason reason);

    // Runs `perform` with the display's overlay out of screen grabs. Overlay windows never appear
    // in the program's grabs, so for them `perform` simply runs.
    void withDisplayOverlayHidden(uint32_t displayID, const std::function<void()>& perform);
    // The same for work that finishes later: `perform` gets a function to call when done. When
    // the overlay has to go, `perform` runs on a later turn, once the window is off the screen
    // (AreaSelectionPooledWindow::afterOrderedOut).
    void withDisplayOverlayHiddenAsync(uint32_t displayID, std::function<void(std::function<void()> finished)> perform);

    // --- Window pool

    // One hidden overlay window per screen, made ahead of the sessions.
    void prepareWindowPool();
    bool isPoolReady() const { return m_windowPool.isReady(); }
    AreaSelectionPooledWindow* pooledWindow(uint32_t displayID) const;
    std::vector<uint32_t> pooledDisplayIDs() const;
    // The display server's numbers of the displays' overlay windows, shown or hidden; a grab
    // leaves them out.
    std::vector<uint32_t> overlayWindowNumbers(const std::set<uint32_t>& displayIDs) const;
    // Replaces one display's window by a new one, set up for the running session.
    void recreatePooledWindow(const AreaSelectionScreen& screen, uint32_t displayID);

    // --- State

    bool isPresenting() const { return m_isPresenting; }
    // Of the current or last session.
    SelectionMode selectionMode() const { return m_selectionMode; }
    AreaSelectionInteractionMode interactionMode() const { return m_interactionMode; }
    bool allowsApplicationWindowSelection() const { return m_allowsApplicationWindowSelection; }
    QUuid selectionSessionID() const { return m_selectionSessionID; }
    std::optional<uint32_t> keyboardOwnerDisplayID() const { return m_keyboardOwnerDisplayID; }
    const std::optional<WindowSelectionSnapshot>& windowSelectionSnapshot() const { return m_windowSelectionSnapshot; }
    const std::set<uint32_t>& liveFallbackDisplayIDs() const { return m_liveFallbackDisplayIDs; }
    bool dismissesAfterSelection() const { return m_dismissesAfterSelection; }
    bool isLivePassthroughInputActive() const { return m_isLivePassthroughInputActive; }
    // The displays whose pointer the tap hides.
    const std::set<uint32_t>& livePassthroughHiddenDisplayIDs() const { return m_livePassthroughHiddenDisplayIDs; }
    // The shortest time between two processed hover points: one refresh of the fastest screen.
    double livePassthroughHoverMinInterval() const;
    // Whether selecting is allowed on the display now.
    bool selectionEnabled(uint32_t displayID) const;
    // The drag rectangle held across displays, when a drag is in progress.
    std::optional<QRectF> manualSelectionRect() const;

    // --- Geometry over the current screens (bottom-left global points)

    AreaSelectionPooledWindow* window(const QPointF& containing) const;
    std::set<uint32_t> displayIDsIntersecting(const QRectF& rect) const;
    std::optional<uint32_t> primaryDisplayID(const QRectF& rect, std::optional<uint32_t> fallback) const;
    // Live pass-through input serves live screenshot sessions while CaptureSettingKeys::livePassthrough
    // is on (absent or not a Boolean counts as on).
    static bool shouldUseLivePassthroughInput(SelectionMode mode, const std::map<uint32_t, AreaSelectionBackdrop>& backdrops,
                                              UserDefaults& defaults);

    // --- Interaction and completion

    void toggleInteractionMode();
    void completeSelection(const AreaSelectionTarget& target, AreaSelectionPooledWindow* from);
    // Return: completes with the last captured area; false when it cannot.
    bool completeWithLastAreaSelection();
    // The keys the session handles itself; true when the key was used.
    bool handleSessionKeyEvent(const AreaSelectionKeyEvent& event);
    bool isSessionKeyEvent(const AreaSelectionKeyEvent& event) const;
    // The overlay's shortcut with modifiers is also a global hot key, whose grab takes the key
    // before an open overlay sees it. Its press while a session that allows window picking is on
    // screen, and the shortcut is that session's (the recording one in a recording session),
    // switches the session between region and window picking as the key does in the overlay.
    // True when it did; the hot key then starts nothing.
    bool handleOverlayShortcutHotKey(bool isRecordingShortcut);

    // --- What an overlay window reports (its selection delegate's side)

    void areaSelectionWindowDidSelectRect(AreaSelectionPooledWindow& window, const QRectF& screenRect);
    void areaSelectionWindowDidSelectWindow(AreaSelectionPooledWindow& window, const WindowCaptureTarget& target);
    void areaSelectionWindowDidCancel(AreaSelectionPooledWindow& window);
    bool areaSelectionWindowDidReceiveKeyEvent(AreaSelectionPooledWindow& window, const AreaSelectionKeyEvent& event);
    // The desktop gave the window the keyboard. Where the desktop and not the program decides
    // which overlay has the keys (Wayland), that overlay becomes the keyboard owner.
    void areaSelectionWindowDidBecomeKey(AreaSelectionPooledWindow& window);
    void areaSelectionWindowDidRequestDisplayActivation(AreaSelectionPooledWindow& window);
    void areaSelectionWindowDidRequestImmediateManualSelection(AreaSelectionPooledWindow& window);
    void areaSelectionWindowManualSelectionBeganAt(AreaSelectionPooledWindow& window, const QPointF& screenPoint);
    void areaSelectionWindowManualSelectionChangedTo(AreaSelectionPooledWindow& window, const QPointF& screenPoint);
    void areaSelectionWindowManualSelectionEndedAt(AreaSelectionPooledWindow& window, const QPointF& screenPoint);

private:
    // Session start and end
    void configureSessionWindow(AreaSelectionPooledWindow& window, const AreaSelectionScreen& screen, uint32_t displayID);
    void activatePooledWindows();
    void resetPooledWindows();
    void hidePooledWindows();
    std::optional<uint32_t> resolvedKeyboardOwnerDisplayID() const;
    std::optional<uint32_t> activeScreenDisplayID() const;
    void installEscapeMonitors();
    void removeEscapeMonitors();
    void resetCallbacks();
    void forceCursorReset();
    // Ends the running session: stops its input, resets the pooled windows (hiding them when
    // asked), hands `rect` and the outcome made by `outcome` to the session's callbacks, then
    // clears the session.
    void finishSession(bool hideWindows, std::optional<QRectF> rect, const std::function<AreaSelectionOutcome()>& outcome);
    void startLivePassthroughInputIfNeeded();
    void stopLivePassthroughInput();
    bool livePassthroughShowsDim() const;
    void revealLivePassthroughDimIfNeeded();
    // The tap's events; true for those that stop at the tap.
    bool handleLivePassthroughTapEvent(const InlineSessionPlatform::TapEvent& event);
    // Hover with a frame-rate limit: the newest point wins, sub-point moves on one display are skipped.
    void handleLivePassthroughHover(const QPointF& screenPoint);
    void flushLivePassthroughHover();
    void processLivePassthroughHover(const QPointF& screenPoint);
    void handleLivePassthroughButton(CaptureButtonEvent button, const QPointF& screenPoint);
    // `keyCode` tells Return, the session's own key, from keypad Enter.
    void handleLivePassthroughKey(CaptureKeyEvent key, uint32_t keyCode);
    void handleLivePassthroughScroll(double deltaY, bool hasPreciseScrollingDeltas, bool isCommandDown);
    void startMagnifierBackdropCapture(uint32_t displayID);
    // The settled recapture: the frozen session's handler, or the live backdrops of every display.
    void runTransitionRecapture();
    void recaptureLiveBackdrop(uint32_t displayID);
    // A display selected live whose overlay cannot show the screen beneath it (an opaque window
    // without a picture of the screen) takes that picture while its overlay is hidden.
    void showLiveScreenIfNeeded(AreaSelectionPooledWindow& window, uint32_t displayID);

    // Interaction modes and the pickable windows
    void refreshPooledWindowsForInteractionModeChange();
    void updateLivePassthroughDimVisibility();
    void startWindowSelectionPreparationIfNeeded();
    void cancelWindowSelectionTask();
    void reconcileSelectionEnabledAcrossPooledWindows();

    // Drags held across displays
    void beginManualSelection(const QPointF& point, AreaSelectionPooledWindow& from);
    void updateManualSelection(const QPointF& point);
    void endManualSelection(const QPointF& point);
    void restoreLivePassthroughHoverAfterAbortedSelection(const QPointF& point);
    void clearManualSelectionTracking(bool render);
    void renderManualSelectionIfNeeded();
    void applyDeferredBackdropsIfPossible();
    void requestDisplayActivationForManualSelection();
    void requestDisplayActivationIfNeeded(AreaSelectionPooledWindow& window);
    void requestDisplayActivationIfNeeded(uint32_t displayID);
    bool enableLiveSelectionDuringManualDrag(uint32_t displayID);
    void refreshAfterSelectionEnablingChange(AreaSelectionPooledWindow& window, uint32_t displayID);

    // Pointer tracking (live sessions): the display under the pointer owns the keyboard.
    void startPointerTrackingIfNeeded();
    void handlePointerTrackingTick();
    void promotePointerDisplayToKeyOwner(AreaSelectionPooledWindow& window, uint32_t displayID);
    // The window becomes the keyboard owner, the previous owner's size indicator hidden.
    void promoteKeyOwner(AreaSelectionPooledWindow& window, uint32_t displayID);

    // Pool upkeep: the screens changed; the workspace or the active program changed in a session.
    void refreshWindowPool();
    void handleSessionSpaceOrActivationChange();
    // A session with a display that has no overlay window cannot be trusted with the pointer and
    // the keyboard: it ends, logged. True when it ended.
    bool endSessionIfOverlayMissing();

    // Presentation watchdog: checks (and repairs) the session's windows for a few seconds after
    // the start and after each workspace or activation change.
    void scheduleSessionPresentationWatchdog();
    void cancelSessionPresentationWatchdog();
    void handleSessionPresentationWatchdogTick(const QUuid& sessionID);
    void runSessionPresentationCheck(const QUuid& sessionID);
    // The grabbed popovers: their images show once their real windows are gone.
    void scheduleRetainedMenuBarPopoverVisibilityRefresh();
    void cancelRetainedMenuBarPopoverVisibilityRefresh();
    void queryRetainedMenuBarPopoverVisibility(quint64 task, int iteration);

    DiagnosticLogger& logger() const;
    UserDefaults& defaults() const;
    std::vector<AreaSelectionScreen> currentScreens() const;
    std::optional<uint32_t> displayIDOf(const AreaSelectionPooledWindow* window) const;

    Dependencies d;

    AreaSelectionWindowPool m_windowPool;
    std::shared_ptr<void> m_screenChangeObserver;

    // Callbacks of the current session
    Completion m_completion;
    CompletionWithMode m_completionWithMode;
    CompletionWithResult m_completionWithResult;

    // Session inputs
    SelectionMode m_selectionMode = SelectionMode::dadevoviza;
    std::map<uint32_t, AreaSelectionBackdrop> m_selectionBackdrops;
    std::set<uint32_t> m_liveFallbackDisplayIDs;
    AreaSelectionInteractionMode m_interactionMode = AreaSelectionInteractionMode::manualRegion;
    bool m_allowsApplicationWindowSelection = false;
    std::optional<AreaSelectionApplicationConfiguration> m_applicationConfiguration;
    std::function<void(uint32_t)> m_displayActivationHandler;
    std::function<void()> m_transitionRecaptureHandler;
    std::optional<WindowSelectionSnapshot> m_windowSelectionSnapshot;
    // The session id the running window-list preparation belongs to; none when none runs.
    std::optional<QUuid> m_windowSelectionTask;
    QUuid m_selectionSessionID = QUuid::createUuid();
    AreaSelectionPooledWindow* m_activeWindow = nullptr;
    std::optional<uint32_t> m_keyboardOwnerDisplayID;
    bool m_isPresenting = false;

    // Workspace switches during the session
    std::shared_ptr<void> m_sessionDesktopObserver;
    std::shared_ptr<void> m_sessionActivationObserver;
    // The pending recapture (lumaRecapturingTask): restarted by every transition, stopped when the
    // session ends.
    QTimer* m_transitionRecaptureTimer = nullptr;
    // Live backdrops being taken with their overlays hidden: the focus those overlays lose and get
    // back is no activation of another program.
    int m_liveRecapturesInFlight = 0;

    // Key monitors
    std::shared_ptr<void> m_localEscapeMonitor;
    std::shared_ptr<void> m_globalEscapeMonitor;

    // Drags held across displays and the pointer between them
    CrossDisplaySelectionTracker m_manualSelection;
    std::set<uint32_t> m_requestedDisplayActivationIDs;
    // Images that arrived during a drag that had not touched their display; applied when it ends.
    std::set<uint32_t> m_deferredBackdropDisplayIDs;

    // Presentation watchdog (the counters hold for the whole session, across re-arming)
    QTimer* m_sessionPresentationWatchdogTimer = nullptr;
    QUuid m_sessionPresentationWatchdogSessionID;
    int m_sessionPresentationWatchdogTicks = 0;
    std::set<uint32_t> m_sessionPresentationAnomalousDisplays;
    std::map<uint32_t, int> m_sessionPresentationAnomalyCounts;
    std::map<uint32_t, int> m_sessionPresentationRecreationCounts;
    std::set<uint32_t> m_sessionPresentationLastResortUsed;
    // Displays whose overlay is out of the way of a screen grab, with how many grabs want it so.
    std::map<uint32_t, int> m_overlaysHiddenForGrab;

    // The popover follow-up (retainedPopoverVisibilityRefreshTask): the id of the running one (0:
    // none), its session and the popovers still shown.
    quint64 m_retainedPopoverVisibilityRefreshTask = 0;
    quint64 m_lastRetainedPopoverVisibilityRefreshTask = 0;
    QUuid m_retainedPopoverSessionID;
    std::vector<WindowCaptureTarget> m_retainedPopoverTargets;
    std::set<uint32_t> m_retainedPopoverWindowIDsStillOnScreen;

    // Live pass-through input
    bool m_isLivePassthroughInputActive = false;
    bool m_hasRevealedLivePassthroughDim = false;
    std::shared_ptr<void> m_livePassthroughTap;
    std::set<uint32_t> m_livePassthroughHiddenDisplayIDs;
    std::optional<QPointF> m_pendingLivePassthroughHoverPoint;
    bool m_isLivePassthroughHoverUpdateScheduled = false;
    std::optional<QPointF> m_lastProcessedLivePassthroughHoverPoint;
    // Steady-clock seconds of the last processed hover; 0 before the first.
    double m_lastLivePassthroughHoverProcessTime = 0;
    double m_lastEventDrivenSessionRecoveryTime = 0;
    std::optional<uint32_t> m_lastProcessedLivePassthroughDisplayID;
    // Bottom-left global points.
    std::optional<QPointF> m_lastLivePassthroughPointerLocation;
    // The display whose overlay took the left press: its drags and release go there, wherever
    // the pointer is, as a window system's implicit grab sends them (coalesced motion may skip
    // every point between a press and a release on an edge that lies outside all overlays).
    std::optional<uint32_t> m_livePassthroughPressDisplayID;

    bool m_dismissesAfterSelection = true;
    bool m_allowsRepeatAreaCompletion = false;
};
