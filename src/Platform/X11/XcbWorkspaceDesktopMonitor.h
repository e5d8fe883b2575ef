#pragma once

#include "Platform/WorkspaceDesktopMonitor.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
struct xcb_connection_t;

// The current desktop of an EWMH window manager: the root window's _NET_CURRENT_DESKTOP, watched
// through PropertyNotify on a connection of its own. The connection is opened by the first
// observer, on that observer's thread (the GUI thread), where the events are then read.
class XcbWorkspaceDesktopMonitor final : public WorkspaceDesktopMonitor {
public:
    explicit XcbWorkspaceDesktopMonitor(QString displayName = {});
    ~XcbWorkspaceDesktopMonitor() override;

    std::shared_ptr<void> observeDesktopChanges(std::function<void()> changed) override;

    // The desktop as last read; none without a window manager that sets it.
    std::optional<uint32_t> currentDesktop() const { return m_current; }

private:
    struct Observer {
        std::function<void()> changed;
    };

    bool connectIfNeeded();
    void drainEvents();
    std::optional<uint32_t> readCurrentDesktop();

    QString m_displayName;
    xcb_connection_t* m_connection = nullptr;
    bool m_failed = false;
    uint32_t m_root = 0;
    uint32_t m_currentDesktopAtom = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::optional<uint32_t> m_current;
    std::vector<std::weak_ptr<Observer>> m_observers;
};
