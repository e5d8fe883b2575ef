#pragma once
// What the recording latency bench drivers share: a scratch home, the GUI thread's calls from the
// measuring thread, the trials and their one-line-per-value report.

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace LatencyTrials {

struct Trials {
    std::vector<double> latencies;  // ms
    int missed = 0;
    bool failed = false;
};

// The process's settings, logs and database in a scratch home, never the user's; empty when it
// cannot be made.
inline QString makeScratchHome()
{
    std::string home = (QDir::tempPath() + QStringLiteral("/dz-bench-XXXXXX")).toStdString();
    if (!mkdtemp(home.data()))
        return {};
    for (const char* var : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        setenv(var, (home + "/" + var).c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    return QString::fromStdString(home);
}

inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

// Runs `f` on the GUI thread (the thread of `context`), waits until it has run.
inline void onMain(QObject* context, std::function<void()> f)
{
    QMetaObject::invokeMethod(context, std::move(f), Qt::BlockingQueuedConnection);
}

// Runs the event loop while `measure` runs on a thread of its own, started once the loop has run
// for a moment; returns its trials.
inline Trials measureWhileRunning(QCoreApplication& app, std::function<Trials()> measure)
{
    Trials trials;
    std::atomic<bool> done = false;
    std::thread measuring;
    QTimer::singleShot(300, &app, [&] {
        measuring = std::thread([&] {
            trials = measure();
            done = true;
        });
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (done)
            QCoreApplication::exit(0);  // without asking windows to close (our overlays refuse)
    });
    poll.start(20);
    app.exec();
    if (measuring.joinable())
        measuring.join();
    return trials;
}

// "compositing=", "latency_ms=" with every trial, "median_ms=", "p90_ms=", "missed=".
inline void print(bool compositing, const Trials& trials)
{
    QStringList each;
    for (double t : trials.latencies)
        each << QString::number(t, 'f', 1);
    std::printf("compositing=%d\nlatency_ms=%s\nmedian_ms=%.1f\np90_ms=%.1f\nmissed=%d\n", int(compositing),
                qPrintable(each.join(u',')), percentile(trials.latencies, 0.5), percentile(trials.latencies, 0.9), trials.missed);
}

}  // namespace LatencyTrials
