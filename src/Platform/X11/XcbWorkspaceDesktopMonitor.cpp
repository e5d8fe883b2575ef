#include "Platform/X11/XcbWorkspaceDesktopMonitor.h"

#include "Platform/UnavailablePlatform.h"
#include "Platform/X11/X11Connection.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

XcbWorkspaceDesktopMonitor::XcbWorkspaceDesktopMonitor(QString displayName) : m_displayName(std::move(displayName)) {}

XcbWorkspaceDesktopMonitor::~XcbWorkspaceDesktopMonitor()
{
    m_notifier.reset();
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool XcbWorkspaceDesktopMonitor::connectIfNeeded()
{
    if (m_connection)
        return true;
    if (m_failed)
        return false;
    const std::optional<X11::RootConnection> opened = X11::openRootConnection(m_displayName);
    if (!opened) {
        m_failed = true;
        return false;
    }
    m_connection = opened->connection;
    m_root = opened->root;
    m_currentDesktopAtom = X11::atom(m_connection, "_NET_CURRENT_DESKTOP");
    // Our own event mask on the root: other clients' masks are not touched.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    m_current = readCurrentDesktop();
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { drainEvents(); });
    // Events read while waiting for the replies above are in xcb's queue already.
    drainEvents();
    return true;
}

std::optional<uint32_t> XcbWorkspaceDesktopMonitor::readCurrentDesktop()
{
    if (!m_currentDesktopAtom)
        return std::nullopt;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, m_currentDesktopAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<uint32_t> value;
    if (reply->type == XCB_ATOM_CARDINAL && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

void XcbWorkspaceDesktopMonitor::drainEvents()
{
    if (!m_connection)
        return;
    for (;;) {
        bool touched = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
                const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                touched = touched || (property->window == m_root && property->atom == m_currentDesktopAtom);
            }
            std::free(event);
        }
        if (xcb_connection_has_error(m_connection)) {
            // The display went away: nothing more will be reported.
            m_notifier->setEnabled(false);
            return;
        }
        if (!touched)
            return;
        const std::optional<uint32_t> previous = m_current;
        m_current = readCurrentDesktop();
        // The first desktop a window manager sets is no switch, nor is the same one set again.
        if (previous && m_current && *previous != *m_current) {
            std::erase_if(m_observers, [](const std::weak_ptr<Observer>& o) { return o.expired(); });
            const auto observers = m_observers;
            for (const auto& weak : observers)
                if (const auto observer = weak.lock())
                    observer->changed();
        }
        // Reading the property may have queued further events.
    }
}

std::shared_ptr<void> XcbWorkspaceDesktopMonitor::observeDesktopChanges(std::function<void()> changed)
{
    if (!connectIfNeeded())
        return nullptr;
    auto observer = std::make_shared<Observer>(Observer{std::move(changed)});
    m_observers.push_back(observer);
    return observer;
}

std::shared_ptr<WorkspaceDesktopMonitor> WorkspaceDesktopMonitor::create(const QString& displayName)
{
    if (displayName.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::make_shared<UnavailableWorkspaceDesktopMonitor>();
    return std::make_shared<XcbWorkspaceDesktopMonitor>(displayName);
}
