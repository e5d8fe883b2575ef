#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

class QWidget;
class QWindow;
struct wl_display;
struct wl_event_queue;
struct wl_proxy;

// A Wayland client cannot place its windows. KWin lets one through KDE's plasma-shell protocol
// (org_kde_plasma_shell, which KWin offers every client): a surface's set_position puts its window
// at a place in the desktop's logical layout, which is Qt's global coordinates on Wayland. The
// program's frameless windows (panels, cards, bars, toasts; not full-screen ones, popups or
// framed windows, which KWin places) go where the program put them: from their first frame, and
// each time the program moves them.
//
// A window's plasma surface is made while its first expose is handled, before its first buffer
// reaches KWin, so KWin never places it itself; it goes when the window hides (Qt makes a new
// Wayland surface at each show). Requests go out on Qt's own connection, in order with Qt's; the
// registry is read on a queue of its own, so nothing of Qt's is dispatched here. GUI thread.
class KWinWindowPlacement final : public QObject {
public:
    // For this session: Qt on Wayland and a compositor that offers the protocol; else null.
    static std::unique_ptr<KWinWindowPlacement> create();
    ~KWinWindowPlacement() override;
    KWinWindowPlacement(const KWinWindowPlacement&) = delete;
    KWinWindowPlacement& operator=(const KWinWindowPlacement&) = delete;

    // Follows the application's windows from now on.
    void follow();

    // Whether `window` goes where the program puts it.
    static bool isPlaced(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KWinWindowPlacement(wl_display* display, wl_event_queue* queue, wl_proxy* shell);

    // Where the program put it.
    void request(QWidget& widget, QPoint at);
    // Followed from its show until it hides.
    void watch(QWidget& widget, QWindow& window);
    // Its plasma surface, made for its current Wayland surface, and its place.
    void place(QWidget& widget, QWindow& window);
    void forget(QWindow* window);

    wl_display* m_display = nullptr;
    wl_event_queue* m_queue = nullptr;
    wl_proxy* m_shell = nullptr;
    struct Placed {
        QPointer<QWidget> widget;
        wl_proxy* surface = nullptr;
        QMetaObject::Connection destroyed;
    };
    QHash<QWindow*, Placed> m_surfaces;
    QHash<QWidget*, QPoint> m_requested;  // where the program last put each window
};
