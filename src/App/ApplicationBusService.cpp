#include "App/ApplicationBusService.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QCoreApplication>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <unistd.h>

using namespace Qt::StringLiterals;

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
    return LaunchHandOver::hasInstance(std::move(connection));
}

ApplicationBusService::LaunchStep ApplicationBusService::arbitrate(QDBusConnection connection, LaunchIdentity self, int timeoutMs)
{
    return LaunchHandOver::arbitrate(std::move(connection), self, timeoutMs);
}

bool ApplicationBusService::forward(QDBusConnection connection, const LaunchRequest& request, int timeoutMs)
{
    return LaunchHandOver::forward(std::move(connection), request, timeoutMs);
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
    QMetaObject::invokeMethod(this, [this, uris] { emit openRequested(uris); }, Qt::QueuedConnection);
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
