#pragma once

#include <memory>

// Keeps the application from waking for other programs' windows while it shows none of its own.
// Qt asks the root window of its X connection for property changes and pointer crossings (for the
// work area and the window manager's supported list); every window of another program that opens,
// closes or takes the focus changes the root's client lists and so wakes the process. While no
// window of the application but its tray icon is mapped, the connection asks the root only for
// structure events (the tray manager's announcements, the root's size). When one of its windows is
// mapped, Qt's selection comes back and Qt reads the work area and the supported list again, as
// after a change of them. The docked tray icon asks the server to keep its pixels, so that a
// window uncovering it needs no repaint of ours. Events are seen on the GUI thread; not copyable.
class IdleRootEvents {
public:
    virtual ~IdleRootEvents() = default;

    // Whether the root's property changes are left out now.
    virtual bool isIdle() const = 0;

    // Before the application takes a selection (the clipboard): Qt's root selection comes back
    // if it was left out. Qt asks the server for the time by a property change on the root when
    // it has none, and would wait for that change's event for ever; the selection is left out
    // again on the next turn of the event loop while no window is up. Qt's time, which no event
    // has moved while idle, is then brought up to the server's by one round trip, so that the
    // take is not refused as older than another client's. GUI thread; nothing elsewhere.
    static void beforeSelectionChange();

    // The one for the application's display: on xcb it starts idle once the event loop runs and
    // no window but the tray icon is up. Null elsewhere, and while another one lives.
    static std::unique_ptr<IdleRootEvents> makeForApplication();
};
