#pragma once

#include <QList>
#include <QRect>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DiagnosticLogger;
class QWidget;

// What hiding and restoring needs of the application: its top-level windows and a few window
// operations. The Qt implementation works on the application's widgets; tests swap parts.
struct OwnWindowOperations {
    // Top-level windows in the application's window-list order.
    std::function<QList<QWidget*>()> windows;
    // The window that has the keyboard focus, and the application's main (document) window.
    std::function<QWidget*()> keyWindow;
    std::function<QWidget*()> mainWindow;
    std::function<bool()> isApplicationActive;
    // Whether the window takes part in hiding: visible, at the normal level, not the tray item.
    std::function<bool(QWidget*)> isHideable;
    std::function<bool(QWidget*)> canBecomeKey;
    // Takes the window off the screen without closing it.
    std::function<void(QWidget*)> orderOut;
    // Where the shown window stands, in root-window pixels (empty: nowhere known).
    std::function<QRect(QWidget*)> rootPixelFrame;
    // Shows the window in front of the others without giving it the focus.
    std::function<void(QWidget*)> orderFront;
    // The same for a program that is not active: the window neither takes the focus nor makes the
    // program active, and where the compositor gives the keyboard to a window shown (Wayland), it
    // goes back to the other program's window.
    std::function<void(QWidget*)> orderFrontWithoutActivating;
    std::function<void(QWidget*)> makeKeyAndOrderFront;
    std::function<void()> activateApplication;
    // Queues a mouse-moved event at the pointer, so hover states catch up.
    std::function<void()> postMouseMoved;

    // Over QApplication's widgets.
    static OwnWindowOperations qt();
};

// The program's own windows ordered out for one capture, restored exactly once; the hiding and
// the restoring are logged to `logger`. Shared by every continuation of one command; GUI thread
// only.
class HiddenWindowSession {
public:
    HiddenWindowSession(const QList<QWidget*>& windows, QWidget* keyWindow, QWidget* mainWindow, bool shouldReactivateApp,
                        OwnWindowOperations operations, DiagnosticLogger& logger);
    ~HiddenWindowSession();
    HiddenWindowSession(const HiddenWindowSession&) = delete;
    HiddenWindowSession& operator=(const HiddenWindowSession&) = delete;

    // Nothing hidden: restoring only marks the session restored.
    static std::shared_ptr<HiddenWindowSession> empty(DiagnosticLogger& logger);

    // With `hide` false an empty session; otherwise every hideable window, in list order, ordered
    // out, logged as "Vuro Dezavovuru windows hidden for capture" when there was one.
    static std::shared_ptr<HiddenWindowSession> hideVisibleNormalWindowsIfNeeded(bool hide, OwnWindowOperations operations,
                                                                                 DiagnosticLogger& logger);

    // Shows the windows again, in their order. When the program was active it makes one key and
    // reactivates the program; when another program was, none takes the focus and that program
    // stays active. Only the first call acts.
    void restore();

    bool didHideWindows() const { return !m_entries.empty(); }
    bool didRestore() const { return m_didRestore; }
    std::optional<uintptr_t> keyWindowNumber() const { return m_keyWindowNumber; }
    std::optional<uintptr_t> mainWindowNumber() const { return m_mainWindowNumber; }
    bool shouldReactivateApp() const { return m_shouldReactivateApp; }
    // The display server's numbers of the hidden windows, in list order.
    std::vector<uintptr_t> windowNumbers() const;

    // The window-server number of a widget's window (0 before it has one).
    static uintptr_t windowNumber(const QWidget* window);

private:
    struct Entry {
        QPointer<QWidget> window;
        uintptr_t windowNumber = 0;
    };

    // In the order the windows were taken, which is the order they come back in.
    std::vector<Entry> m_entries;
    std::optional<uintptr_t> m_keyWindowNumber;
    std::optional<uintptr_t> m_mainWindowNumber;
    bool m_shouldReactivateApp = false;
    bool m_didRestore = false;
    // Where the windows stood, recorded for the grabs until they are back (HiddenOwnWindowAreas).
    std::optional<uint64_t> m_hiddenAreas;
    void withdrawHiddenAreas();
    OwnWindowOperations m_operations;
    DiagnosticLogger& m_logger;
};
