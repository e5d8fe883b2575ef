#pragma once

#include "PrivateDisplayBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Notes when a widget, or one inside it, is painted: the first frame after a step.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    // Watches `widget` from now on, forgetting earlier paints.
    void watch(QWidget* widget)
    {
        m_widget = widget;
        m_painted = false;
    }
    bool painted() const { return m_painted; }
    QWidget* widget() const { return m_widget; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_widget && watched->isWidgetType()
            && (watched == m_widget || m_widget->isAncestorOf(static_cast<QWidget*>(watched))))
            m_painted = true;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    bool m_painted = false;
};

// Runs `step` and answers the milliseconds to the first painted frame of `target()` (read again
// after the step, which may make it) on screen, the X server through everything sent; negative
// when nothing was painted within 5 s.
inline double timeToFrame(PaintWatch& watch, const std::function<void()>& step, const std::function<QWidget*()>& target)
{
    QElapsedTimer timer;
    timer.start();
    watch.watch(target());
    step();
    if (target() != watch.widget())
        watch.watch(target());
    if (!waitFor([&] { return watch.painted(); }))
        return -1;
    xRoundTrip();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The iteration's time from timeToFrame; an error when nothing was painted.
inline void reportFrameTime(benchmark::State& state, double ms)
{
    if (ms < 0)
        state.SkipWithError("the window was not painted");
    else
        state.SetIterationTime(ms / 1000);
}
