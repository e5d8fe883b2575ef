#pragma once

// What the benches that drive the whole program share: the program to start, waiting, a
// process's resident memory, and the desktop screenshot shown over a bench's own X server.

#include "BenchFixture.h"
#include "Platform/Core/UserDefaults.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRasterWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>

// The program a bench starts: $DZ_PROGRAM, else the launcher of the build the bench belongs to.
inline QString benchProgramPath()
{
    const QString forced = qEnvironmentVariable("DZ_PROGRAM");
    if (!forced.isEmpty())
        return forced;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../dezavovuru"));
}

// Polls `condition` every `pollUs` microseconds until it holds (true) or `timeoutMs` passed.
inline bool benchWaitFor(const std::function<bool()>& condition, int timeoutMs, int pollUs = 200)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(pollUs);
    }
    return true;
}

// VmRSS of a process, in MiB; -1 when it cannot be read.
inline double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// The desktop screenshot grown to `size`: tiles of the fixture, every other one mirrored.
inline QImage benchDesktopImage(QSize size)
{
    const QImage tile = QImage(benchFixturePath()).convertToFormat(QImage::Format_RGB32);
    if (tile.isNull())
        return {};
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0, row = 0; y < size.height(); y += tile.height(), ++row)
        for (int x = 0, column = 0; x < size.width(); x += tile.width(), ++column)
            painter.drawImage(x, y, tile.mirrored(column % 2 == 1, row % 2 == 1));
    return image;
}

// Child mode: shows the desktop image over the whole screen of $DISPLAY until killed; prints
// "shown" once it is painted.
inline int showBenchDesktop(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen->geometry();
    const QImage image = benchDesktopImage(geometry.size() * screen->devicePixelRatio());
    if (image.isNull()) {
        std::fputs("the fixture could not be read\n", stderr);
        return 1;
    }
    class Window : public QRasterWindow {
    public:
        explicit Window(QImage image) : m_image(std::move(image)) {}
        void paintEvent(QPaintEvent*) override
        {
            QPainter(this).drawImage(QRect(QPoint(), size()), m_image);
            if (!m_told) {
                m_told = true;
                QMetaObject::invokeMethod(this, [] { std::puts("shown"); std::fflush(stdout); }, Qt::QueuedConnection);
            }
        }
        QImage m_image;
        bool m_told = false;
    } window(image);
    window.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    window.setGeometry(geometry);
    window.show();
    return app.exec();
}

// One X server of the bench's own with the desktop on it (optionally a tray host), a session bus
// and a scratch home, and the resident program started there with `settings` written first.
class BenchDesk {
public:
    struct Options {
        QSize size;
        bool tray = false;              // a tray host, so the program docks its item
        QString readyLogLine;           // the program is up once its log has this
        std::function<void(UserDefaults&)> settings;
        int settleMs = 3000;            // waited after the ready line, past the start-up presentation
    };

    explicit BenchDesk(Options options) : m_options(std::move(options)) {}
    ~BenchDesk()
    {
        for (QProcess* p : {&m_program, &m_tray, &m_desktop, &m_bus, &m_x}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(10000)) {
                p->kill();
                p->waitForFinished();
            }
        }
    }
    BenchDesk(const BenchDesk&) = delete;
    BenchDesk& operator=(const BenchDesk&) = delete;

    // Empty on success, else what failed.
    QString start()
    {
        if (!m_home.isValid())
            return QStringLiteral("no scratch folder");
        if (!QFileInfo(benchProgramPath()).isExecutable())
            return QStringLiteral("the program is not built: ") + benchProgramPath();
        if (!QFileInfo::exists(benchFixturePath()))
            return QStringLiteral("the desktop fixture is missing: ") + benchFixturePath();
        const auto firstLine = [](QProcess& process, int timeoutMs) {
            return process.waitForStarted()
                   && benchWaitFor([&] { return process.waitForReadyRead(10) && process.canReadLine(); }, timeoutMs);
        };

        // Xvfb writes the display number it took to standard output: the first free one, or the
        // one DZ_BENCH_DISPLAY names (":N").
        const QSize size = m_options.size;
        QStringList xArguments {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                                QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp"), QStringLiteral("+extension"), QStringLiteral("RANDR")};
        if (const QString display = qEnvironmentVariable("DZ_BENCH_DISPLAY"); !display.isEmpty())
            xArguments.prepend(display);
        m_x.start(QStringLiteral("Xvfb"), xArguments);
        if (!firstLine(m_x, 15000))
            return QStringLiteral("Xvfb did not start");
        m_display = QStringLiteral(":") + QString::fromUtf8(m_x.readLine()).trimmed();

        const QString home = m_home.path();
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("HOME"), home);
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        m_env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        m_env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        m_env.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
        QDir().mkpath(home + QStringLiteral("/tmp"));
        m_env.insert(QStringLiteral("DISPLAY"), m_display);
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_env.remove(QStringLiteral("DZ_PLATFORM"));

        m_desktop.setProcessEnvironment(m_env);
        m_desktop.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--show-desktop")});
        if (!firstLine(m_desktop, 30000))
            return QStringLiteral("the desktop could not be shown");

        if (m_options.tray && !QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) {
            m_tray.setProcessEnvironment(m_env);
            m_tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                                    QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request")});
            m_tray.waitForStarted();
            QThread::msleep(500);
        }

        m_bus.setProcessEnvironment(m_env);
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!firstLine(m_bus, 10000))
            return QStringLiteral("dbus-daemon did not start");
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(m_bus.readLine()).trimmed());

        {
            // Past the first-run windows: the tour done and the feature introduction seen (its card
            // would stay up and be hidden around every capture).
            UserDefaults defaults(home + QStringLiteral("/.config/didorazozavoru/defaults.json"));
            defaults.set(QStringLiteral("onboardingCompleted"), true);
            defaults.set(QStringLiteral("seenFeatureCampaigns"), QVariantList{QStringLiteral("smart_element_capture")});
            if (m_options.settings)
                m_options.settings(defaults);
        }
        m_program.setProcessEnvironment(m_env);
        // Its console messages would bury the results; the log file has them.
        m_program.setStandardOutputFile(QProcess::nullDevice());
        m_program.setStandardErrorFile(QProcess::nullDevice());
        m_program.start(benchProgramPath(), {});
        if (!m_program.waitForStarted())
            return QStringLiteral("the program did not start");
        if (!benchWaitFor([&] { return log().contains(m_options.readyLogLine); }, 60000, 20000))
            return QStringLiteral("the program did not come up (no \"%1\" in its log)").arg(m_options.readyLogLine);
        // Past the start-up presentation, so its work does not fall into the first measurement.
        QThread::msleep(m_options.settleMs);
        return {};
    }

    QString display() const { return m_display; }
    QString home() const { return m_home.path(); }
    qint64 programPid() const { return m_program.processId(); }
    const QProcessEnvironment& environment() const { return m_env; }

    // The program's diagnostic log, all its files in order.
    QString log() const
    {
        QString text;
        const QDir logs(m_home.path() + QStringLiteral("/.local/state/DidoRazozavoru/logs"));
        for (const QFileInfo& file : logs.entryInfoList({QStringLiteral("vuro_*.txt")}, QDir::Files, QDir::Name)) {
            QFile f(file.absoluteFilePath());
            if (f.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(f.readAll());
        }
        return text;
    }

private:
    Options m_options;
    QTemporaryDir m_home;
    QString m_display;
    QProcessEnvironment m_env;
    QProcess m_x, m_desktop, m_tray, m_bus, m_program;
};
