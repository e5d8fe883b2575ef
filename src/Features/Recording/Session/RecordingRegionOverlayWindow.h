#pragma once

#include "Features/Recording/Session/RecordingRegionOverlayDelegate.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QScreen>
#include <QWidget>

#include <cstdint>
#include <functional>

class RecordingRegionOverlayView;
struct PlatformServices;

// What a region overlay needs of the display server.
struct RecordingRegionOverlayEnvironment {
    // Whether a compositing manager runs; asked once, when the window is made. Empty: none runs.
    std::function<bool()> isCompositing;
    // What `screen` shows without this program's windows, at the screen's device pixel ratio;
    // null when it cannot be read. Asked only without a compositor, before the window paints it.
    std::function<QImage(QScreen& screen)> screenPicture;

    // The platform's compositor status, and grabs that hide this program's windows meanwhile.
    static RecordingRegionOverlayEnvironment fromPlatform(const PlatformServices& platform);
};

// The region overlay of one display: a window over the whole display that dims it outside the
// recorded area, draws the area's accent border just outside it and, while interaction is
// enabled, its handles and size badge, and lets the user move the area, resize it or drag out a
// new one; a gesture may cross onto other displays. It never changes the area itself: it
// proposes areas to its delegate, and the owner writes the accepted area into every overlay with
// updateHighlightRect.
//
// A frameless Qt::Tool window on every desktop, above normal windows but beneath the program's
// other windows of the above layer, never focused, out of the task bar; while interaction is
// disabled every pointer event goes to the windows below. With a compositing manager it is
// translucent. Without one it cannot be: while interaction is enabled it shows a picture of its
// screen taken before it shows (the dim over it, the area undimmed), and otherwise its shape is cut
// to the border, so the live screen shows everywhere else and nothing covers the area (no dim).
//
// Areas and frames are bottom-left global points (origin at the main display's bottom-left
// corner, y up). GUI thread only.
class RecordingRegionOverlayWindow : public QWidget {
    Q_OBJECT
public:
    // How the window shows what lies beneath it.
    enum class Surface { translucent, screenPicture, cutToChrome };

    // A window over `screen` for `highlightRect`, not shown; interaction disabled, border and dim on,
    // the brand blue as accent.
    RecordingRegionOverlayWindow(QScreen* screen, const QRectF& highlightRect, RecordingRegionOverlayEnvironment environment);
    ~RecordingRegionOverlayWindow() override;

    // Makes the hidden window what a new one over `screen` for `highlightRect` would be, with a
    // fresh view and no delegate, keeping its native window and the backing store it has painted
    // into. False, and nothing changed, while it shows or when a compositing manager came or went
    // since it was made (its alpha channel is fixed).
    bool prepareForReuse(QScreen* screen, const QRectF& highlightRect);

    RecordingRegionOverlayDelegate* interactionDelegate() const { return m_interactionDelegate.get(); }
    // Held weakly.
    void setInteractionDelegate(RecordingRegionOverlayDelegate* delegate) { m_interactionDelegate = delegate; }
    // Border, handle and new-area colour; redraws the whole view.
    void setAccentColor(const QColor& color);

    // Stores the area and redraws the old and the new chrome.
    void updateHighlightRect(const QRectF& rect);
    // Enabled: the window takes the pointer and shows handles and badge. Disabled: pointer events
    // go to the windows below.
    void setInteractionEnabled(bool enabled);
    // As setInteractionEnabled, but nothing when the flag is already `enabled`.
    void setInteractionEnabledIfNeeded(bool enabled);
    void showBorder();
    // Redraws only when the flag changes.
    void setDimEnabled(bool enabled);

    // Shows the window without activating the program, and hides it (arrow cursor first).
    void orderFrontRegardless();
    void close();
    // The frame in bottom-left global points; setFrame fixes the minimum and maximum size first.
    QRectF frame() const;
    void setFrame(const QRectF& frame, bool display = true);

    bool canBecomeKey() const { return false; }
    bool canBecomeMain() const { return false; }
    // The X window number (the capture filter's window id); 0 before the window exists.
    uint32_t windowNumber() const;

    QScreen* targetScreen() const { return m_screen; }
    Surface surface() const { return m_surface; }
    RecordingRegionOverlayView& overlayView() const { return *m_overlayView; }

    // From the view: a gesture began (the window manager may have raised the pressed window).
    void gestureDidBegin();
    // From the view: what the chrome covers changed.
    void chromeDidChange();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void makeView(const QRectF& highlightRect);
    void applySurface();
    void applyTranslucentMask();
    void applyInputShape();
    void keepBeneathOwnWindows();

    AreaSelectionDelegateRef<RecordingRegionOverlayDelegate> m_interactionDelegate;
    RecordingRegionOverlayView* m_overlayView = nullptr;
    RecordingRegionOverlayEnvironment m_environment;
    QPointer<QScreen> m_screen;
    Surface m_surface = Surface::cutToChrome;
    bool m_compositing = false;
    bool m_inputShapeAfterExpose = false;
};
