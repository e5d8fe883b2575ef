#include "Platform/PointerPosition.h"

#include "Platform/Wayland/SwayIpc.h"
#include "Platform/Wayland/SwayWindowList.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

bool qtPointerPositionIsLive()
{
    return !QGuiApplication::platformName().startsWith(u"wayland"_s);
}

std::optional<QString> focusedOutputName()
{
    const QString socket = SwayIpc::sessionSocket();
    if (socket.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> answer = SwayIpc::request(socket, SwayIpc::getOutputs);
    return answer ? SwayWindowList::focusedOutputOf(QJsonDocument::fromJson(*answer).array()) : std::nullopt;
}
