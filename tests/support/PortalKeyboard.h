#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// A keyboard of the desktop's RemoteDesktop portal (org.freedesktop.portal.RemoteDesktop):
// CreateSession, SelectDevices (keyboard), Start, then key presses by evdev code that the
// compositor takes as typed on its own keyboard. Each portal answer is kept in `answers` for the
// test's output. GUI thread; the calls wait (processing events) for the portal's responses.
class PortalKeyboard {
public:
    explicit PortalKeyboard(QDBusConnection bus = QDBusConnection::sessionBus());
    ~PortalKeyboard();

    // Creates and starts the session; false (with the reason in `answers`) when the portal
    // refused any step or did not answer within `timeoutMs` each.
    bool start(int timeoutMs = 30000);
    // Presses `keys` (evdev codes) in order, then releases them in reverse order.
    bool type(const std::vector<uint32_t>& keys);

    QStringList answers;

private:
    bool request(const QString& method, const QVariantList& arguments, const QVariantMap& options, int timeoutMs, QVariantMap& results);
    bool notifyKey(uint32_t key, uint32_t state);

    QDBusConnection m_bus;
    QString m_session;
};
