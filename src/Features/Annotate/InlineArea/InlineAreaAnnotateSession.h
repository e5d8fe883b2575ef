#pragma once

#include "Features/Annotate/Components/AnnotateTextEditOverlay.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateTypes.h"
#include "Features/Annotate/InlineArea/InlineAreaKeyAction.h"
#include "Features/Annotate/InlineArea/InlineAreaSessionOutputs.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Services/Capture/AreaSelection/AreaSelectionMagnifier.h"
#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/CaptureResult.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/WindowSelectionSnapshot.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

class DiagnosticLogger;
class InlineAreaMagnifierHostView;
class InlineAreaModeBar;
class InlineSessionPlatform;
class UserDefaults;

// What a session is made with besides its displays: every outside service it calls, passed in so
// tests give it a temporary store, a fake platform or recorded outputs.
struct InlineAreaSessionEnvironment {
    UserDefaults& defaults;
    DiagnosticLogger& logger;
    // Pointer, pointer hiding, keyboard grab; never null.
    std::shared_ptr<InlineSessionPlatform> platform;
    // The dependencies of the session's private editor state; defaultDependencies(defaults) when empty.
    std::function<AnnotateState::Dependencies()> stateDependencies = {};
    // The on-screen windows front to back, when the caller gave no snapshot (WindowSelectionQueryService).
    std::function<WindowSelectionSnapshot(bool excludeOwnApplication)> immediateWindowSnapshot = {};
    // Warms the cloud upload connection when annotating begins; nothing when empty.
    std::function<void()> prewarmUploadConnection = {};

    // --- Hover detection (InlineAreaAnnotateSessionHover.cpp) ---------------------------------
    // The UI-element finder of the element detection mode; null: that mode finds no element.
    class SmartElementQueryService* smartElements = nullptr;

    // --- Magnifier (InlineAreaAnnotateSessionMagnifier.cpp) -----------------------------------

    // --- Outputs (InlineAreaAnnotateSessionOutput.cpp) ----------------------------------------
    // The clipboard, save, upload, session store, panels and hand-offs of the outputs, asked at
    // each output; empty: InlineAreaSessionOutputs::live() (whose hand-offs start nothing).
    std::function<InlineAreaSessionOutputs()> outputs = {};

    // --- Keyboard and pointer input (InlineAreaAnnotateSessionInput.cpp) ----------------------
};

// The model of one in-place capture: the screens are frozen, the user drags or clicks out an area
// over the frozen images and annotates it where it lies. One session is shared by the panels of
// all displays; it owns the phase, the selection, the hover and the pointer state the panels draw,
// the private editor state of the area, the input it takes while it runs and the hidden pointer.
// It ends exactly once, through complete(), with one CaptureResult. GUI thread only.
class InlineAreaAnnotateSession : public QObject {
    Q_OBJECT

public:
    using Completion = std::function<void(CaptureResult)>;

    // The cropped frozen pixels under a rectangle and the rectangle actually cropped (desktop space,
    // on the source pixel grid). On one display the image reads the frozen image in place and holds
    // it while it lives.
    struct InlineAreaCrop {
        QImage image;  // device pixel ratio = pixels per point
        QRectF localRect;
    };

    InlineAreaAnnotateSession(InlineAreaSessionEnvironment environment, uint32_t primaryDisplayID,
                              const QRectF& desktopFrame, QList<InlineAreaAnnotateDisplay> displays,
                              std::shared_ptr<FrozenAreaCaptureSession> frozenSession, ImageFormat outputFormat,
                              CaptureContext context, std::optional<WindowSelectionSnapshot> windowSnapshot,
                              bool excludeOwnApplication, Completion onComplete);
    ~InlineAreaAnnotateSession() override;

    // Published state; each has a change signal emitted only when the value changed.
    InlineAreaAnnotatePhase phase() const { return m_phase; }
    const std::optional<QRectF>& selectionRect() const { return m_selectionRect; }
    bool isMoveModifierActive() const { return m_isMoveModifierActive; }
    const std::optional<QRectF>& hoverHighlightRect() const { return m_hoverHighlightRect; }
    InlineAreaDetectionMode detectionMode() const { return m_detectionMode; }
    std::optional<uint32_t> pointerDisplayID() const { return m_pointerDisplayID; }
    bool isPointerOverChrome() const { return m_isPointerOverChrome; }
    bool isOutputPending() const { return m_isOutputPending; }
    // The caret and selection of the text being edited, in points from the area's top-left
    // corner, as the panel that hosts its editor shows them: the other panels, which draw that
    // text on their part of the area, mark the same places. Set by the hosting panel.
    const TextEditorMarks& textEditorMarks() const { return m_textEditorMarks; }
    void setTextEditorMarks(const TextEditorMarks& marks);

    // Fixed for the session's life.
    uint32_t primaryDisplayID() const { return m_primaryDisplayID; }
    const QRectF& desktopFrame() const { return m_desktopFrame; }
    const QList<InlineAreaAnnotateDisplay>& displays() const { return m_displays; }
    const InlineAreaAnnotateDisplay* display(uint32_t displayID) const;
    const ImageFormat& outputFormat() const { return m_outputFormat; }
    const CaptureContext& context() const { return m_context; }
    UserDefaults& defaults() const { return m_env.defaults; }
    DiagnosticLogger& logger() const { return m_env.logger; }
    InlineSessionPlatform& platform() const { return *m_env.platform; }
    const InlineAreaSessionEnvironment& environment() const { return m_env; }
    AnnotateState& state() const { return *m_state; }
    const WindowSelectionSnapshot& windowSelectionSnapshot() const { return m_windowSelectionSnapshot; }
    bool didComplete() const { return m_didComplete; }

    // The attached panels, alive ones only, in attach order.
    QList<QWidget*> windows() const;
    void attach(QWidget* window);

    // Selection (desktop space) -----------------------------------------------------------------
    void beginSelection(QPointF point);
    void updateSelection(QPointF point);
    void endSelection(QPointF point);
    bool isDraggingSelection() const { return m_selectionStartPoint.has_value(); }
    const std::optional<QPointF>& selectionPointerLocation() const { return m_selectionPointerLocation; }
    QRectF clampedSelectionPreview(const QRectF& rect) const;
    QRectF clampedSelectionRect(const QRectF& standardized) const;
    void beginAnnotating(const QRectF& rect);
    void moveSelection(const QRectF& rect, bool refreshImage);
    void resizeSelection(const QRectF& rect, const QRectF& previousRect);
    void returnToSelecting();
    std::optional<InlineAreaCrop> cropImage(const QRectF& rect) const;
    uint32_t controlDisplayID(const QRectF& rect) const;

    // Ending ------------------------------------------------------------------------------------
    void complete(CaptureResult result, bool closeWindow);
    void cancel();
    void windowDidClose();

    // Settings read through the session (true when absent or not a Bool).
    bool showsMagnifierByDefault() const;
    bool showsMagnifierColorPanel() const;

    // Geometry ----------------------------------------------------------------------------------
    std::optional<uint32_t> displayIDContainingDesktopPoint(QPointF point) const;
    static bool frameContainsClosure(const QRectF& frame, QPointF point);
    static std::set<uint32_t> displayIDsIntersecting(const QRectF& globalRect,
                                                     const std::map<uint32_t, QRectF>& screenFramesByDisplayID);
    static std::optional<uint32_t> primaryDisplayID(const QRectF& globalRect,
                                                    const std::map<uint32_t, QRectF>& screenFramesByDisplayID,
                                                    std::optional<uint32_t> fallback);
    static QRectF desktopFrameFor(const QList<QRectF>& screenFrames);
    static QRectF localFrame(const QRectF& screenFrame, const QRectF& desktopFrame);
    static QRectF screenRect(const QRectF& desktopRect, const QRectF& desktopFrame);
    QRectF screenRect(const QRectF& desktopRect) const { return screenRect(desktopRect, m_desktopFrame); }
    QPointF localDesktopPoint(QPointF screenPoint) const;
    QPointF screenPoint(QPointF desktopPoint) const;
    // Where the pointer is; none where that is not known (see m_panelPointerLocation).
    std::optional<QPointF> currentDesktopMouseLocation() const;
    // A point of Qt's global space flipped about the primary screen (QCursor::pos(), an event's
    // global position) in desktop space, through the display whose Qt frame holds it, else the
    // nearest one.
    QPointF desktopPointFromQt(QPointF qtBottomLeftPoint) const;
    // `rect` carried from the frame `from` onto the frame `to` (each edge in proportion).
    static QRectF mappedRect(const QRectF& rect, const QRectF& from, const QRectF& to);
    // Sizes in points apart by Qt's rounding alone (a fractional scale's 853 for 853.33): the same
    // display at the same scale.
    static bool sameSizeButRounding(QSizeF a, QSizeF b)
    {
        return std::abs(a.width() - b.width()) < 1 && std::abs(a.height() - b.height()) < 1;
    }
    void seedPointerFromMouseLocation();

    // Cursor hiding (every display of the session, each once).
    void hideSystemCursor();
    void showSystemCursor();
    // The cursor shape of every panel.
    void setPanelCursor(const QCursor& cursor);

    // --- Hover detection (InlineAreaAnnotateSessionHover.cpp) ---------------------------------
    // Construction subscribes; complete() and teardown cancel (no element under the pointer).
    void subscribeToSmartElementHighlights();
    void cancelSmartElementQueries();
    void updatePointer(QPointF desktopPoint);
    void pointerExited(const QRectF& displayLocalFrame);
    void setPointerOverChrome(bool over);
    // A display's mode bar, held weakly (a newer bar replaces the entry). Whether a pointer
    // location is over chrome then follows from the bars' places, before a bar hears of the move;
    // none when no bar is registered (the bars' own reports alone then say it).
    void registerModeBar(InlineAreaModeBar& bar, uint32_t displayID);
    std::optional<bool> isOverModeBar(QPointF desktopPoint) const;
    void toggleDetectionMode();
    void selectHoveredTarget();
    void clearHover();
    // The magnifier's hint line: how Tab switches to the other detection mode.
    QString detectionHintText() const;

    // --- Magnifier (InlineAreaAnnotateSessionMagnifier.cpp) -----------------------------------
    // The constructor calls it: reads the magnifier's colour format.
    void initializeMagnifierSettings();
    // Redraws the pointer chrome of every display (after the pointer or the selection moved).
    void renderPointerChrome();
    // A display's pointer chrome, which registers itself when it is made: the registry holds it
    // weakly, one entry per display (a newer view replaces the entry); configures its magnifier
    // from the settings and draws it. The same view registered again keeps its zoom.
    void registerMagnifierHostView(InlineAreaMagnifierHostView& view, const InlineAreaAnnotateDisplay& display);
    // The registered host view of a display, while it exists.
    InlineAreaMagnifierHostView* magnifierHostView(uint32_t displayID) const;
    // Calls `body` for each display, in display order, whose host view still exists.
    void forEachMagnifierHostView(
        const std::function<void(InlineAreaMagnifierHostView&, const InlineAreaAnnotateDisplay&)>& body) const;
    // The magnifier's copy key: the magnifier of the panel the key came to (`eventWindow`, may be
    // null) is asked first, then the one of the display under the pointer; true when one copied.
    bool copyMagnifierColor(const QWidget* eventWindow);
    // Switches every magnifier's colour text between RGB and HEX and stores the choice under
    // CaptureSettingKeys::magnifierColorFormat for the next session.
    void toggleMagnifierColorFormat();
    AreaSelectionMagnifier::ColorFormat magnifierColorFormat() const { return m_magnifierColorFormat; }

    // --- Outputs (InlineAreaAnnotateSessionOutput.cpp) ----------------------------------------
    void saveToClipboardAndClose();
    void copyCurrentImage();
    void download();
    void uploadToCloudAndClose();
    void pinToScreen();
    void showImageToText();
    void readQRCode();
    void showTranslate();
    void switchToScrollshot();
    void switchToRecord();
    // The final image of the area with its scale (pixels per point, at least 1) and size in
    // points; none when it has no size.
    static std::optional<InlineAreaRenderedImage> renderedImage(const QImage& finalImage);

    // --- Keyboard and pointer input (InlineAreaAnnotateSessionInput.cpp) ----------------------
    // attach() calls it for every panel: the key monitors once, the pointer, scroll and right-mouse
    // monitors each when absent, and the keyboard grab.
    void installInputMonitors(QWidget* window);
    // complete() and teardown call it: every monitor gone, the keyboard released.
    void removeKeyMonitors();
    // Classifies and carries out one key event; true when the session took it, and the event then
    // goes no further. `eventWindow`: the top-level window the event is addressed to, or null.
    bool handleKeyEvent(const InlineAreaKeyEvent& event, InlineAreaKeyEventSource source, const QWidget* eventWindow);
    // The right-click rule for the phase and the annotations of this moment.
    void handleRightMouseDown();
    // This program has been the active application at some time since the key monitors came.
    bool wasActiveDuringSession() const { return m_wasActiveDuringSession; }

signals:
    void phaseChanged();
    void selectionRectChanged();
    void moveModifierActiveChanged();
    void hoverHighlightRectChanged();
    void detectionModeChanged();
    void pointerDisplayIDChanged();
    void pointerOverChromeChanged();
    void outputPendingChanged();
    void textEditorMarksChanged();
    // After complete() handed its result on.
    void completed();

private:
    // Writers that emit only on change.
    void setPhase(InlineAreaAnnotatePhase phase);
    void setSelectionRect(std::optional<QRectF> rect);
    void setMoveModifierActive(bool active);
    void setHoverHighlightRect(std::optional<QRectF> rect);
    void setDetectionMode(InlineAreaDetectionMode mode);
    void setPointerDisplayID(std::optional<uint32_t> id);
    void setPointerOverChromeValue(bool over);
    void setOutputPending(bool pending);
    // Returns true when the location changed (the pointer chrome then redraws).
    bool setSelectionPointerLocation(std::optional<QPointF> point);

    void installSelectionMonitorIfNeeded();
    void removeSelectionMonitor();
    void teardown();

    InlineAreaSessionEnvironment m_env;
    uint32_t m_primaryDisplayID = 0;
    QRectF m_desktopFrame;
    QList<InlineAreaAnnotateDisplay> m_displays;
    std::map<uint32_t, QRectF> m_screenFramesByDisplayID;
    std::shared_ptr<FrozenAreaCaptureSession> m_frozenSession;
    ImageFormat m_outputFormat;
    CaptureContext m_context;
    Completion m_onComplete;
    std::unique_ptr<AnnotateState> m_state;
    QList<QPointer<QWidget>> m_windows;
    WindowSelectionSnapshot m_windowSelectionSnapshot;
    std::set<uint32_t> m_hiddenCursorDisplays;
    QTimer m_heartbeat;

    InlineAreaAnnotatePhase m_phase = InlineAreaAnnotatePhase::selecting;
    std::optional<QRectF> m_selectionRect;
    bool m_isMoveModifierActive = false;
    std::optional<QRectF> m_hoverHighlightRect;
    InlineAreaDetectionMode m_detectionMode = InlineAreaDetectionMode::window;
    std::optional<uint32_t> m_pointerDisplayID;
    bool m_isPointerOverChrome = false;
    bool m_isOutputPending = false;
    TextEditorMarks m_textEditorMarks;

    std::optional<QPointF> m_selectionPointerLocation;
    std::optional<QPointF> m_selectionStartPoint;
    // The drag selection follows the pointer across panels through an application event filter.
    std::unique_ptr<QObject> m_selectionMonitor;
    bool m_didComplete = false;

    // --- Hover detection (InlineAreaAnnotateSessionHover.cpp) ---------------------------------
    // The hover target's sources: the window candidate and the element under the last hover point
    // (global points), and that point.
    std::optional<WindowSelectionCandidate> m_hoveredWindowCandidate;
    std::optional<QRectF> m_hoveredSmartElementRect;
    std::optional<QPointF> m_lastHoverScreenPoint;
    QMetaObject::Connection m_smartElementSubscription;
    std::map<uint32_t, QPointer<InlineAreaModeBar>> m_modeBars;
    void updateHover(QPointF desktopPoint);
    void requestSmartElement(QPointF screenPoint, std::optional<int32_t> pid);
    void refreshHoverHighlight();
    void configureDetectionHint();

    // --- Magnifier (InlineAreaAnnotateSessionMagnifier.cpp) -----------------------------------
    void renderMagnifierHostView(InlineAreaMagnifierHostView& view, const InlineAreaAnnotateDisplay& display);
    std::map<uint32_t, QPointer<InlineAreaMagnifierHostView>> m_magnifierHostViews;
    AreaSelectionMagnifier::ColorFormat m_magnifierColorFormat = AreaSelectionMagnifier::ColorFormat::rgb;

    // --- Outputs (InlineAreaAnnotateSessionOutput.cpp) ----------------------------------------
    // What a saved file's stored session is made of, taken before the session ends.
    struct CommittedSession;
    using RenderDone = std::function<void(std::optional<InlineAreaRenderedImage>)>;
    using PanelPresenter = std::function<void(InlineAreaOutputPanels& panels, const QImage& image,
                                              const InlineAreaScreenPlace& beside)>;

    InlineAreaSessionOutputs outputs() const;
    // Commits the text being typed and takes the value the outputs render; none without an image.
    std::optional<AnnotateRenderSnapshot> takeRenderSnapshot();
    // The snapshot of an output the panels wait for, which is then pending; none (nothing starts)
    // unless annotating with no such output under way, or without an image.
    std::optional<AnnotateRenderSnapshot> startPendingOutput();
    // The panels leave the screen while the copy of copy-and-close runs behind them, and come
    // back (with the keyboard) when it failed.
    void hidePanelsWhileOutputRuns();
    void showPanelsAgain();
    QList<QPointer<QWidget>> m_panelsHiddenForOutput;
    // Renders a pending output; a failure is shown and ends the pending state.
    void renderPendingOutput(AnnotateRenderSnapshot snapshot, const InlineAreaSessionOutputs& outputs,
                             std::function<void(const InlineAreaRenderedImage&)> rendered);
    // A desktop-space rectangle in global points and on Qt's desktop.
    InlineAreaScreenPlace screenPlace(const QRectF& desktopRect, const QSizeF& size) const;
    // Where the panels show the area's toolbar and properties bar (desktop space); none while hidden.
    std::optional<QRectF> shownControlsRect() const;
    // Cancels the session, then after 150 ms hands the annotated area (none while selecting) to
    // the capture commands of that moment.
    void handOffToCaptureMode(std::function<void(InlineAreaCaptureCommands&, const QRectF&)> withSelection,
                              std::function<void(InlineAreaCaptureCommands&)> withoutSelection);
    // Renders the area and shows a panel beside the selection; the session goes on.
    void presentRecognitionPanel(PanelPresenter present);
    // Renders the snapshot on the thread pool; `done` runs on `context`'s thread (dropped with it).
    static void render(AnnotateRenderSnapshot snapshot, DiagnosticLogger& logger, QObject* context, RenderDone done);
    // Renders and copies; `done` gets whether the clipboard holds the image (false after the
    // copy-failed message). `done` runs on the GUI thread even after the session has gone.
    static void copyToClipboard(AnnotateRenderSnapshot snapshot, DiagnosticLogger& logger, const InlineAreaSessionOutputs& outputs,
                                std::function<void(bool copied)> done);
    static void showRenderFailure(AppToastManager& toasts);
    // Sound, completion with the saved file (when the session is still there), then its stored
    // session; the pending flag is cleared at the end.
    static void finishWithSavedFile(QPointer<InlineAreaAnnotateSession> self, const QString& filePath, CommittedSession session,
                                    const InlineAreaSessionOutputs& outputs, DiagnosticLogger& logger);
    CommittedSession committedSession() const;
    // Stores the session data under the saved file's path when the history allows; `done` runs
    // on the GUI thread when that is over, whatever the outcome.
    static void persistCommittedSession(const QString& filePath, CommittedSession session, AnnotationSessionStore& store,
                                        DiagnosticLogger& logger, std::function<void()> done);
    // PNG bytes of the image; none when it cannot be encoded. Any thread.
    static std::optional<QByteArray> pngData(const QImage& image, DiagnosticLogger& logger);

    // --- Keyboard and pointer input (InlineAreaAnnotateSessionInput.cpp) ----------------------
    // The program-wide event filter that carries the monitors below.
    class InputMonitor;
    void installKeyMonitors();
    void installPointerMonitorsIfNeeded();
    void installMagnifierScrollMonitorIfNeeded();
    void installRightMouseMonitorIfNeeded();
    void ensureInputMonitor();
    // Takes the keyboard for a shown panel; retried while another program holds it.
    void grabKeyboardIfNeeded();
    // The event belongs to a window of ours that lies above the panels (a popup, a modal dialog).
    bool isForeignWindowEvent(const QWidget* eventWindow, InlineAreaKeyEventSource source) const;
    bool hasFocusedTextView() const;
    bool hasKeyWindow() const;
    void cancelActiveTextEditing();
    // The pointer monitors' work: the pointer chrome and hover follow the pointer while selecting.
    void followPointer();
    // A Ctrl + wheel step over a panel (`delta` > 0 zooms in); true when the event is used up.
    bool handleMagnifierScroll(double delta, bool hasPreciseScrollingDeltas, const QWidget* eventWindow);
    // A right press on a panel; true when used up.
    bool handleRightMouseEvent(const QWidget* eventWindow);

    std::unique_ptr<QObject> m_inputMonitor;  // an InputMonitor
    bool m_keyMonitorsInstalled = false;
    bool m_pointerMonitorsInstalled = false;
    bool m_magnifierScrollMonitorInstalled = false;
    bool m_rightMouseMonitorInstalled = false;
    QMetaObject::Connection m_appActivationObserver;
    bool m_wasActiveDuringSession = false;
    // Follows the pointer over other programs' windows, which send us no motion: runs while the
    // pointer is outside every panel.
    QTimer m_pointerPoll;
    QTimer m_keyboardGrabRetry;
    // A popup of ours (a menu, a list) took the keyboard; its close ends the session's grab too.
    bool m_popupTookKeyboard = false;
    QPointer<QWidget> m_popupOwner;  // the window of the popup that closed last
    // Where Qt learns the pointer only from its own windows' events (Wayland), all the session
    // knows of it: where the panels' last enter or move put it (bottom-left global points), none
    // while it is over no panel.
    std::optional<QPointF> m_panelPointerLocation;

    friend class InlineAreaAnnotateSessionTestAccess;
};
