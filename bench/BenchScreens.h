#pragma once

// Helpers of the benches that put windows on a real X server: a paint counter, a screen-like
// picture and waiting on the event loop.

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <QRandomGenerator>
#include <QSize>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// A gradient with 400 coloured rectangles: a desktop's worth of edges.
inline QImage screenLike(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(30, 60, 120));
    g.setColorAt(1, QColor(220, 200, 160));
    p.fillRect(image.rect(), g);
    QRandomGenerator rng(7);
    for (int i = 0; i < 400; ++i)
        p.fillRect(QRect(rng.bounded(size.width()), rng.bounded(size.height()), rng.bounded(300), rng.bounded(120)),
                   QColor::fromRgb(rng.generate()));
    return image;
}

inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Runs the registered benchmarks in a widget application on the X server, or says why not.
inline int runWidgetBenchmarksOnX11(int argc, char** argv, const char* name)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("%s needs an X server (DISPLAY is not set); skipped.\n", name);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
