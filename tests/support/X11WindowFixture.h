#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

struct xcb_connection_t;

// A test's own X client on a given display (usually a PrivateXServer): windows managed by the
// window manager or override-redirect, with known colours, titles, classes, types and opacity;
// activation through the window manager; a solid cursor; the pointer moved with XTest; RandR
// monitors that last as long as this client.
class X11WindowFixture {
public:
    explicit X11WindowFixture(const QString& displayName);
    ~X11WindowFixture();
    X11WindowFixture(const X11WindowFixture&) = delete;
    X11WindowFixture& operator=(const X11WindowFixture&) = delete;

    bool isConnected() const { return m_c != nullptr; }
    uint32_t root() const { return m_root; }

    struct Managed {
        QString wmClass = QStringLiteral("dz-fixture");
        // An EWMH window type name ("_NET_WM_WINDOW_TYPE_DOCK"); empty sets none.
        QString windowType;
        std::optional<double> opacity;
        // What _NET_WM_PID claims; empty claims this process.
        std::optional<uint32_t> claimedPid;
        // _NET_WM_STRUT_PARTIAL top edge, for docks that reserve space.
        int strutTop = 0;
        // EWMH states written before the window is mapped ("_NET_WM_STATE_ABOVE"), as Qt writes them.
        QStringList states;
        // _NET_WM_DESKTOP 0xFFFFFFFF before mapping: on every desktop.
        bool allDesktops = false;
    };

    // A window the window manager frames and places at `frame` (client area, root pixels). Waits
    // until the window manager has framed and shown it. Answers the client window.
    uint32_t showManaged(const QRect& frame, const QColor& color, const QString& title, const Managed& options);
    uint32_t showManaged(const QRect& frame, const QColor& color, const QString& title) { return showManaged(frame, color, title, Managed{}); }
    // An override-redirect window (menus and popovers are these), shown and painted.
    uint32_t showOverrideRedirect(const QRect& frame, const QColor& color, const QString& title,
                                  const QString& windowType = {});
    // An override-redirect window with a 32-bit visual, filled with one premultiplied ARGB value.
    uint32_t showTranslucent(const QRect& frame, uint32_t premultipliedArgb, const QString& title);

    // Paints the root window itself, beneath every window.
    void setRootBackground(const QColor& color);
    // Paints the root with an image (a pixmap as its background), from its top-left corner.
    void setRootImage(const QImage& image);
    // A wallpaper as setters such as feh leave it: a pixmap of one colour as the root's background,
    // named in _XROOTPMAP_ID for compositing managers; it lasts as long as this client.
    void setWallpaper(const QColor& color);
    void destroy(uint32_t window);
    // Asks for the window at `rootPosition` from this client: the window manager of a managed
    // window takes the request and moves it, as it would on its own.
    void requestMove(uint32_t window, const QPoint& rootPosition);
    // Asks the window manager to activate (focus and raise) the window and waits until it has.
    bool activate(uint32_t window);
    // Asks the window manager to minimise the window and waits until it is no longer viewable.
    bool minimise(uint32_t window);
    bool isViewable(uint32_t window) const;
    // The window that has the X input focus (0 for none, 1 for the pointer's root).
    uint32_t inputFocus() const;
    // The window's client area in root pixels.
    QRect rootGeometry(uint32_t window) const;
    // The child of the root that takes the pointer at `rootPosition` (bounding and input shapes
    // count), 0 for none.
    uint32_t topLevelAt(const QPoint& rootPosition) const;
    // The root's children (frames and override-redirect windows) in the server's stacking order,
    // bottom first.
    QList<uint32_t> rootChildren() const;
    // The names in the window's _NET_WM_STATE.
    QStringList windowStates(uint32_t window) const;
    // Returns once the window manager has handled every event that reached it before the call
    // (it answers a frame-extents request of a window of ours); false when it does not answer.
    bool waitForWindowManager();
    // The window manager's clients, bottom first (_NET_CLIENT_LIST_STACKING).
    QList<uint32_t> clientStacking() const;
    // The window's _NET_WM_DESKTOP, if it has one.
    std::optional<uint32_t> windowDesktop(uint32_t window) const;
    // The first value of the window's CARDINAL property `name`, if it has one.
    std::optional<uint32_t> cardinalProperty(uint32_t window, const char* name) const;

    // A 16x16 cursor of one colour, hot spot at its top-left, for the window.
    void setSolidCursor(uint32_t window, const QColor& color);
    // Moves the pointer with XTest and waits until the server has done it.
    void movePointer(const QPoint& rootPosition);

    // Replaces the monitors with these (name, root pixels); the first listed is primary and takes
    // the server's output. They last while this client is connected.
    bool setMonitors(const QList<std::pair<QString, QRect>>& monitors);
    // Adds one monitor without an output (not primary), as a display plugged in.
    bool addMonitor(const QString& name, const QRect& rect);

    // Waits until `condition` holds, polling; false after `timeoutMs`.
    static bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
    void sync() const;

private:
    bool sendMonitor(const QString& name, const QRect& rect, bool primary);
    int monitorCount() const;
    uint32_t atom(const char* name) const;
    uint32_t create(const QRect& frame, const QColor& color, bool overrideRedirect, const QString& title, const QString& wmClass);
    void waitForExpose(uint32_t window);

    xcb_connection_t* m_c = nullptr;
    uint32_t m_root = 0;
    uint32_t m_rootVisual = 0;
};
