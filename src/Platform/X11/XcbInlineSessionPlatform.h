#pragma once

#include "Platform/InlineSessionPlatform.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

class QTimer;
struct xcb_connection_t;

// The in-place session's X11 services on Qt's own xcb connection: the keyboard grab goes to a
// window of ours with owner_events on, so Qt still delivers every key to our widgets; the pointer
// is hidden with XFixes on the root window (one hide, one show, however many displays ask); the
// active window comes from and goes back through EWMH.
//
// The input tap grabs the pointer (owner events off, so every pointer event is reported to the root
// window, which Qt has no window for) and the keyboard (owner events on) on that connection, and
// reads their events with a native event filter before Qt handles them. While either grab holds the
// keyboard, the program's own passive hot-key grabs see no key: a press is offered to `offerHotKey`
// (after the tap's handler, which comes first; before our windows under the keyboard grab, as a hot
// key comes before the focused program's keys), and one it takes goes no further. A keyboard still held by another grab when the tap starts (the
// hot key that opened the session, until its key is up) is asked for again every 20 ms.
//
// Watchdog: while the keyboard or the tap is grabbed or the pointer hidden, a thread of its own
// wakes every 250 ms; when heartbeat() was not called for `watchdogTimeout` it ungrabs the keyboard
// and the tap and shows the pointer itself (xcb is thread-safe), so a stuck GUI thread never
// leaves the desktop frozen.
// The destructor releases everything too. Methods run on the GUI thread; the lock only orders them
// with the watchdog.
class XcbInlineSessionPlatform : public InlineSessionPlatform {
public:
    static constexpr std::chrono::milliseconds defaultWatchdogTimeout{2000};
    // A key press (X keycode, modifier state) for the program's hot keys; true when it was one.
    using HotKeyOffer = std::function<bool(uint8_t keycode, uint16_t state)>;

    // `connection` must outlive this object (Qt's application connection); `root` is the root
    // window of the screen the session's windows are on.
    XcbInlineSessionPlatform(xcb_connection_t* connection, uint32_t root,
                             std::chrono::milliseconds watchdogTimeout = defaultWatchdogTimeout, HotKeyOffer offerHotKey = {});
    ~XcbInlineSessionPlatform() override;
    XcbInlineSessionPlatform(const XcbInlineSessionPlatform&) = delete;
    XcbInlineSessionPlatform& operator=(const XcbInlineSessionPlatform&) = delete;

    QPointF pointerLocation() const override;
    void hideCursor(uint32_t displayID) override;
    void showCursor(uint32_t displayID) override;
    bool grabKeyboard(QWindow& window) override;
    void releaseKeyboard() override;
    bool isKeyboardGrabbed() const override;
    std::optional<uint32_t> activeWindow() const override;
    void activateWindow(uint32_t window) override;
    bool startInputTap(TapHandler handler) override;
    void stopInputTap() override;
    bool isInputTapRunning() const override;
    void heartbeat() override;

    // Whether the server hides the pointer for us now.
    bool isCursorHidden() const;
    // How often the watchdog gave the desktop back.
    int watchdogReleaseCount() const;

private:
    using Clock = std::chrono::steady_clock;

    // Callers hold m_mutex.
    bool holdsAnythingLocked() const { return m_keyboardGrabbed || m_cursorHidden || m_tapGrabbed; }
    void ungrabLocked();
    void ungrabTapLocked();
    bool grabTapKeyboardLocked();
    bool offerHotKeyLocked(uint8_t keycode, uint16_t state);
    void installFilterLocked();
    void removeFilterIfIdleLocked();
    // The tap's events as they arrive on Qt's connection; true for those that stop here.
    bool filterTapEvent(void* event);
    // A key the tap passes on, reported on the root: moved to the window Qt has the focus on.
    void retargetKeyToFocusWindow(void* event) const;

    class TapFilter : public QAbstractNativeEventFilter {
    public:
        explicit TapFilter(XcbInlineSessionPlatform& owner) : m_owner(owner) {}
        bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    private:
        XcbInlineSessionPlatform& m_owner;
    };
    void showCursorLocked();
    void retryTapKeyboard();
    void startWatchdogLocked();
    void watchdogLoop();

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
    uint32_t m_activeWindowAtom = 0;
    bool m_hasXFixes = false;
    const std::chrono::milliseconds m_watchdogTimeout;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_watchdog;
    bool m_stopping = false;
    bool m_keyboardGrabbed = false;
    bool m_cursorHidden = false;
    int m_watchdogReleases = 0;
    std::set<uint32_t> m_hiddenDisplays;
    // The input tap: its pointer grab (and the keyboard's, once it was granted) is held.
    bool m_tapGrabbed = false;
    bool m_tapKeyboardGrabbed = false;
    TapHandler m_tapHandler;            // GUI thread only
    std::set<uint8_t> m_tapUsedKeys;    // keys the handler used, whose release stops here too
    std::set<uint8_t> m_hotKeysDown;    // hot keys fired and not yet released (auto-repeat)
    HotKeyOffer m_offerHotKey;
    std::unique_ptr<QTimer> m_tapKeyboardRetry;  // GUI thread only
    std::unique_ptr<TapFilter> m_tapFilter;
    bool m_filterInstalled = false;
    QPointer<QWindow> m_grabWindow;  // GUI thread only
    std::atomic<Clock::rep> m_lastHeartbeat{0};
};
