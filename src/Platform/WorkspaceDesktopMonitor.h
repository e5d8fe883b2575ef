#pragma once

#include <QString>

#include <functional>
#include <memory>

// Tells when the user switches to another workspace (virtual desktop). Observers are called on the
// thread that added them, which must run a Qt event loop (the GUI thread), once per switch, and
// not for a desktop that is set again to the one already current.
class WorkspaceDesktopMonitor {
public:
    virtual ~WorkspaceDesktopMonitor() = default;

    // Calls `changed` after every switch until the returned token is released. Null when the
    // display system cannot tell (no display): then nothing is ever called.
    virtual std::shared_ptr<void> observeDesktopChanges(std::function<void()> changed) = 0;

    // The backend for the display system: X11 through xcb on `displayName` ($DISPLAY when empty),
    // else one that never reports.
    static std::shared_ptr<WorkspaceDesktopMonitor> create(const QString& displayName = {});
};
