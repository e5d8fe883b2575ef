#include "Platform/PointerPosition.h"

#include "Platform/QtScreenTopology.h"
#include "Platform/Wayland/SwayIpc.h"
#include "Platform/Wayland/SwayWindowList.h"
#include "Platform/X11/X11Connection.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

bool qtPointerPositionIsLive()
{
    return !QGuiApplication::platformName().startsWith(u"wayland"_s);
}

std::optional<QPointF> exactQtPointerPosition()
{
    xcb_connection_t* connection = X11::applicationConnection();
    if (!connection)
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply)
        return std::nullopt;
    const QPointF rootPixel(reply->root_x, reply->root_y);
    std::free(reply);
    return qtScreenTopology().qtFromRootPixels(rootPixel);
}

std::optional<QString> focusedOutputName()
{
    const QString socket = SwayIpc::sessionSocket();
    if (socket.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> answer = SwayIpc::request(socket, SwayIpc::getOutputs);
    return answer ? SwayWindowList::focusedOutputOf(QJsonDocument::fromJson(*answer).array()) : std::nullopt;
}
