#include "Platform/Desktop/ApplicationActivation.h"

#include "Platform/PlatformServices.h"
#include "Platform/X11/X11Connection.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

bool isOrdinaryTopLevel(const QWindow* window)
{
    if (!window || window->parent())
        return false;
    const Qt::WindowType type = window->type();
    return type == Qt::Window || type == Qt::Dialog;
}

// EWMH task-bar state: _NET_WM_STATE_SKIP_TASKBAR on every ordinary top-level window while
// the policy is accessory. A mapped window is changed through the window manager (a
// _NET_WM_STATE client message to the root); a window about to be mapped gets the atom in
// its property, which Qt keeps when it adds its own states at map time.
class TaskbarActivationXcb final : public QObject, public ApplicationActivation {
public:
    explicit TaskbarActivationXcb(xcb_connection_t* connection)
        : m_connection(connection)
    {
        const auto [state, skipTaskbar] = X11::atoms<2>(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"});
        m_state = state;
        m_skipTaskbar = skipTaskbar;
        qGuiApp->installEventFilter(this);
    }

    ActivationPolicy policy() const override { return m_policy; }

    void setPolicy(ActivationPolicy policy) override
    {
        m_policy = policy;
        const bool skip = policy == ActivationPolicy::accessory;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!isOrdinaryTopLevel(window) || !window->handle())
                continue;
            if (window->isVisible())
                requestSkipTaskbar(window, skip);
            else
                writeSkipTaskbar(window, skip);
        }
        xcb_flush(m_connection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event reaches a window after its native window exists, before it is mapped.
        if (event->type() == QEvent::Show && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            if (isOrdinaryTopLevel(window) && window->handle()) {
                writeSkipTaskbar(window, m_policy == ActivationPolicy::accessory);
                xcb_flush(m_connection);
            }
        }
        return false;
    }

private:
    void requestSkipTaskbar(QWindow* window, bool skip)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = static_cast<xcb_window_t>(window->winId());
        message.type = m_state;
        message.data.data32[0] = skip ? 1 : 0;  // _NET_WM_STATE_ADD : _NET_WM_STATE_REMOVE
        message.data.data32[1] = m_skipTaskbar;
        message.data.data32[2] = 0;
        message.data.data32[3] = 1;  // source: an application
        xcb_send_event(m_connection, 0, rootOf(message.window),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }

    void writeSkipTaskbar(QWindow* window, bool skip)
    {
        const auto id = static_cast<xcb_window_t>(window->winId());
        QList<xcb_atom_t> atoms;
        auto* reply = xcb_get_property_reply(m_connection, xcb_get_property(m_connection, 0, id, m_state, XCB_ATOM_ATOM, 0, 1024), nullptr);
        if (reply) {
            if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
                const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
                const int count = xcb_get_property_value_length(reply) / 4;
                for (int i = 0; i < count; ++i)
                    atoms << data[i];
            }
            std::free(reply);
        }
        const bool has = atoms.contains(m_skipTaskbar);
        if (has == skip)
            return;
        if (skip)
            atoms << m_skipTaskbar;
        else
            atoms.removeAll(m_skipTaskbar);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, id, m_state, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atoms.size()),
                            atoms.constData());
    }

    xcb_window_t rootOf(xcb_window_t window) const
    {
        xcb_window_t root = XCB_NONE;
        if (auto* reply = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr)) {
            root = reply->root;
            std::free(reply);
        }
        return root;
    }

    xcb_connection_t* m_connection;
    xcb_atom_t m_state = XCB_ATOM_NONE;
    xcb_atom_t m_skipTaskbar = XCB_ATOM_NONE;
    ActivationPolicy m_policy = ActivationPolicy::accessory;
};

}  // namespace

std::unique_ptr<ApplicationActivation> ApplicationActivation::makeForApplication()
{
    if (xcb_connection_t* connection = X11::applicationConnection())
        return std::make_unique<TaskbarActivationXcb>(connection);
    return std::make_unique<StoredActivation>();
}

ApplicationActivation& ApplicationActivation::shared()
{
    return *PlatformServices::shared().activation;
}
