#include "App/ApplicationBusService.h"

#include "Platform/BuildInfo.h"
#include "Platform/ProcessAncestry.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QCoreApplication>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>

#include <unistd.h>

using namespace Qt::StringLiterals;

LaunchRequest LaunchRequest::fromArguments(const QStringList& arguments, const QString& workingDirectory)
{
    LaunchRequest request;
    const QDir base(workingDirectory);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(u"--action="_s)) {
            request.action = argument.mid(9);
            continue;
        }
        if (argument == u"--action"_s) {
            if (i + 1 < arguments.size())
                request.action = arguments[++i];
            continue;
        }
        if (argument.isEmpty() || argument.startsWith(u'-'))
            continue;
        // A scheme is letters, digits, "+", "-", "." after a first letter, then ":"; one letter
        // alone would be a drive, not a scheme, and never appears in paths here.
        const QUrl url(argument, QUrl::StrictMode);
        // Qt lower-cases the scheme; the argument may have it in any case ("DidoRazozavoru:").
        if (url.isValid() && url.scheme().size() > 1 && argument.startsWith(url.scheme() + u':', Qt::CaseInsensitive)) {
            request.urls.append(url);
            continue;
        }
        request.urls.append(QUrl::fromLocalFile(QDir::cleanPath(base.absoluteFilePath(argument))));
    }
    return request;
}

LaunchIdentity LaunchIdentity::current()
{
    const pid_t self = ::getpid();
    return {.production = BuildInfo::isProductionInstall(QCoreApplication::applicationFilePath()),
            .spared = ProcessAncestry::isBeingTraced(self) || ProcessAncestry::isStartedByTestPrograms(self)};
}

ApplicationBusService::ApplicationBusService(QDBusConnection connection, QObject* parent)
    : QObject(parent), m_connection(std::move(connection))
{
}

ApplicationBusService::~ApplicationBusService()
{
    release();
}

void ApplicationBusService::release()
{
    if (!m_registered)
        return;
    m_registered = false;
    m_connection.unregisterObject(QString(objectPath));
    if (m_connection.interface())
        m_connection.interface()->unregisterService(QString(serviceName));
}

ApplicationBusService::Claim ApplicationBusService::claim()
{
    if (!m_connection.isConnected() || !m_connection.interface())
        return Claim::unavailable;
    // Serve first, so that no call can reach the name before the object is there.
    if (!m_connection.registerObject(QString(objectPath), this, QDBusConnection::ExportScriptableSlots))
        return Claim::unavailable;
    m_registered = true;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = m_connection.interface()->registerService(
        QString(serviceName), QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        m_connection.unregisterObject(QString(objectPath));
        m_registered = false;
        return Claim::unavailable;
    }
    if (reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        m_connection.unregisterObject(QString(objectPath));
        m_registered = false;
        return Claim::secondary;
    }
    return Claim::primary;
}

bool ApplicationBusService::hasInstance(QDBusConnection connection)
{
    if (!connection.isConnected() || !connection.interface())
        return false;
    const QDBusReply<bool> owned = connection.interface()->isServiceRegistered(QString(serviceName));
    return owned.isValid() && owned.value();
}

ApplicationBusService::LaunchStep ApplicationBusService::arbitrate(QDBusConnection connection, LaunchIdentity self, int timeoutMs)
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

bool ApplicationBusService::forward(QDBusConnection connection, const LaunchRequest& request, int timeoutMs)
{
    const auto call = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(QString(serviceName), QString(objectPath),
                                                              QString(interfaceName), method);
        message.setArguments(arguments);
        const QDBusMessage reply = connection.call(message, QDBus::Block, timeoutMs);
        return reply.type() == QDBusMessage::ReplyMessage;
    };
    bool ok = true;
    if (!request.urls.isEmpty()) {
        QStringList uris;
        for (const QUrl& url : request.urls)
            uris.append(url.toString(QUrl::FullyEncoded));
        ok = call(u"Open"_s, {uris, QVariantMap()}) && ok;
    }
    if (request.action)
        ok = call(u"ActivateAction"_s, {*request.action, QVariant::fromValue(QVariantList()), QVariantMap()}) && ok;
    if (request.urls.isEmpty() && !request.action)
        ok = call(u"Activate"_s, {QVariantMap()});
    return ok;
}

bool ApplicationBusService::isCallerAllowed()
{
    if (!calledFromDBus())
        return true;
    const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
    if (uid.isValid() && uid.value() == ::getuid())
        return true;
    DiagnosticLogger::shared().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::system,
                                   u"Refused a request from another user's connection"_s, {{u"sender"_s, message().service()}});
    sendErrorReply(QDBusError::AccessDenied, u"Only the session's own user may call this service"_s);
    return false;
}

// Each request runs once the reply has gone: a request may open a question that waits in an event
// loop of its own, and the second start waits for the reply.
void ApplicationBusService::Activate(const QVariantMap&)
{
    if (isCallerAllowed())
        QMetaObject::invokeMethod(this, [this] { emit activateRequested(); }, Qt::QueuedConnection);
}

void ApplicationBusService::Open(const QStringList& uris, const QVariantMap&)
{
    if (!isCallerAllowed())
        return;
    QList<QUrl> urls;
    for (const QString& uri : uris)
        urls.append(QUrl(uri));
    QMetaObject::invokeMethod(this, [this, urls] { emit openRequested(urls); }, Qt::QueuedConnection);
}

void ApplicationBusService::ActivateAction(const QString& actionName, const QVariantList&, const QVariantMap&)
{
    if (!isCallerAllowed())
        return;
    if (actionName == yieldActionName) {
        if (!calledFromDBus())
            return;
        if (m_identity.production || m_identity.spared) {
            sendErrorReply(QDBusError::AccessDenied, u"This copy of Dezavovuru V keeps running"_s);
            return;
        }
        // The name goes once the reply has: the asking start waits for it to become free.
        QMetaObject::invokeMethod(this, [this] {
            release();
            emit yieldRequested();
        }, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(this, [this, actionName] { emit actionRequested(actionName); }, Qt::QueuedConnection);
}
