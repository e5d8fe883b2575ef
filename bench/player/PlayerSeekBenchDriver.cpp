// Seek-to-frame-shown latency of the media player (bench/player/seek-bench.sh): from seek() on
// the GUI thread until the frame of the asked time has arrived there (the player reports the
// landed time right after handing over the frame). Two patterns: random seeks over the file, and
// a scrub (a drag forward in steps of 1/15 s). Prints one line per pattern: count, median, p90,
// max in milliseconds.
// Usage: dz_bench_player_seek FILE [seeks, default 60]

#include "Platform/Media/FFmpegMediaPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

bool waitFor(MediaPlayer& player, auto signal, int timeoutMs)
{
    QEventLoop loop;
    bool fired = false;
    const auto connection = QObject::connect(&player, signal, &loop, [&] {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return fired;
}

// Milliseconds from the seek until its frame and time arrived; negative when it never did.
double timedSeek(MediaPlayer& player, double seconds)
{
    QElapsedTimer timer;
    timer.start();
    player.seek(seconds);
    if (!waitFor(player, &MediaPlayer::timeChanged, 10000))
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char* pattern, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size() - 1) + 0.5))]; };
    std::printf("%-8s %6zu %9.1f %9.1f %9.1f\n", pattern, ms.size(), at(0.5), at(0.9), ms.back());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [seeks]\n", argv[0]);
        return 2;
    }
    const int seeks = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
    FFmpegMediaPlayer player(QString::fromLocal8Bit(argv[1]));
    if (player.status() == MediaPlayer::Status::loading)
        waitFor(player, &MediaPlayer::statusChanged, 10000);
    if (player.status() != MediaPlayer::Status::ready) {
        std::fprintf(stderr, "cannot play: %s\n", qPrintable(player.errorDescription()));
        return 1;
    }
    const double duration = player.duration();

    std::mt19937 random(59);
    std::uniform_real_distribution<double> anywhere(0.0, duration);
    std::vector<double> randomMs, scrubMs;
    timedSeek(player, 0);  // warm the decoder
    for (int i = 0; i < seeks; ++i) {
        const double ms = timedSeek(player, anywhere(random));
        if (ms < 0)
            return 1;
        randomMs.push_back(ms);
    }
    double at = duration * 0.1;
    timedSeek(player, at);
    for (int i = 0; i < seeks && at < duration; ++i) {
        at += 1.0 / 15;
        const double ms = timedSeek(player, at);
        if (ms < 0)
            return 1;
        scrubMs.push_back(ms);
    }
    std::printf("%-8s %6s %9s %9s %9s\n", "pattern", "seeks", "median_ms", "p90_ms", "max_ms");
    report("random", randomMs);
    report("scrub", scrubMs);
    return 0;
}
