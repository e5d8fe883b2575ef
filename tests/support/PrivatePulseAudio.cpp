#include "support/PrivatePulseAudio.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void restorePulseServer(const QByteArray& previous)
{
    if (previous.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", previous);
}

} // namespace

PrivatePulseAudio::PrivatePulseAudio(const QStringList& modules)
{
    const QString program = QStandardPaths::findExecutable(u"pulseaudio"_s);
    if (program.isEmpty() || !m_runtime.isValid())
        return;
    m_socket = m_runtime.filePath(u"native"_s);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, m_runtime.path());
    env.insert(u"XDG_RUNTIME_DIR"_s, m_runtime.path());
    env.insert(u"XDG_CONFIG_HOME"_s, m_runtime.path());
    env.insert(u"PULSE_RUNTIME_PATH"_s, m_runtime.path());
    env.insert(u"PULSE_STATE_PATH"_s, m_runtime.path());
    env.remove(u"PULSE_SERVER"_s);
    // Off the session bus: a daemon that finds the bus name of another (a test running beside this
    // one) ends at start-up; with no bus to reach it skips the name.
    env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path="_s + m_runtime.filePath(u"no-bus"_s));
    m_daemon.setProcessEnvironment(env);
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"--disable-shm=yes"_s,
                     u"-L"_s, u"module-native-protocol-unix socket=%1 auth-anonymous=1"_s.arg(m_socket)};
    for (const QString& module : modules)
        args << u"-L"_s << module;
    m_daemon.start(program, args);
    if (!m_daemon.waitForStarted())
        return;
    m_running = QTest::qWaitFor([this] { return QFileInfo::exists(m_socket) || m_daemon.state() != QProcess::Running; }, 20000)
                && m_daemon.state() == QProcess::Running;
    // The socket's file is there from bind(), before the daemon listens and before it has loaded
    // the modules that follow: it is ready once it answers, which it does only after its start-up.
    if (m_running)
        m_running = QTest::qWaitFor([this] { return m_daemon.state() != QProcess::Running || pactl({u"info"_s}).has_value(); }, 20000)
                    && m_daemon.state() == QProcess::Running;
    if (m_running) {
        m_previous = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:" + m_socket.toUtf8());
    }
}

PrivatePulseAudio::~PrivatePulseAudio()
{
    if (m_running)
        restorePulseServer(m_previous);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10000)) {
            m_daemon.kill();
            m_daemon.waitForFinished();
        }
    }
}

QString PrivatePulseAudio::server() const
{
    return m_running ? u"unix:"_s + m_socket : QString();
}

std::optional<QByteArray> PrivatePulseAudio::pactl(const QStringList& args) const
{
    if (!m_running)
        return std::nullopt;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"PULSE_SERVER"_s, server());
    process.setProcessEnvironment(env);
    process.start(u"pactl"_s, args);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

std::optional<int> PrivatePulseAudio::loadModule(const QString& module) const
{
    QStringList args = module.split(u' ', Qt::SkipEmptyParts);
    if (args.isEmpty())
        return std::nullopt;
    args.prepend(u"load-module"_s);
    const std::optional<QByteArray> out = pactl(args);
    bool ok = false;
    const int index = out ? out->trimmed().toInt(&ok) : -1;
    return ok ? std::optional<int>(index) : std::nullopt;
}

bool PrivatePulseAudio::unloadModule(int index) const
{
    return pactl({u"unload-module"_s, QString::number(index)}).has_value();
}

std::optional<int> PrivatePulseAudio::moduleIndex(const QString& prefix) const
{
    const std::optional<QByteArray> out = pactl({u"list"_s, u"short"_s, u"modules"_s});
    if (!out)
        return std::nullopt;
    // Lines read "<index>\t<name>\t<arguments>\t".
    for (const QByteArray& line : out->split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 2)
            continue;
        const QString described = (QString::fromUtf8(fields[1]) + u' ' + QString::fromUtf8(fields.value(2))).trimmed();
        bool ok = false;
        const int index = fields[0].toInt(&ok);
        if (ok && described.startsWith(prefix))
            return index;
    }
    return std::nullopt;
}

bool PrivatePulseAudio::lists(const QString& kind, const QString& name) const
{
    const std::optional<QByteArray> out = pactl({u"list"_s, u"short"_s, kind});
    if (!out)
        return false;
    for (const QByteArray& line : out->split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() >= 2 && QString::fromUtf8(fields[1]) == name)
            return true;
    }
    return false;
}

bool PrivatePulseAudio::isInstalled()
{
    return !QStandardPaths::findExecutable(u"pulseaudio"_s).isEmpty();
}

AbsentPulseAudio::AbsentPulseAudio() : m_previous(qgetenv("PULSE_SERVER"))
{
    qputenv("PULSE_SERVER", "unix:" + m_empty.filePath(u"none"_s).toUtf8());
}

AbsentPulseAudio::~AbsentPulseAudio()
{
    restorePulseServer(m_previous);
}
