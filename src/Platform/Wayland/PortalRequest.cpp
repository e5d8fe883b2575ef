#include "Platform/Wayland/PortalRequest.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRequestInterface = u"org.freedesktop.portal.Request"_s;

}  // namespace

QString PortalRequestError::description() const
{
    switch (kind) {
    case Kind::noBus: return u"The desktop's session bus cannot be reached."_s;
    case Kind::callFailed: return u"The desktop portal does not offer this (%1)."_s.arg(detail);
    case Kind::timedOut: return u"The desktop portal did not answer."_s;
    case Kind::cancelled: return u"The request was cancelled."_s;
    case Kind::failed: break;
    }
    return u"The desktop portal could not complete the request."_s;
}

QString PortalRequest::requestPath(const QString& uniqueName, const QString& token)
{
    QString sender = uniqueName;
    if (sender.startsWith(u':'))
        sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return QString(objectPath) + u"/request/"_s + sender + u'/' + token;
}

QString PortalRequest::newToken()
{
    return u"dz_%1"_s.arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

PortalRequest::PortalRequest(QDBusConnection bus, QObject* context, Completion done)
    : QObject(context), m_bus(std::move(bus)), m_done(std::move(done))
{
}

void PortalRequest::call(QDBusConnection bus, const QString& interface, const QString& method, QVariantList arguments,
                         QVariantMap options, std::chrono::milliseconds timeout, QObject* context, Completion done)
{
    auto* request = new PortalRequest(bus, context, std::move(done));
    if (!bus.isConnected()) {
        QTimer::singleShot(0, request, [request] {
            request->finish(std::unexpected(PortalRequestError{PortalRequestError::Kind::noBus, {}}));
        });
        return;
    }
    QTimer::singleShot(timeout, request, [request] {
        request->finish(std::unexpected(PortalRequestError{PortalRequestError::Kind::timedOut, {}}));
    });
    // The Response is matched by its sender's unique name: a subscription by the well-known name
    // would drop a signal that comes before Qt has looked up its owner.
    QDBusMessage owner = QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                                        u"org.freedesktop.DBus"_s, u"GetNameOwner"_s);
    owner << QString(service);
    auto* ownerWatcher = new QDBusPendingCallWatcher(bus.asyncCall(owner), request);
    connect(ownerWatcher, &QDBusPendingCallWatcher::finished, request,
            [request, interface, method, arguments = std::move(arguments), options = std::move(options)](QDBusPendingCallWatcher* call) mutable {
                call->deleteLater();
                const QDBusPendingReply<QString> reply = *call;
                if (reply.isError()) {
                    const QDBusError error = reply.error();
                    request->finish(std::unexpected(
                        PortalRequestError{PortalRequestError::Kind::callFailed, error.name() + u": "_s + error.message()}));
                    return;
                }
                request->send(reply.value(), interface, method, std::move(arguments), std::move(options));
            });
}

void PortalRequest::send(const QString& owner, const QString& interface, const QString& method, QVariantList arguments,
                         QVariantMap options)
{
    if (m_finished)
        return;
    m_owner = owner;
    const QString token = newToken();
    options.insert(u"handle_token"_s, token);
    watch(requestPath(m_bus.baseService(), token));

    QDBusMessage message = QDBusMessage::createMethodCall(m_owner, QString(objectPath), interface, method);
    arguments.append(options);
    message.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        if (reply.isError()) {
            const QDBusError error = reply.error();
            finish(std::unexpected(PortalRequestError{PortalRequestError::Kind::callFailed, error.name() + u": "_s + error.message()}));
            return;
        }
        const QString path = reply.value().path();
        if (!m_finished && path != m_watchedPath) {
            unwatch();
            watch(path);
        }
    });
}

void PortalRequest::watch(const QString& path)
{
    m_watchedPath = path;
    m_bus.connect(m_owner, path, kRequestInterface, u"Response"_s, this, SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::unwatch()
{
    if (m_watchedPath.isEmpty())
        return;
    m_bus.disconnect(m_owner, m_watchedPath, kRequestInterface, u"Response"_s, this, SLOT(onResponse(uint, QVariantMap)));
    m_watchedPath.clear();
}

void PortalRequest::onResponse(uint code, const QVariantMap& results)
{
    if (code == 0)
        finish(results);
    else if (code == 1)
        finish(std::unexpected(PortalRequestError{PortalRequestError::Kind::cancelled, u"response 1"_s}));
    else
        finish(std::unexpected(PortalRequestError{PortalRequestError::Kind::failed, u"response %1"_s.arg(code)}));
}

void PortalRequest::finish(std::expected<QVariantMap, PortalRequestError> result)
{
    if (m_finished)
        return;
    m_finished = true;
    unwatch();
    Completion done = std::move(m_done);
    deleteLater();
    if (done)
        done(std::move(result));
}
