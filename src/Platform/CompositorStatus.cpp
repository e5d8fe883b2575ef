#include "Platform/CompositorStatus.h"

#include "Platform/PlatformServices.h"
#include "Platform/UnavailablePlatform.h"
#include "Platform/X11/X11Connection.h"

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// EWMH: a compositing manager owns the selection _NET_WM_CM_S<screen>. Asked anew each
// time, since compositors come and go while the program runs.
class CompositorStatusXcb final : public CompositorStatus {
public:
    CompositorStatusXcb(xcb_connection_t* connection, int screen)
        : m_connection(connection)
        , m_selection(X11::atom(connection, QByteArray("_NET_WM_CM_S" + QByteArray::number(screen)).constData()))
    {
    }

    bool isCompositing() const override
    {
        if (!m_selection || xcb_connection_has_error(m_connection))
            return false;
        xcb_get_selection_owner_reply_t* reply =
            xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr);
        if (!reply)
            return false;
        const bool owned = reply->owner != XCB_NONE;
        std::free(reply);
        return owned;
    }

private:
    xcb_connection_t* m_connection;
    uint32_t m_selection;
};

}  // namespace

std::unique_ptr<CompositorStatus> CompositorStatus::makeForApplication()
{
    if (xcb_connection_t* connection = X11::applicationConnection())
        return std::make_unique<CompositorStatusXcb>(connection, X11::defaultScreenNumber());
    return std::make_unique<UnavailableCompositorStatus>();
}

CompositorStatus& CompositorStatus::shared()
{
    return *PlatformServices::shared().compositor;
}
