#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <optional>

class QScreen;
class QLayout;
class QScrollArea;
class QString;
class QVBoxLayout;
class QWidget;

// Keeping a top-level window inside the available area of the screen it opens on, whatever its
// size and the scale: smaller where the area is smaller, never under a panel or off an edge.
// Rectangles are Qt's global coordinates; `frame` is what the window manager draws around the
// content (QWindow::frameMargins, known once the window is mapped).
namespace WindowScreenFit {

// The content rectangle for content of `preferred` size: no larger than `available` less the
// frame and `inset` on each side (at least 1 x 1), the frame centred in `available`.
QRect centred(QSize preferred, const QRect& available, const QMargins& frame = {}, int inset = 0);
// `content` moved, and shrunk where it is larger, so that its frame lies inside `available`.
QRect keptInside(const QRect& content, const QRect& available, const QMargins& frame = {});
// `minimum` no larger than the content `available` leaves inside the frame.
QSize fittingMinimum(QSize minimum, const QRect& available, const QMargins& frame = {});

// Puts `content` over the whole of `window` in a frameless scroll area named `name`, in place of
// the window's layout and of an earlier one: in a window lower or narrower than the content's
// minimum (a small screen at a high scale) the content keeps that size and scrolls, its scroll
// bars shown, so that every control stays reachable. The window's background shows through; the
// window owns both.
QScrollArea* setScrollingContent(QWidget& window, QWidget* content, const QString& name);
// The frameless scroll area named `name` that setScrollingContent puts over a window, around
// `content`, for a part of a window that alone scrolls.
QScrollArea* scrollingArea(QWidget* content, const QString& name, QWidget* parent = nullptr);

// Lays `sheet` (of fixed width) out as a body over a row of buttons, `padding` around and
// `spacing` apart; returns the body's column, whose blocks lie `spacing` apart. The body sits in a
// frameless scroll area named "sheetBody", without a horizontal scroll bar, that asks for the
// body's whole height at its width: the sheet keeps its natural size where its screen holds it
// and, where it does not, only the body scrolls, the buttons in view under it. The sheet is kept
// inside its screen from then on (ScreenFittedWindow).
QVBoxLayout* setSheetLayout(QWidget& sheet, int padding, int spacing);
// Puts `buttons` under the body of a sheet laid out by setSheetLayout.
void addSheetButtons(QWidget& sheet, QLayout* buttons);
// Gives `sheet` its fixed `width` and the height of its whole content, never lower than it is,
// as far as its screen's available area holds it; a shown sheet is kept inside that area.
void fitSheetHeight(QWidget& sheet, int width);

}  // namespace WindowScreenFit

// Follows one top-level window and keeps it inside its screen's available area: as it maps (the
// frame is known then), when it moves to another screen (a Wayland compositor maps a window on the
// output it chooses, not where the program put it) and when that screen's area changes. Its
// minimum size is its own (`minimum`) where the area allows, else what the area holds; a window
// that runs over the area is shrunk and moved inside it, and one that came to another screen is
// centred there. Content that needs more room than is left scrolls: that is the window's part.
// A maximised or full-screen window is left to the window manager. GUI thread.
class ScreenFittedWindow final : public QObject {
public:
    // Follows `window` from now on, for as long as it lives; the one that follows it already, its
    // minimum replaced by a valid `minimum`.
    static ScreenFittedWindow& follow(QWidget& window, QSize minimum = {});

    // Fits the window to its screen now, as when it shows.
    void fit();
    // The area the window's first frame fits into as it maps, in place of its screen's (the main
    // screen's area its owner centred it in).
    void fitFirstFrameInto(const QRect& area) { m_firstArea = area; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenFittedWindow(QWidget& window, QSize minimum);
    void watch(QScreen* screen);
    // What brought the fit about: the window shown or mapped, its screen's area changed, or the
    // window came to another screen.
    enum class Change { shown, area, arrived };
    void fitOn(QScreen* screen, Change change);
    void fitShown();
    void fitInto(const QRect& available, const QRect& screenFrame, Change change);

    QPointer<QWidget> m_window;
    QSize m_minimum;
    QPointer<QScreen> m_screen;
    bool m_pendingExposure = false;  // shown, and not yet mapped since
    std::optional<QRect> m_firstArea;
};
