// The video editor's media reads against the ffmpeg command doing the same, on recordings made
// by the bench in a temporary folder: 60 s of 1920x1080 at 30 fps and 10 s of 3840x2160 at 30 fps,
// H.264 with a key frame every second as our recorder writes them (the desktop fixture panning
// slowly, so every frame differs). One run of each; ffmpeg's figures are whole process runs.
//   open     FFmpegMediaPlayer from construction to ready and its first frame, beside
//            `ffmpeg -v error -i f -frames:v 1 -f null -`
//   seeks    20 exact seeks to random times through the player (seek until the frame and the
//            landed time arrived), beside `ffmpeg -ss T -i f -frames:v 1 -f null -` for each
//   strip    25 frames at 120x68 with VideoFrameReader::readFrames at tolerance 0, and 12 frames
//            of the 4K clip at tolerance 1/20 s, beside ffmpeg extracting the same frames: one run
//            a frame (-ss before -i, scaled to 120:68) and one run with a select filter; the
//            faster of the two is the one compared.
// Prints each pair in milliseconds and the ratio ours/ffmpeg; no figure passes or fails.
// Run: build/release/bench/dz_bench_VideoEditorMedia

#include "BenchEventWait.h"
#include "BenchFixture.h"

#include "Platform/Media/FFmpegMediaPlayer.h"
#include "Platform/Media/VideoFrameReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFps = 30;

bool ffmpeg(const QStringList& arguments)
{
    return runBenchTool(u"ffmpeg"_s, QStringList{u"-hide_banner"_s, u"-v"_s, u"error"_s, u"-nostdin"_s, u"-y"_s} + arguments);
}

// A recording of `seconds` at `size`: the fixture 10 % larger, cropped along a slow diagonal.
bool writeRecording(const QString& path, QSize size, int seconds)
{
    const QString fixture = benchFixturePath();
    const int w = size.width(), h = size.height();
    QStringList input;
    QString filter;
    if (fixture.isEmpty()) {
        input = {u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=s=%1x%2:r=30"_s.arg(w).arg(h)};
        filter = u"null"_s;
    } else {
        input = {u"-loop"_s, u"1"_s, u"-framerate"_s, u"30"_s, u"-i"_s, fixture};
        filter = u"scale=%1:%2,crop=%3:%4:'t*%5':'t*%6'"_s.arg(w * 11 / 10).arg(h * 11 / 10).arg(w).arg(h)
                     .arg(w / 10.0 / seconds)
                     .arg(h / 10.0 / seconds);
    }
    return ffmpeg(input + QStringList{u"-t"_s, QString::number(seconds), u"-vf"_s, filter, u"-c:v"_s, u"libx264"_s,
                                      u"-preset"_s, u"veryfast"_s, u"-g"_s, QString::number(kFps), u"-pix_fmt"_s,
                                      u"yuv420p"_s, u"-movflags"_s, u"+faststart"_s, path});
}

double msSince(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

double timedFFmpeg(const QStringList& arguments)
{
    QElapsedTimer timer;
    timer.start();
    if (!ffmpeg(arguments))
        std::fprintf(stderr, "ffmpeg failed: %s\n", qPrintable(arguments.join(u' ')));
    return msSince(timer);
}

void printPair(const char* what, double ours, double theirs, const char* how = "")
{
    std::printf("%-34s ours %9.1f ms   ffmpeg %9.1f ms   ours/ffmpeg %5.2f  %s\n", what, ours, theirs, ours / theirs, how);
    std::fflush(stdout);
}

void openToFirstFrame(const QString& file)
{
    QElapsedTimer timer;
    timer.start();
    FFmpegMediaPlayer player(file);
    bool framed = false;
    QObject::connect(&player, &MediaPlayer::frameChanged, [&] { framed = true; });
    const bool ready = waitFor([&] { return player.status() != MediaPlayer::Status::loading && framed; }, 20000, 1)
                       && player.status() == MediaPlayer::Status::ready;
    const double ours = msSince(timer);
    if (!ready)
        std::fprintf(stderr, "the player did not open: %s\n", qPrintable(player.errorDescription()));
    const double theirs = timedFFmpeg({u"-i"_s, file, u"-frames:v"_s, u"1"_s, u"-f"_s, u"null"_s, u"-"_s});
    printPair("open to first frame (1080p)", ours, theirs);
}

void randomSeeks(const QString& file, double duration)
{
    std::mt19937 random(20);
    std::uniform_real_distribution<double> anywhere(0.0, duration - 0.5);
    std::vector<double> times(20);
    for (double& t : times)
        t = std::floor(anywhere(random) * 1000) / 1000;

    FFmpegMediaPlayer player(file);
    bool framed = false;
    double landedAt = -1;
    QObject::connect(&player, &MediaPlayer::frameChanged, [&] { framed = true; });
    QObject::connect(&player, &MediaPlayer::timeChanged, [&](double seconds) { landedAt = seconds; });
    if (!waitFor([&] { return player.status() != MediaPlayer::Status::loading && framed; }, 20000, 1)) {
        std::fprintf(stderr, "the player did not open\n");
        return;
    }
    double ours = 0;
    for (const double t : times) {
        framed = false;
        landedAt = -1;
        QElapsedTimer timer;
        timer.start();
        player.seek(t);
        if (!waitFor([&] { return framed && std::abs(landedAt - t) < 0.5; }, 20000, 1))
            std::fprintf(stderr, "the seek to %.3f did not land (at %.3f)\n", t, landedAt);
        ours += msSince(timer);
    }
    double theirs = 0;
    for (const double t : times)
        theirs += timedFFmpeg({u"-ss"_s, QString::number(t, 'f', 3), u"-i"_s, file, u"-frames:v"_s, u"1"_s, u"-f"_s, u"null"_s, u"-"_s});
    printPair("20 exact seeks (1080p, total)", ours, theirs);
}

// ffmpeg extracting the frames shown at `times` scaled to 120x68: the faster of one run a frame
// and one run with a select filter over the frame numbers.
std::pair<double, const char*> ffmpegStrip(const QString& file, const std::vector<double>& times)
{
    double perFrame = 0;
    for (const double t : times)
        perFrame += timedFFmpeg({u"-ss"_s, QString::number(t, 'f', 4), u"-i"_s, file, u"-frames:v"_s, u"1"_s, u"-vf"_s,
                                 u"scale=120:68,format=bgra"_s, u"-f"_s, u"null"_s, u"-"_s});
    QStringList picks;
    for (const double t : times)
        picks << u"eq(n\\,%1)"_s.arg(int(std::floor(t * kFps + 1e-6)));
    const double selected = timedFFmpeg({u"-i"_s, file, u"-vf"_s, u"select='%1',scale=120:68,format=bgra"_s.arg(picks.join(u'+')),
                                         u"-vsync"_s, u"0"_s, u"-f"_s, u"null"_s, u"-"_s});
    std::printf("  ffmpeg: one run a frame %.1f ms, one run with select %.1f ms\n", perFrame, selected);
    return perFrame <= selected ? std::pair{perFrame, "(ffmpeg one run a frame)"} : std::pair{selected, "(ffmpeg one select run)"};
}

void strip(const char* what, const QString& file, double duration, int count, double tolerance)
{
    std::vector<double> times;
    for (int i = 0; i < count; ++i)
        times.push_back((i + 0.5) * duration / count);
    QElapsedTimer timer;
    timer.start();
    const auto frames = VideoFrameReader::ffmpeg().readFrames(file, times, tolerance, QSize(120, 68));
    const double ours = msSince(timer);
    int read = 0;
    if (frames)
        for (const auto& frame : *frames)
            read += frame.has_value() && frame->size() == QSize(120, 68);
    if (read != count)
        std::fprintf(stderr, "%s: %d of %d frames read%s\n", what, read, count,
                     frames ? "" : qPrintable(u": "_s + frames.error().description()));
    const auto [theirs, how] = ffmpegStrip(file, times);
    printPair(what, ours, theirs, how);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString hd = dir.filePath(u"recording-1080p.mp4"_s);
    const QString uhd = dir.filePath(u"recording-2160p.mp4"_s);
    std::printf("making the recordings (%s)\n", benchFixturePath().isEmpty() ? "testsrc2" : "desktop fixture");
    std::fflush(stdout);
    if (!writeRecording(hd, QSize(1920, 1080), 60) || !writeRecording(uhd, QSize(3840, 2160), 10)) {
        std::fprintf(stderr, "ffmpeg could not make the recordings\n");
        return 1;
    }

    openToFirstFrame(hd);

    QElapsedTimer timer;
    timer.start();
    const auto facts = VideoFrameReader::ffmpeg().readFacts(hd);
    if (facts)
        std::printf("%-34s ours %9.1f ms   (%.2f s, %dx%d, %.0f kbit/s)\n", "facts (1080p)", msSince(timer), facts->durationSeconds,
                    facts->displaySize.value_or(QSize()).width(), facts->displaySize.value_or(QSize()).height(),
                    double(facts->videoBitRate.value_or(0)) / 1000);
    const double duration = facts ? facts->durationSeconds : 60.0;

    randomSeeks(hd, duration);
    strip("strip of 25 at 120x68 (1080p, exact)", hd, duration, 25, 0);
    strip("strip of 12 at 120x68 (2160p, 1/20 s)", uhd, 10.0, 12, 1.0 / 20);
    return 0;
}
