#include "Platform/Desktop/DesktopNotifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

const QString kService = u"org.freedesktop.Notifications"_s;
const QString kPath = u"/org/freedesktop/Notifications"_s;
const QString kInterface = u"org.freedesktop.Notifications"_s;
constexpr int kCallTimeoutMs = 5000;

QDBusConnection busNamed(const QString& name)
{
    return name.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(name);
}

// Markup-reading servers take "&", "<" and ">" as markup; everything else stays as it is.
QString escapedForMarkup(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += u"&amp;"_s;
        else if (c == u'<')
            out += u"&lt;"_s;
        else if (c == u'>')
            out += u"&gt;"_s;
        else
            out += c;
    }
    return out;
}

} // namespace

QString DesktopNotificationError::description() const
{
    switch (code) {
    case DesktopNotificationErrorCode::unavailable: return u"No notification service is running on this desktop."_s;
    case DesktopNotificationErrorCode::rejected: break;
    }
    return detail.isEmpty() ? u"The notification could not be shown."_s : u"The notification could not be shown: %1"_s.arg(detail);
}

FreedesktopNotifier::FreedesktopNotifier(QString busName, QObject* parent) : DesktopNotifier(parent), m_busName(std::move(busName))
{
    QDBusConnection bus = busNamed(m_busName);
    if (!bus.isConnected())
        return;
    // Naming the service makes the bus deliver only the signals of that name's owner.
    bus.connect(kService, kPath, kInterface, u"ActionInvoked"_s, this, SLOT(onActionInvoked(uint, QString)));
    bus.connect(kService, kPath, kInterface, u"NotificationClosed"_s, this, SLOT(onClosed(uint, uint)));
}

void FreedesktopNotifier::capabilities(std::function<void(std::expected<QStringList, DesktopNotificationError>)> done)
{
    QDBusConnection bus = busNamed(m_busName);
    if (!bus.isConnected())
        return done(std::unexpected(DesktopNotificationError{DesktopNotificationErrorCode::unavailable, u"no session bus"_s}));
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"GetCapabilities"_s);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        const QDBusPendingReply<QStringList> reply = *watcher;
        if (reply.isError())
            return done(std::unexpected(DesktopNotificationError{DesktopNotificationErrorCode::unavailable, reply.error().message()}));
        done(reply.value());
    });
}

void FreedesktopNotifier::checkAvailable(std::function<void(bool)> done)
{
    capabilities([done = std::move(done)](auto result) { done(result.has_value()); });
}

void FreedesktopNotifier::post(const DesktopNotification& notification, std::function<void(PostResult)> done)
{
    capabilities([this, notification, done = std::move(done)](auto result) mutable {
        if (!result)
            return done(std::unexpected(result.error()));
        notify(notification, result->contains(u"body-markup"_s), std::move(done));
    });
}

void FreedesktopNotifier::notify(const DesktopNotification& notification, bool markup, std::function<void(PostResult)> done)
{
    QStringList actions;
    for (const DesktopNotificationAction& action : notification.actions)
        actions << action.key << action.label;
    QVariantMap hints;
    hints.insert(u"suppress-sound"_s, true);
    const QString desktopEntry = QGuiApplication::desktopFileName();
    if (!desktopEntry.isEmpty())
        hints.insert(u"desktop-entry"_s, desktopEntry);

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"Notify"_s);
    call << QCoreApplication::applicationName() << uint(0) << desktopEntry << notification.title
         << (markup ? escapedForMarkup(notification.body) : notification.body) << actions << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(busNamed(m_busName).asyncCall(call, kCallTimeoutMs), this);
    const bool track = !notification.actions.isEmpty();
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, track, done = std::move(done)] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError())
            return done(std::unexpected(DesktopNotificationError{DesktopNotificationErrorCode::rejected, reply.error().message()}));
        if (track)
            m_posted.append(reply.value());
        done(reply.value());
    });
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString& key)
{
    // Servers often broadcast this signal: other programs' ids are not ours to answer.
    if (m_posted.contains(id))
        emit actionInvoked(id, key);
}

void FreedesktopNotifier::onClosed(uint id, uint)
{
    if (m_posted.removeAll(id) > 0)
        emit closed(id);
}
