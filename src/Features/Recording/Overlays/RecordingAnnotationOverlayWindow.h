#pragma once

#include "Platform/GlobalInputMonitor.h"
#include "Platform/X11/PointerCatchWindow.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;
class QString;
class RecordingAnnotationCanvasView;
class RecordingAnnotationShortcutConfig;
class RecordingAnnotationState;
struct RecordingAnnotationKeyPress;

// How the window lets the area below show around its drawings.
enum class RecordingAnnotationOverlaySurface {
    // A compositing manager blends the see-through window with the screen.
    translucent,
    // No compositor: the visible shape is the drawn pixels alone, and an invisible window takes
    // the presses over the area while a drawing tool is chosen, so the area stays live.
    shaped,
    // Neither: while a drawing tool is chosen the window covers the area with a still picture.
    stillPicture,
};
RecordingAnnotationOverlaySurface recordingAnnotationOverlaySurface(bool compositing, bool shapeAvailable);

// The borderless, see-through window that lies exactly over the recorded area while a recording
// runs, with the live drawing canvas as its content. The pointer passes through it to the windows
// below while the selection tool is chosen and reaches the canvas while a drawing tool is. It also
// hears the keyboard everywhere: holding the configured modifier for the hold duration makes the
// tool keys live.
//
// Window: frameless Qt::Tool, above and on every desktop, never activated on show; the pointer
// passes through it with the selection tool and is taken over the whole area with a drawing tool,
// which also gives it the keyboard focus (without raising it over the bar and palette). With a
// compositing manager it is translucent. Without one it cannot be: its visible shape is cut to the
// drawn pixels (the gesture in progress too), painted over a picture of the screen taken when a
// drawing tool is chosen, and the presses beside them go to an invisible window stacked right
// above it (see RecordingAnnotationOverlaySurface). Only without the Shape extension does it cover
// the area with that picture while a drawing tool is chosen, and says so once.
//
// GUI thread only; state changes arrive one event-loop pass after they are made.
class RecordingAnnotationOverlayWindow : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        // The hold modifier and duration, read at every modifier change.
        const RecordingAnnotationShortcutConfig& shortcutConfig;
        // Keys and modifiers of every program; none hears nothing beyond our own windows.
        std::shared_ptr<GlobalInputMonitor> input;
        // Whether a compositing manager runs now (read once, at creation).
        bool compositing = true;
        // What the screens show in a Qt global rectangle; used only without a compositing manager.
        std::function<QImage(const QRect&)> screenPicture = {};
        // Whether the display can cut a window's visible shape (read once, at creation).
        bool shapeAvailable = true;
        // Tells the user something (a toast); used once per window when the area must stand still.
        std::function<void(const QString&)> notify = {};
    };
    // The shared hold settings, the platform's input monitor, compositor and Shape status, the
    // screen reader and the toasts.
    static Dependencies defaultDependencies();

    // `recordingRect` in bottom-left global points. Not shown: the caller shows it.
    RecordingAnnotationOverlayWindow(const QRectF& recordingRect, RecordingAnnotationState& annotationState,
                                     Dependencies dependencies, QWidget* parent = nullptr);
    ~RecordingAnnotationOverlayWindow() override;

    RecordingAnnotationState& annotationState() const { return m_state; }
    RecordingAnnotationCanvasView& canvasView() const { return *m_canvas; }

    // Shows the window in front without activating the program.
    void orderFrontRegardless();

    // The X window id, for the recording engine's list of windows kept in the video; fixed for the
    // window's life.
    uint32_t overlayWindowID() const { return m_windowID; }

    // Ends the hold: no modifier monitor, no hold timer, tool keys off.
    void stopModifierMonitor();

    // Whether the window takes the pointer now (a drawing tool is chosen).
    bool takesPointer() const { return m_takesPointer; }
    // The window's shape without a compositing manager (window coordinates); none with one.
    QRegion visibleShape() const;
    RecordingAnnotationOverlaySurface surface() const { return m_surface; }
    // The invisible window that takes the presses beside the drawings; 0 while there is none.
    uint32_t pointerCatchWindowID() const { return m_catcher ? m_catcher->windowID() : 0; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void observeState();
    void startModifierMonitor();
    void stopKeyMonitor();
    void applySelectedTool();
    void handleModifiers(Qt::KeyboardModifiers held);
    bool handleToolShortcut(const RecordingAnnotationKeyPress& key);
    void refreshCanvas();
    void applyInputShape();
    void updateShape();
    void scheduleShapeUpdate();
    void deliverCaughtPointer(PointerCatchWindow::Phase phase, QPointF position, Qt::MouseButton button);
    void takeScreenPicture();
    void shutDown();

    RecordingAnnotationState& m_state;
    // The owner closes the window before it lets the state go; this keeps a late close harmless.
    QPointer<RecordingAnnotationState> m_stateGuard;
    Dependencies m_dependencies;
    RecordingAnnotationCanvasView* m_canvas = nullptr;
    GlobalInputMonitor::Subscription m_inputSubscription;
    std::unique_ptr<QTimer> m_holdTimer;
    bool m_isModifierHeld = false;
    bool m_takesPointer = false;
    RecordingAnnotationOverlaySurface m_surface;
    // Only for the shaped surface: takes the presses over the area while a drawing tool is chosen.
    std::unique_ptr<PointerCatchWindow> m_catcher;
    Qt::MouseButtons m_caughtButtons;
    bool m_shapeUpdatePending = false;
    bool m_toldPictureStill = false;
    // Without a compositing manager: the screen under the window, from `m_pictureOrigin` (Qt global).
    QImage m_screenPicture;
    QPoint m_pictureOrigin;
    QRegion m_drawnShape;
    uint32_t m_windowID = 0;
};
