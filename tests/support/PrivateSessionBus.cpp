#include "support/PrivateSessionBus.h"

#include <QFile>

using namespace Qt::StringLiterals;

PrivateSessionBus::PrivateSessionBus()
{
    const QString config = m_dir.filePath(u"bus.conf"_s);
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(QStringLiteral(
                "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">"
                "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                "<allow own=\"*\"/></policy></busconfig>")
                .arg(m_dir.path())
                .toUtf8());
    f.close();
    m_daemon.start(u"dbus-daemon"_s, {u"--config-file="_s + config, u"--print-address"_s, u"--nofork"_s});
    if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(5000))
        return;
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus()
{
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }
}

QDBusConnection PrivateSessionBus::connect(const QString& connectionName)
{
    m_connections << connectionName;
    return QDBusConnection::connectToBus(m_address, connectionName);
}
