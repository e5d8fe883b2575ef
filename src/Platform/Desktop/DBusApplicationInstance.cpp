#include "Platform/Desktop/DBusApplicationInstance.h"

#include "Platform/Desktop/SessionBusNameProbe.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include <unistd.h>

using namespace Qt::StringLiterals;

DBusApplicationInstance::DBusApplicationInstance(QDBusConnection connection, std::unique_ptr<InstanceHomeLock> homeLock,
                                                 QObject* parent)
    : ApplicationInstance(parent), m_connection(std::move(connection)), m_homeLock(std::move(homeLock))
{
}

DBusApplicationInstance::~DBusApplicationInstance()
{
    release();
}

void DBusApplicationInstance::release()
{
    releaseName();
    if (m_homeLock)
        m_homeLock->release();
}

void DBusApplicationInstance::releaseName()
{
    if (!m_registered)
        return;
    m_registered = false;
    m_connection.unregisterObject(QString(InstanceHandOver::objectPath));
    if (m_connection.interface())
        m_connection.interface()->unregisterService(QString(InstanceHandOver::serviceName));
}

ApplicationInstance::Claim DBusApplicationInstance::claim()
{
    m_holder.reset();
    const Claim onBus = claimName();
    // The name first: of two starts on one bus, the one that lost it hands over on that bus.
    if (onBus == Claim::secondary || !m_homeLock)
        return onBus;
    const InstanceHomeLock::Result lock =
        m_homeLock->acquire(QString::fromStdString(SessionBusNameProbe::sessionAddress()));
    if (lock.outcome != InstanceHomeLock::Outcome::heldByAnother)
        return onBus;
    releaseName();
    m_holder = lock.holder;
    return Claim::elsewhere;
}

ApplicationInstance::Claim DBusApplicationInstance::claimName()
{
    if (!m_connection.isConnected() || !m_connection.interface())
        return Claim::unavailable;
    const QString objectPath(InstanceHandOver::objectPath);
    // Serve first, so that no call can reach the name before the object is there.
    if (!m_connection.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots))
        return Claim::unavailable;
    m_registered = true;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = m_connection.interface()->registerService(
        QString(InstanceHandOver::serviceName), QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        m_connection.unregisterObject(objectPath);
        m_registered = false;
        return Claim::unavailable;
    }
    if (reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        m_connection.unregisterObject(objectPath);
        m_registered = false;
        return Claim::secondary;
    }
    return Claim::primary;
}

bool DBusApplicationInstance::forward(const InstanceRequest& request)
{
    if (!m_holder)
        return InstanceHandOver::forward(m_connection, request);
    // Only a bus on a local socket: the file is this user's, but a request goes nowhere else.
    if (!m_holder->busAddress.startsWith(u"unix:"_s))
        return false;
    const QString name = u"dezavovuru-home-holder"_s;
    bool delivered = false;
    {
        const QDBusConnection holderBus = QDBusConnection::connectToBus(m_holder->busAddress, name);
        delivered = InstanceHandOver::hasInstance(holderBus) && InstanceHandOver::forward(holderBus, request);
    }
    QDBusConnection::disconnectFromBus(name);
    return delivered;
}

std::optional<qint64> DBusApplicationInstance::elsewhereProcess() const
{
    if (!m_holder || m_holder->pid <= 0)
        return std::nullopt;
    return m_holder->pid;
}

bool DBusApplicationInstance::isCallerAllowed()
{
    if (!calledFromDBus())
        return true;
    const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
    if (uid.isValid() && uid.value() == ::getuid())
        return true;
    emit callerRefused(message().service());
    sendErrorReply(QDBusError::AccessDenied, u"Only the session's own user may call this service"_s);
    return false;
}

// Each request runs once the reply has gone: a request may open a question that waits in an event
// loop of its own, and the second start waits for the reply. One still waiting when the instance
// is given up (the program ends) does not run.
void DBusApplicationInstance::Activate(const QVariantMap&)
{
    if (isCallerAllowed())
        QMetaObject::invokeMethod(this, [this] {
            if (m_registered)
                emit activateRequested();
        }, Qt::QueuedConnection);
}

void DBusApplicationInstance::Open(const QStringList& uris, const QVariantMap&)
{
    if (!isCallerAllowed())
        return;
    QMetaObject::invokeMethod(this, [this, uris] {
        if (m_registered)
            emit openRequested(uris);
    }, Qt::QueuedConnection);
}

void DBusApplicationInstance::ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap&)
{
    if (!isCallerAllowed())
        return;
    if (actionName == InstanceHandOver::yieldActionName) {
        if (!calledFromDBus())
            return;
        if (identity().production || identity().spared) {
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
    // The action's links and files come as its parameter, one list of strings; any other
    // parameter is none.
    const QStringList uris = parameter.size() == 1 && parameter.front().metaType() == QMetaType::fromType<QStringList>()
                                 ? parameter.front().toStringList()
                                 : QStringList();
    QMetaObject::invokeMethod(this, [this, actionName, uris] {
        if (m_registered)
            emit actionRequested(actionName, uris);
    }, Qt::QueuedConnection);
}
