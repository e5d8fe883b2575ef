#include "support/PrivateAccessibilityBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QProcessEnvironment>
#include <QTimer>

using namespace Qt::StringLiterals;

PrivateAccessibilityBus::PrivateAccessibilityBus()
{
    if (!m_session.isRunning() || !m_runtime.isValid()) {
        m_failure = u"no private session bus"_s;
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_session.address());
    // The accessibility bus's socket goes into a folder of the test's own.
    env.insert(u"XDG_RUNTIME_DIR"_s, m_runtime.path());
    env.remove(u"DISPLAY"_s);
    m_launcher.setProcessEnvironment(env);
    m_launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_launcher.start(u"/usr/libexec/at-spi-bus-launcher"_s, {u"--launch-immediately"_s});
    if (!m_launcher.waitForStarted()) {
        m_failure = u"at-spi-bus-launcher did not start"_s;
        return;
    }
    QDBusConnection bus = m_session.connect(u"accessibility-bus-probe"_s);
    {
        QDBusServiceWatcher watcher(u"org.a11y.Bus"_s, bus, QDBusServiceWatcher::WatchForRegistration);
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
        QObject::connect(&m_launcher, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        if (!bus.interface()->isServiceRegistered(u"org.a11y.Bus"_s))
            loop.exec();
    }
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.a11y.Bus"_s, u"GetAddress"_s),
                 QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().value(0).toString().isEmpty()) {
        m_address = reply.arguments().at(0).toString();
        return;
    }
    m_failure = u"org.a11y.Bus never answered"_s;
}

PrivateAccessibilityBus::~PrivateAccessibilityBus()
{
    if (m_launcher.state() != QProcess::NotRunning) {
        m_launcher.terminate();
        if (!m_launcher.waitForFinished(5000)) {
            m_launcher.kill();
            m_launcher.waitForFinished();
        }
    }
}
