#include "Platform/Desktop/InstanceHandOver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace InstanceHandOver {

bool hasInstance(const QDBusConnection& connection)
{
    if (!connection.isConnected() || !connection.interface())
        return false;
    const QDBusReply<bool> owned = connection.interface()->isServiceRegistered(QString(serviceName));
    return owned.isValid() && owned.value();
}

bool forward(const QDBusConnection& connection, const InstanceRequest& request, int timeoutMs)
{
    const auto call = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(QString(serviceName), QString(objectPath),
                                                              QString(interfaceName), method);
        message.setArguments(arguments);
        // An instance that has just taken the name drops the calls that reach it before its
        // application runs (each answered "unknown object"): they are made again until it runs.
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            const QDBusMessage reply = connection.call(message, QDBus::Block, int(std::max<qint64>(deadline.remainingTime(), 1)));
            if (reply.type() == QDBusMessage::ReplyMessage)
                return true;
            if (reply.errorName() != QDBusError::errorString(QDBusError::UnknownObject) || deadline.hasExpired())
                return false;
            QThread::msleep(50);
        }
    };
    // An action takes its links and files along as its parameter, so that the instance hands them
    // to the action's own window rather than open them apart.
    if (request.action) {
        QVariantList parameter;
        if (!request.uris.isEmpty())
            parameter.append(QVariant(request.uris));
        return call(u"ActivateAction"_s, {*request.action, QVariant::fromValue(parameter), QVariantMap()});
    }
    if (!request.uris.isEmpty())
        return call(u"Open"_s, {request.uris, QVariantMap()});
    return call(u"Activate"_s, {QVariantMap()});
}

LaunchStep arbitrate(const QDBusConnection& connection, LaunchIdentity self, int timeoutMs)
{
    if (!hasInstance(connection))
        return LaunchStep::becomeInstance;
    if (!self.production)
        return LaunchStep::handOver;
    // Watch before asking, so that the release cannot pass unseen.
    QDBusServiceWatcher watcher(QString(serviceName), connection, QDBusServiceWatcher::WatchForUnregistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &loop, &QEventLoop::quit);
    QDBusMessage ask = QDBusMessage::createMethodCall(QString(serviceName), QString(objectPath), QString(interfaceName),
                                                      u"ActivateAction"_s);
    ask.setArguments({QString(yieldActionName), QVariant::fromValue(QVariantList()), QVariantMap()});
    const QDBusMessage reply = connection.call(ask, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return LaunchStep::handOver;
    if (hasInstance(connection)) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return hasInstance(connection) ? LaunchStep::handOver : LaunchStep::becomeInstance;
}

std::optional<bool> handOverBeforeStart(std::optional<PlatformBackend> backend, LaunchIdentity self,
                                        const std::function<InstanceRequest()>& request)
{
    if (backend == PlatformBackend::unavailable)
        return std::nullopt;
    const QString connectionName = u"dezavovuru-launch"_s;
    std::optional<bool> handedOver;
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
        if (arbitrate(bus, self) == LaunchStep::handOver) {
            handedOver = forward(bus, request());
            // The instance gave the name up meanwhile (it quits): this start becomes the instance.
            if (!*handedOver && !hasInstance(bus))
                handedOver.reset();
        }
    }
    QDBusConnection::disconnectFromBus(connectionName);
    return handedOver;
}

} // namespace InstanceHandOver
