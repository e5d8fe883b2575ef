// GIF resizing: GIFResizer::resize halving a 150-frame 640x360 GIF (15 fps, the desktop fixture
// panning two pixels a frame, or testsrc2 without the fixture; made by ffmpeg with its palette
// filters) to 320x180, beside ffmpeg scaling the same file to the same size through
// palettegen/paletteuse. Each repetition runs both, ours timed by the benchmark, ffmpeg as a whole
// process run. Target: ours faster than ffmpeg, our file no larger than 1.2 times ffmpeg's.
// Counters: ours_ms, ffmpeg_ms, time_ratio (ours/ffmpeg), ours_bytes, ffmpeg_bytes, size_ratio
// (ours/ffmpeg), and the frame counts ffprobe reads back from both files.
// Run: build/rel/bench/dz_bench_GIFResize

#include "BenchFixture.h"

#include "Features/VideoEditor/Services/GIFResizer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kResizeSourceFrames = 150;
constexpr QSize kResizeSourceSize(640, 360);
constexpr QSize kResizeTargetSize(320, 180);

bool resizeBenchFFmpeg(const QStringList& arguments)
{
    return runBenchTool(u"ffmpeg"_s, QStringList {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s} + arguments);
}

// The source GIF, made once per run.
struct ResizeSourceGIF {
    QTemporaryDir dir;
    QString path;

    ResizeSourceGIF()
    {
        const QString fixture = benchFixturePath();
        const QString file = dir.filePath(u"source.gif"_s);
        // The palette filter reads its whole input first, so the input has an end: 10 s at 15 fps.
        const QString palette = u"split[a][b];[a]palettegen[p];[b][p]paletteuse"_s;
        QStringList input;
        QString filter;
        if (fixture.isEmpty()) {
            input = {u"-f"_s, u"lavfi"_s, u"-i"_s,
                u"testsrc2=s=%1x%2:r=15:d=10"_s.arg(kResizeSourceSize.width()).arg(kResizeSourceSize.height())};
            filter = palette;
        } else {
            // The desktop at half size, a 640x360 window moving 2 px right and 1.2 px down a frame.
            input = {u"-loop"_s, u"1"_s, u"-framerate"_s, u"15"_s, u"-t"_s, u"10"_s, u"-i"_s, fixture};
            filter = u"scale=960:540,crop=%1:%2:'n*2':'n*1.2',"_s.arg(kResizeSourceSize.width()).arg(kResizeSourceSize.height()) + palette;
        }
        if (resizeBenchFFmpeg(
                input + QStringList {u"-frames:v"_s, QString::number(kResizeSourceFrames), u"-vf"_s, filter, u"-loop"_s, u"0"_s, file}))
            path = file;
    }
};

ResizeSourceGIF& resizeSource()
{
    static ResizeSourceGIF source;
    return source;
}

void BM_GIFResizeHalf(benchmark::State& state)
{
    const QString source = resizeSource().path;
    if (source.isEmpty()) {
        state.SkipWithError("no source GIF (ffmpeg is needed)");
        return;
    }
    const QString ours = resizeSource().dir.filePath(u"ours.gif"_s);
    const QString theirs = resizeSource().dir.filePath(u"ffmpeg.gif"_s);
    const QString scale = u"scale=%1:%2:flags=bicubic,split[a][b];[a]palettegen[p];[b][p]paletteuse"_s.arg(kResizeTargetSize.width())
                              .arg(kResizeTargetSize.height());
    double oursMs = 0;
    double ffmpegMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const auto resized = GIFResizer::resize(source, QSizeF(kResizeTargetSize), ours, {});
        oursMs += double(timer.nsecsElapsed()) / 1e6;
        if (!resized) {
            state.SkipWithError(resized.error().description().toUtf8().constData());
            return;
        }
        state.PauseTiming();
        timer.restart();
        const bool ran = resizeBenchFFmpeg({u"-i"_s, source, u"-vf"_s, scale, u"-loop"_s, u"0"_s, theirs});
        ffmpegMs += double(timer.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
        if (!ran) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
    }
    const double runs = double(state.iterations());
    const double oursBytes = double(QFileInfo(ours).size());
    const double ffmpegBytes = double(QFileInfo(theirs).size());
    state.counters["ours_ms"] = oursMs / runs;
    state.counters["ffmpeg_ms"] = ffmpegMs / runs;
    state.counters["time_ratio"] = oursMs / ffmpegMs;
    state.counters["ours_bytes"] = oursBytes;
    state.counters["ffmpeg_bytes"] = ffmpegBytes;
    state.counters["size_ratio"] = oursBytes / ffmpegBytes;
    state.counters["ours_frames"] = benchProbedFrameCount(ours);
    state.counters["ffmpeg_frames"] = benchProbedFrameCount(theirs);
    QFile::remove(ours);
    QFile::remove(theirs);
}

} // namespace

BENCHMARK(BM_GIFResizeHalf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true)->UseRealTime();

#include "OffscreenBenchMain.h"
