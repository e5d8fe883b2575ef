#pragma once

#include "support/PrivateSessionBus.h"

#include <QProcess>
#include <QTemporaryDir>

// A session bus of the test's own with the desktop's accessibility bus on it: at-spi-bus-launcher
// owns org.a11y.Bus there and starts the accessibility bus, whose registry (at-spi2-registryd)
// is started on first use. Programs given sessionAddress() as DBUS_SESSION_BUS_ADDRESS find it.
class PrivateAccessibilityBus {
public:
    PrivateAccessibilityBus();
    ~PrivateAccessibilityBus();
    PrivateAccessibilityBus(const PrivateAccessibilityBus&) = delete;
    PrivateAccessibilityBus& operator=(const PrivateAccessibilityBus&) = delete;

    // Whether org.a11y.Bus answered with an address.
    bool isRunning() const { return !m_address.isEmpty(); }
    QString sessionAddress() const { return m_session.address(); }
    QString failure() const { return m_failure; }

private:
    PrivateSessionBus m_session;
    QTemporaryDir m_runtime;
    QProcess m_launcher;
    QString m_address;
    QString m_failure;
};
