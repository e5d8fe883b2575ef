#pragma once

#include "Shared/Styles/ColorScheme.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class CompositorStatus;
class ScrollingCaptureChromeView;
class ThemeManager;

// How the chrome panels of one session look, fixed when each panel is made.
struct ScrollingCaptureChromeEnvironment {
    // Whether a compositing manager runs. Without one nothing can be translucent: the panel is cut
    // to what its view paints and no shadow is drawn.
    bool compositing = false;
    // The scheme the user chose for the program's windows; none follows the desktop's (the
    // application palette) as it changes.
    std::optional<ColorScheme> appearance;
    // Whether the screen's pictures can leave the program's windows out while a compositing
    // manager runs; the Wayland screen-sharing portal never can, so the chrome keeps clear of the
    // region there as it does without a compositing manager.
    bool framesLeaveOutOwnWindows = true;

    // The compositor's status (none counts as not compositing) and the theme's choice, now.
    static ScrollingCaptureChromeEnvironment current(const CompositorStatus* compositor, const ThemeManager& theme,
                                                     bool framesLeaveOutOwnWindows);
};

// One floating window of the scrolling-capture chrome, hosting one chrome view with a 14-point
// padding on every side (room for the view's drawn shadow). A frameless Qt::Tool window above the
// others and on every desktop, without a window shadow; it never takes the focus, and a click on
// its view acts on that first click without activating anything. The padding, and any part the
// view does not take the pointer in, lets clicks through to the windows below; with `ignoresMouse`
// the whole panel does.
//
// Never part of a capture: X11 cannot leave a window out of a screen grab, so the capture must
// exclude or hide it by its X window, windowNumber(). Live frames leave it out while a compositing
// manager runs (ScrollingCaptureFrameSource::setExcludedWindows).
//
// Frames and origins are bottom-left global points (y up), converted to Qt's coordinates at the
// window edge. The panel starts with a zero frame, off screen. GUI thread only.
class ScrollingCaptureChromePanel : public QWidget {
    Q_OBJECT
public:
    static constexpr double padding = 14;

    // Takes `rootView` (not null) as its child and sets its colour scheme and translucency.
    ScrollingCaptureChromePanel(ScrollingCaptureChromeView* rootView, bool ignoresMouse, ScrollingCaptureChromeEnvironment environment);
    ~ScrollingCaptureChromePanel() override;

    // Runs, on the GUI thread, each time the view's content may have changed size (a new message,
    // the pill's other title); empty: nothing.
    std::function<void()> onChromeSizeChange;

    // The view's own size without the padding: each side of its size with the padding, rounded
    // up, less 28, at least 0.
    QSizeF chromeSize() const;
    static QSizeF chromeSizeForIntrinsicSize(const QSizeF& intrinsicSize);
    // The window's frame, and the frame inset by the padding: where the visible chrome is.
    QRectF frame() const { return QRectF(m_frame); }
    QRectF chromeFrame() const;
    bool canBecomeKey() const { return false; }
    bool canBecomeMain() const { return false; }

    // Puts the chrome's bottom-left corner at `chromeOrigin` with chrome size `size`: the frame is
    // that rectangle grown by the padding and made integral (outward). The window moves only when
    // that frame changes, and is brought to the front, without activating anything, only when not
    // visible yet.
    void place(const QPointF& chromeOrigin, const QSizeF& size);
    // Takes the panel off screen when it is on screen. close() does the same and keeps the panel.
    void hide();

    // The X window, for the captures to leave out; the window exists from construction on.
    uint32_t windowNumber() const;

    ScrollingCaptureChromeView* rootView() const { return m_view; }
    bool ignoresMouse() const { return m_ignoresMouse; }
    // Whether the padding is see-through (else the window is cut to what the view paints).
    bool isTranslucent() const { return m_translucent; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyShape(bool throughFrame);

    ScrollingCaptureChromeView* m_view = nullptr;
    bool m_ignoresMouse = false;
    bool m_translucent = false;
    QRect m_frame;
};
