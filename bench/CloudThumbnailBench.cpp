// Upload previews: the image preview of the desktop fixture (1920 × 1080 PNG, at most 400 pixels,
// JPEG quality 70) against ImageMagick's `convert -thumbnail 400x400 -quality 70`, and the first
// frame of a 1080p clip (at most 200 pixels) against `ffmpeg -frames:v 1`. Each side is timed from
// the request to the written file; the tools' runs include starting their process. The second
// benchmark of each pair reports "ratio": our time over the tool's (below 1: we are faster).

#include "BenchFixture.h"

#include "Services/Cloud/CloudUploadThumbnails.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Media/VideoFrameReader.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

struct Setup {
    QTemporaryDir dir;
    QString image = benchFixturePath();
    QString video;
    UserDefaults defaults{QString()};
    CrashSentinel sentinel{defaults};
    DiagnosticLogger logger{dir.filePath(u"logs"_s), defaults, Clock::system(), sentinel};
    CloudUploadThumbnails thumbnails{dir.filePath(u"thumbnails"_s), logger, &VideoFrameReader::ffmpeg()};
    double oursImageSeconds = 0;
    double oursVideoSeconds = 0;

    Setup()
    {
        if (image.isEmpty())
            return;
        // A 2 s 1080p H.264 clip of the fixture.
        const QString file = dir.filePath(u"clip.mp4"_s);
        if (runBenchTool(u"ffmpeg"_s, {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-loop"_s, u"1"_s,
                                   u"-framerate"_s, u"30"_s, u"-i"_s, image, u"-t"_s, u"2"_s, u"-c:v"_s, u"libx264"_s,
                                   u"-preset"_s, u"veryfast"_s, u"-pix_fmt"_s, u"yuv420p"_s, file}))
            video = file;
    }
};

Setup& setup()
{
    static Setup s;
    return s;
}

// Times `runs` previews through the public asynchronous path, each waited for on the GUI thread.
template <class Start>
void timeOurs(benchmark::State& state, Start start, double& seconds)
{
    const QUuid id = QUuid::createUuid();
    QElapsedTimer clock;
    qint64 nanoseconds = 0;
    for (auto _ : state) {
        QEventLoop loop;
        bool written = false;
        clock.start();
        start(id, [&](bool ok) {
            written = ok;
            loop.quit();
        });
        loop.exec();
        nanoseconds += clock.nsecsElapsed();
        if (!written) {
            state.SkipWithError("no preview was written");
            return;
        }
    }
    seconds = double(nanoseconds) / 1e9 / double(state.iterations());
}

// Times each run of the tool and reports our time over its time.
void timeTool(benchmark::State& state, const QString& program, const QStringList& arguments, double oursSeconds)
{
    QElapsedTimer clock;
    qint64 nanoseconds = 0;
    for (auto _ : state) {
        clock.start();
        if (!runBenchTool(program, arguments)) {
            state.SkipWithError("the tool failed");
            return;
        }
        nanoseconds += clock.nsecsElapsed();
    }
    const double toolSeconds = double(nanoseconds) / 1e9 / double(state.iterations());
    if (oursSeconds > 0 && toolSeconds > 0)
        state.counters["ratio"] = oursSeconds / toolSeconds;
}

void BM_OurImageThumbnail(benchmark::State& state)
{
    if (setup().image.isEmpty()) {
        state.SkipWithError("no desktop fixture");
        return;
    }
    timeOurs(
        state,
        [](const QUuid& id, CloudUploadThumbnails::Completion done) {
            setup().thumbnails.saveThumbnail(setup().image, id, std::move(done));
        },
        setup().oursImageSeconds);
}

void BM_ImageMagickThumbnail(benchmark::State& state)
{
    if (setup().image.isEmpty()) {
        state.SkipWithError("no desktop fixture");
        return;
    }
    timeTool(state, u"convert"_s,
             {setup().image, u"-thumbnail"_s, u"400x400"_s, u"-quality"_s, u"70"_s, setup().dir.filePath(u"magick.jpg"_s)},
             setup().oursImageSeconds);
}

void BM_OurVideoThumbnail(benchmark::State& state)
{
    if (setup().video.isEmpty()) {
        state.SkipWithError("no clip (ffmpeg and the desktop fixture are needed)");
        return;
    }
    timeOurs(
        state,
        [](const QUuid& id, CloudUploadThumbnails::Completion done) {
            setup().thumbnails.saveVideoThumbnail(setup().video, id, std::move(done));
        },
        setup().oursVideoSeconds);
}

void BM_FFmpegFirstFrame(benchmark::State& state)
{
    if (setup().video.isEmpty()) {
        state.SkipWithError("no clip (ffmpeg and the desktop fixture are needed)");
        return;
    }
    timeTool(state, u"ffmpeg"_s,
             {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-i"_s, setup().video, u"-frames:v"_s,
              u"1"_s, u"-vf"_s, u"scale=200:200:force_original_aspect_ratio=decrease"_s, setup().dir.filePath(u"ffmpeg.jpg"_s)},
             setup().oursVideoSeconds);
}

}  // namespace

BENCHMARK(BM_OurImageThumbnail)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_ImageMagickThumbnail)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_OurVideoThumbnail)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_FFmpegFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

#include "OffscreenBenchMain.h"
