// Video to GIF: our converter against FFmpeg's two-pass palette filters at the same settings
// (15 fps, 960 pixels wide, bicubic scaling, full dithering), on a 10 s 1080p clip panning slowly
// over the desktop fixture so that every frame differs. Counters: the GIF's size and frame count.

#include "BenchFixture.h"

#include "Platform/VideoFrameReader.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/GIFConverter.h"

#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The clip, made once per run.
struct Clip {
    QTemporaryDir dir;
    QString path;

    Clip()
    {
        const QString fixture = benchFixturePath();
        if (fixture.isEmpty())
            return;
        const QString file = dir.filePath(u"clip.mp4"_s);
        // A 10 % larger picture cropped along a slow diagonal: every frame moves by a fraction of
        // a pixel to a few pixels.
        if (runBenchTool(u"ffmpeg"_s, {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-loop"_s,
                                   u"1"_s, u"-framerate"_s, u"30"_s, u"-i"_s, fixture, u"-t"_s, u"10"_s, u"-vf"_s,
                                   u"scale=2112:1188,crop=1920:1080:'t*19':'t*10.8'"_s, u"-c:v"_s, u"libx264"_s,
                                   u"-preset"_s, u"veryfast"_s, u"-pix_fmt"_s, u"yuv420p"_s, file}))
            path = file;
    }
};

Clip& clip()
{
    static Clip c;
    return c;
}

struct Logger {
    QTemporaryDir dir;
    UserDefaults defaults{QString()};
    CrashSentinel sentinel{defaults};
    DiagnosticLogger logger{dir.filePath(u"logs"_s), defaults, Clock::system(), sentinel};
};

void report(benchmark::State& state, const QString& gif, int frames)
{
    state.counters["gif_bytes"] = double(QFileInfo(gif).size());
    state.counters["gif_frames"] = frames;
}

void BM_GIFConverter(benchmark::State& state)
{
    if (clip().path.isEmpty()) {
        state.SkipWithError("no clip (ffmpeg and the desktop fixture are needed)");
        return;
    }
    Logger log;
    const GIFConverter converter({.reader = &VideoFrameReader::ffmpeg(), .logger = &log.logger});
    QString gif;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(gif);  // the earlier run's, so every run writes clip.gif
        state.ResumeTiming();
        const auto result = converter.convertNow(clip().path, {.fps = 15, .maxWidth = 960, .loopCount = 0}, {}, {});
        if (!result) {
            state.SkipWithError(result.error().description().toUtf8().constData());
            return;
        }
        gif = *result;
    }
    report(state, gif, benchProbedFrameCount(gif));
    QFile::remove(gif);
}

void BM_FFmpegTwoPassPalette(benchmark::State& state)
{
    if (clip().path.isEmpty()) {
        state.SkipWithError("no clip (ffmpeg and the desktop fixture are needed)");
        return;
    }
    const QString gif = clip().dir.filePath(u"ffmpeg.gif"_s);
    for (auto _ : state) {
        if (!runBenchTool(u"ffmpeg"_s, {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-i"_s,
                                   clip().path, u"-vf"_s,
                                   u"fps=15,scale=960:-1:flags=bicubic,split[a][b];[a]palettegen[p];[b][p]paletteuse"_s,
                                   u"-loop"_s, u"0"_s, gif})) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
    }
    report(state, gif, benchProbedFrameCount(gif));
    QFile::remove(gif);
}

}  // namespace

BENCHMARK(BM_GIFConverter)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_FFmpegTwoPassPalette)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

#include "OffscreenBenchMain.h"
