#include "support/PortalKeyboard.h"

#include "Platform/Wayland/PortalRequest.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QTest>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kInterface = u"org.freedesktop.portal.RemoteDesktop"_s;

QString shown(const QVariantMap& results)
{
    QStringList parts;
    for (auto it = results.begin(); it != results.end(); ++it)
        parts << it.key() + u'=' + it.value().toString();
    return u'{' + parts.join(u", "_s) + u'}';
}

}  // namespace

PortalKeyboard::PortalKeyboard(QDBusConnection bus) : m_bus(std::move(bus)) {}

PortalKeyboard::~PortalKeyboard()
{
    if (!m_session.isEmpty())
        m_bus.call(QDBusMessage::createMethodCall(QString(PortalRequest::service), m_session, u"org.freedesktop.portal.Session"_s,
                                                  u"Close"_s));
}

bool PortalKeyboard::request(const QString& method, const QVariantList& arguments, const QVariantMap& options, int timeoutMs,
                             QVariantMap& results)
{
    std::optional<std::expected<QVariantMap, PortalRequestError>> answer;
    QObject context;
    PortalRequest::call(m_bus, kInterface, method, arguments, options, std::chrono::milliseconds(timeoutMs), &context,
                        [&](auto result) { answer = std::move(result); });
    // The request's own timeout ends the wait first.
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, timeoutMs + 5000)) {
        answers << method + u": no answer"_s;
        return false;
    }
    if (!*answer) {
        answers << method + u": "_s + answer->error().description() + u' ' + answer->error().detail;
        return false;
    }
    results = **answer;
    answers << method + u": "_s + shown(results);
    return true;
}

bool PortalKeyboard::start(int timeoutMs, uint32_t devices)
{
    QVariantMap results;
    if (!request(u"CreateSession"_s, {}, {{u"session_handle_token"_s, PortalRequest::newToken()}}, timeoutMs, results))
        return false;
    m_session = results.value(u"session_handle"_s).toString();
    if (m_session.isEmpty())
        return false;
    const QDBusObjectPath session(m_session);
    if (!request(u"SelectDevices"_s, {QVariant::fromValue(session)}, {{u"types"_s, devices}}, timeoutMs, results))
        return false;
    if (!request(u"Start"_s, {QVariant::fromValue(session), QString()}, {}, timeoutMs, results))
        return false;
    return (results.value(u"devices"_s).toUInt() & devices) == devices;
}

bool PortalKeyboard::movePointer(QPointF by)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString(PortalRequest::service), QString(PortalRequest::objectPath), kInterface,
                                                       u"NotifyPointerMotion"_s);
    call.setArguments({QVariant::fromValue(QDBusObjectPath(m_session)), QVariantMap(), by.x(), by.y()});
    const QDBusMessage reply = m_bus.call(call);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        answers << u"NotifyPointerMotion: "_s + reply.errorName() + u' ' + reply.errorMessage();
        return false;
    }
    return true;
}

bool PortalKeyboard::click(int button)
{
    for (const uint32_t state : {1u, 0u}) {
        QDBusMessage call = QDBusMessage::createMethodCall(QString(PortalRequest::service), QString(PortalRequest::objectPath), kInterface,
                                                           u"NotifyPointerButton"_s);
        call.setArguments({QVariant::fromValue(QDBusObjectPath(m_session)), QVariantMap(), button, state});
        const QDBusMessage reply = m_bus.call(call);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            answers << u"NotifyPointerButton: "_s + reply.errorName() + u' ' + reply.errorMessage();
            return false;
        }
    }
    return true;
}

bool PortalKeyboard::notifyKey(uint32_t key, uint32_t state)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString(PortalRequest::service), QString(PortalRequest::objectPath), kInterface,
                                                       u"NotifyKeyboardKeycode"_s);
    call.setArguments({QVariant::fromValue(QDBusObjectPath(m_session)), QVariantMap(), int(key), state});
    const QDBusMessage reply = m_bus.call(call);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        answers << u"NotifyKeyboardKeycode: "_s + reply.errorName() + u' ' + reply.errorMessage();
        return false;
    }
    return true;
}

bool PortalKeyboard::type(const std::vector<uint32_t>& held)
{
    for (const uint32_t key : held)
        if (!notifyKey(key, 1))
            return false;
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        if (!notifyKey(*it, 0))
            return false;
    answers << u"NotifyKeyboardKeycode: %1 keys pressed and released"_s.arg(held.size());
    return true;
}
