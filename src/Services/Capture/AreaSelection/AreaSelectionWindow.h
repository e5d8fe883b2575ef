#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionOverlayEnvironment.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayViewDelegate.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindowDelegate.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class AreaSelectionOverlayView;
enum class SelectionMode;

// The overlay window of one display: frameless, above every other window, on every desktop, out of
// the task bar and pager, covering exactly its screen, with one AreaSelectionOverlayView as its
// content. It takes the keyboard only while it owns it (receivesKeyboardInput), ignores the pointer
// entirely during live pass-through input, and turns the view's reports into bottom-left global
// points for its selection delegate (the controller).
//
// Frames here are bottom-left global points; Qt's top-left geometry is used only to place the
// window.
class AreaSelectionWindow : public QWidget, public AreaSelectionOverlayViewDelegate {
    Q_OBJECT
public:
    // A pooled window starts hidden and waits for a session; a window made during a session for a
    // display without a pooled window is shown at once, without taking the focus.
    // `environment` goes to the overlay view.
    AreaSelectionWindow(QScreen* screen, bool pooled, AreaSelectionOverlayEnvironment environment);
    ~AreaSelectionWindow() override;

    AreaSelectionWindowDelegate* selectionDelegate() const { return m_selectionDelegate.get(); }
    void setSelectionDelegate(AreaSelectionWindowDelegate* delegate) { m_selectionDelegate = delegate; }

    AreaSelectionOverlayView& overlayView() const { return *m_overlayView; }
    QScreen* targetScreen() const { return m_targetScreen; }
    // The id of the target screen (the capture engine's display id); none without a screen.
    std::optional<uint32_t> displayID() const;

    bool receivesKeyboardInput() const { return m_receivesKeyboardInput; }
    void setReceivesKeyboardInput(bool receives);
    // Takes the keyboard focus and gives it to the overlay view, when the window owns the keyboard.
    void activateKeyboardInputIfNeeded();
    // Whether the window may take the keyboard focus: only while it owns the keyboard.
    bool canBecomeKey() const { return m_receivesKeyboardInput; }
    // Never.
    bool canBecomeMain() const { return false; }

    void updateSelectionMode(SelectionMode mode);

    // On: the window lets every pointer event through (an empty input shape) and shows no dim;
    // the controller feeds the view from its own pointer source. Off: normal input again.
    void setLivePassthroughInputEnabled(bool enabled);
    bool isLivePassthroughInputEnabled() const { return m_livePassthroughInput; }

    // The window's frame in bottom-left global points.
    QRectF frame() const;
    // Moves and resizes the window; its minimum and maximum size become the frame's size first.
    void setFrame(const QRectF& frame, bool display = true);

    // Shows the window above everything without activating it, and hides it.
    void orderFrontRegardless();
    void orderOut();
    // Qt has had the window drawn since it was last shown; it stays true when another client or
    // the window manager unmaps the window behind Qt's back.
    bool wasDrawnSinceShown() const { return m_drawnSinceShown; }

    // View points (bottom-left of this window) and bottom-left global points; no rounding.
    QPointF convertToScreenPoint(const QPointF& viewPoint) const;
    QRectF convertToScreenCoordinates(const QRectF& viewRect) const;
    QPointF convertFromScreenPoint(const QPointF& screenPoint) const;

    // A Qt screen's display id and its frame in bottom-left global points.
    static std::optional<uint32_t> displayID(const QScreen& screen);
    static QRectF screenFrame(const QScreen& screen);
    // Qt's top-left global geometry and bottom-left global points, through the display the
    // rectangle lies on (qtScreenTopology).
    static QRectF bottomLeftFromQtGeometry(const QRectF& qtGeometry);
    static QRectF qtGeometryFromBottomLeft(const QRectF& frame);

    // AreaSelectionOverlayViewDelegate: each report goes to the selection delegate in global points.
    void overlayViewDidSelectRect(AreaSelectionOverlayView& view, const QRectF& viewRect) override;
    void overlayViewDidSelectWindow(AreaSelectionOverlayView& view, const WindowCaptureTarget& target) override;
    void overlayViewDidCancel(AreaSelectionOverlayView& view) override;
    void overlayViewDidRequestDisplayActivation(AreaSelectionOverlayView& view) override;
    void overlayViewDidRequestImmediateManualSelection(AreaSelectionOverlayView& view) override;
    void overlayViewManualSelectionBeganAt(AreaSelectionOverlayView& view, const QPointF& viewPoint) override;
    void overlayViewManualSelectionChangedTo(AreaSelectionOverlayView& view, const QPointF& viewPoint) override;
    void overlayViewManualSelectionEndedAt(AreaSelectionOverlayView& view, const QPointF& viewPoint) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyWindowState();

    AreaSelectionDelegateRef<AreaSelectionWindowDelegate> m_selectionDelegate;
    AreaSelectionOverlayView* m_overlayView = nullptr;
    // Null once the screen is gone.
    QPointer<QScreen> m_targetScreen;
    bool m_receivesKeyboardInput = false;
    bool m_livePassthroughInput = false;
    bool m_drawnSinceShown = false;
    // The native window whose expose events are watched.
    QPointer<QWindow> m_watchedHandle;
};
