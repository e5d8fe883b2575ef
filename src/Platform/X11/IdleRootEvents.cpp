#include "Platform/X11/IdleRootEvents.h"

#include "Platform/X11/X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <private/qtx11extras_p.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

Q_LOGGING_CATEGORY(lcIdleRootEvents, "dezavovuru.IdleRootEvents", QtWarningMsg)

// Qt's tray icon under a tray that embeds icons: shown for the whole run, it is no window the
// user looks at.
constexpr char kTrayIconClass[] = "QSystemTrayIconSys";

constexpr uint32_t kWakingMask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;

class XcbIdleRootEvents final : public IdleRootEvents, private QAbstractNativeEventFilter {
public:
    explicit XcbIdleRootEvents(xcb_connection_t* connection)
        : m_connection(connection)
    {
        s_live = this;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = X11::defaultScreenNumber(); i > 0 && it.rem > 1; --i)
            xcb_screen_next(&it);
        m_root = it.data->root;
        const auto [workArea, supported] = X11::atoms<2>(connection, {"_NET_WORKAREA", "_NET_SUPPORTED"});
        m_workArea = workArea;
        m_supported = supported;
        m_check.setSingleShot(true);
        m_check.setInterval(0);
        QObject::connect(&m_check, &QTimer::timeout, &m_check, [this] { goIdleIfUnseen(); });
        qApp->installNativeEventFilter(this);
        m_check.start();
    }
    ~XcbIdleRootEvents() override
    {
        // The process's instance outlives the application and its connection.
        if (QCoreApplication::instance()) {
            qApp->removeNativeEventFilter(this);
            if (X11::applicationConnection() == m_connection)
                wake(XCB_WINDOW_NONE);
        }
        s_live = nullptr;
    }

    // One per process: a second would take the first one's reduced selection for Qt's.
    static inline XcbIdleRootEvents* s_live = nullptr;

    // While idle no event has told Qt the server's time, so the time it would take the selection
    // at is old, and the server ignores a take older than the current owner's: one round trip
    // brings it up to date. Awake, Qt's time follows the events it sees.
    void beforeSelectionChange()
    {
        if (!m_idle)
            return;
        wake(XCB_WINDOW_NONE);
        m_check.start();
        QX11Info::setAppTime(QX11Info::getTimestamp());
    }

    bool isIdle() const override { return m_idle; }

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->event != map->window)
                break;
            if (isTrayIcon(map->window))
                keepContents(map->window);
            else if (m_idle)
                wake(map->window);
            break;
        }
        case XCB_UNMAP_NOTIFY:
        case XCB_DESTROY_NOTIFY:
            if (!m_idle)
                m_check.start();
            break;
        default:
            break;
        }
        return false;
    }

    static bool isTrayIcon(xcb_window_t window)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits(kTrayIconClass) && widget->internalWinId() == window)
                return true;
        return false;
    }

    // The server keeps the docked icon's pixels while it is mapped, where it can: without a
    // compositing manager, a window that uncovers the tray would otherwise have us repaint it.
    void keepContents(xcb_window_t window)
    {
        const uint32_t whenMapped = XCB_BACKING_STORE_WHEN_MAPPED;
        xcb_change_window_attributes(m_connection, window, XCB_CW_BACKING_STORE, &whenMapped);
        xcb_flush(m_connection);
    }

    // Whether a window of the application other than the tray icon is shown or about to be.
    static bool anyWindowShown()
    {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!window->isVisible())
                continue;
            bool trayIcon = false;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->windowHandle() == window && widget->inherits(kTrayIconClass))
                    trayIcon = true;
            if (!trayIcon)
                return true;
        }
        return false;
    }

    void goIdleIfUnseen()
    {
        if (m_idle || anyWindowShown())
            return;
        auto* attributes = xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, m_root), nullptr);
        if (!attributes)
            return;
        m_selected = attributes->your_event_mask;
        std::free(attributes);
        const uint32_t idle = m_selected & ~kWakingMask;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &idle);
        xcb_flush(m_connection);
        m_idle = true;
        qCDebug(lcIdleRootEvents) << "root property changes left out";
    }

    // Qt's selection again, and the properties it follows told as changed, to `window` (one of
    // the application's, so the server hands the events to this connection alone).
    void wake(xcb_window_t window)
    {
        if (!m_idle)
            return;
        m_idle = false;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &m_selected);
        if (window != XCB_WINDOW_NONE) {
            for (const xcb_atom_t atom : {m_workArea, m_supported}) {
                if (atom == XCB_ATOM_NONE)
                    continue;
                xcb_property_notify_event_t notify {};
                notify.response_type = XCB_PROPERTY_NOTIFY;
                notify.window = m_root;
                notify.atom = atom;
                notify.time = XCB_CURRENT_TIME;
                notify.state = XCB_PROPERTY_NEW_VALUE;
                xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
            }
        }
        xcb_flush(m_connection);
        qCDebug(lcIdleRootEvents) << "root property changes followed again";
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_workArea = XCB_ATOM_NONE, m_supported = XCB_ATOM_NONE;
    uint32_t m_selected = 0;
    bool m_idle = false;
    QTimer m_check;
};

} // namespace

void IdleRootEvents::beforeSelectionChange()
{
    if (XcbIdleRootEvents::s_live)
        XcbIdleRootEvents::s_live->beforeSelectionChange();
}

std::unique_ptr<IdleRootEvents> IdleRootEvents::makeForApplication()
{
    xcb_connection_t* connection = X11::applicationConnection();
    if (!connection || xcb_connection_has_error(connection) || !qobject_cast<QApplication*>(QCoreApplication::instance())
        || XcbIdleRootEvents::s_live)
        return nullptr;
    return std::make_unique<XcbIdleRootEvents>(connection);
}
