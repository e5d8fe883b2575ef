// The desktop probes of the Permissions pane against real parts: an accessibility bus of the
// test's own, a private PulseAudio daemon with or without a null source, and a session bus
// without accessibility.

#include "Features/Preferences/Components/PreferencesPermissionsSettingsModel.h"

#include "support/PrivateAccessibilityBus.h"
#include "support/PrivateSessionBus.h"
#include "support/Session.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Model = PreferencesPermissionsSettingsModel;

namespace {

Model::Dependencies desktopProbes(const QString& sessionBusAddress = {})
{
    Model::Dependencies d;
    Model::addDesktopProbes(d, sessionBusAddress);
    return d;
}

// A PulseAudio daemon of the test's own on a private runtime folder, loading `modules`; the
// environment of the test points PULSE_SERVER at it while it lives.
class PrivatePulseAudio {
public:
    explicit PrivatePulseAudio(const QStringList& modules)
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
        if (m_running) {
            m_previous = qgetenv("PULSE_SERVER");
            qputenv("PULSE_SERVER", "unix:" + m_socket.toUtf8());
        }
    }
    ~PrivatePulseAudio()
    {
        if (m_running) {
            if (m_previous.isNull())
                qunsetenv("PULSE_SERVER");
            else
                qputenv("PULSE_SERVER", m_previous);
        }
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(10000)) {
                m_daemon.kill();
                m_daemon.waitForFinished();
            }
        }
    }
    static bool isInstalled() { return !QStandardPaths::findExecutable(u"pulseaudio"_s).isEmpty(); }
    bool isRunning() const { return m_running; }

private:
    QTemporaryDir m_runtime;
    QString m_socket;
    QProcess m_daemon;
    QByteArray m_previous;
    bool m_running = false;
};

#define DZ_REQUIRE_PULSEAUDIO()                                                                        \
    DZ_REQUIRE_SESSION_PART(!PrivatePulseAudio::isInstalled(),                                        \
                            "pulseaudio is not installed; scripts/deps.sh test installs it", \
                            "needs pulseaudio")

} // namespace

TEST(PreferencesPermissionProbesDBus, AccessibilityIsOnWhereTheAccessibilityBusAnswers)
{
    DZ_REQUIRE_DBUS();
    PrivateAccessibilityBus accessibility;
    ASSERT_TRUE(accessibility.isRunning()) << accessibility.failure().toStdString();
    EXPECT_TRUE(desktopProbes(accessibility.sessionAddress()).isAccessibilityEnabled());

    PrivateSessionBus plain;
    EXPECT_FALSE(desktopProbes(plain.address()).isAccessibilityEnabled());
}

TEST(PreferencesPermissionProbesDBus, MicrophoneIsAPulseAudioSourceThatIsNoMonitor)
{
    DZ_REQUIRE_PULSEAUDIO();
    {
        PrivatePulseAudio pulse({u"module-null-source source_name=test_mic"_s});
        ASSERT_TRUE(pulse.isRunning());
        EXPECT_TRUE(desktopProbes().hasMicrophone());
    }
    {
        // A null sink brings only its monitor source.
        PrivatePulseAudio pulse({u"module-null-sink sink_name=test_out"_s});
        ASSERT_TRUE(pulse.isRunning());
        EXPECT_FALSE(desktopProbes().hasMicrophone());
    }
    // No server behind the address.
    QTemporaryDir empty;
    const QByteArray previous = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + empty.filePath(u"none"_s).toUtf8());
    EXPECT_FALSE(desktopProbes().hasMicrophone());
    if (previous.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", previous);
}
