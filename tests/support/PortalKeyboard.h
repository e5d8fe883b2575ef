#pragma once

#include <QDBusConnection>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// A keyboard (and, when asked, a pointer) of the desktop's RemoteDesktop portal
// (org.freedesktop.portal.RemoteDesktop): CreateSession, SelectDevices, Start, then key presses by
// evdev code that the compositor takes as typed on its own keyboard, and pointer moves. Each portal answer is kept in `answers` for the
// test's output. GUI thread; the calls wait (processing events) for the portal's responses.
class PortalKeyboard {
public:
    explicit PortalKeyboard(QDBusConnection bus = QDBusConnection::sessionBus());
    ~PortalKeyboard();

    // The portal's device types.
    static constexpr uint32_t keyboard = 1;
    static constexpr uint32_t pointer = 2;

    // Creates and starts the session with `devices`; false (with the reason in `answers`) when the
    // portal refused any step, or any of the devices, or did not answer within `timeoutMs` each.
    bool start(int timeoutMs = 30000, uint32_t devices = keyboard);
    // Presses `keys` (evdev codes) in order, then releases them in reverse order.
    bool type(const std::vector<uint32_t>& keys);
    // Moves the pointer by `by` logical points (the compositor keeps it on its outputs).
    bool movePointer(QPointF by);
    // Presses and releases the pointer's button `button` (an evdev code: BTN_LEFT …) where it is.
    bool click(int button);

    QStringList answers;

private:
    bool request(const QString& method, const QVariantList& arguments, const QVariantMap& options, int timeoutMs, QVariantMap& results);
    bool notifyKey(uint32_t key, uint32_t state);

    QDBusConnection m_bus;
    QString m_session;
};
