#pragma once

// What the benches that drive the whole program share: the program to start, waiting, a
// process's resident memory, and the desktop screenshot shown over a bench's own X server.

#include "BenchFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QString>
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
