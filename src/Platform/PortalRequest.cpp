#include "Platform/PortalRequest.h"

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
    const QString token = newToken();
    options.insert(u"handle_token"_s, token);
    request->watch(requestPath(bus.baseService(), token));

    QDBusMessage message = QDBusMessage::createMethodCall(QString(service), QString(objectPath), interface, method);
    arguments.append(options);
    message.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request, [request](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        if (reply.isError()) {
            const QDBusError error = reply.error();
            request->finish(std::unexpected(PortalRequestError{PortalRequestError::Kind::callFailed, error.name() + u": "_s + error.message()}));
            return;
        }
        const QString path = reply.value().path();
        if (!request->m_finished && path != request->m_watchedPath) {
            request->unwatch();
            request->watch(path);
        }
    });
    QTimer::singleShot(timeout, request, [request] {
        request->finish(std::unexpected(PortalRequestError{PortalRequestError::Kind::timedOut, {}}));
    });
}

void PortalRequest::watch(const QString& path)
{
    m_watchedPath = path;
    m_bus.connect(QString(service), path, kRequestInterface, u"Response"_s, this, SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::unwatch()
{
    if (m_watchedPath.isEmpty())
        return;
    m_bus.disconnect(QString(service), m_watchedPath, kRequestInterface, u"Response"_s, this, SLOT(onResponse(uint, QVariantMap)));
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
