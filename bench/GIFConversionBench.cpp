// Video to GIF: our converter against FFmpeg's two-pass palette filters at the same settings
// (15 fps, 960 pixels wide, bicubic scaling, full dithering), on two 10 s 1080p clips made from the
// desktop fixture: one panning slowly over it so that every frame differs, one a screen recording
// that mostly stands still (a pointer moving over the desktop, a few lines of text appearing).
// Counters: the GIF's size and frame count.

#include "BenchFixture.h"

#include "Platform/Media/VideoFrameReader.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/GIFConverter.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A clip of the fixture drawn through `filter`, made once per run.
struct Clip {
    QTemporaryDir dir;
    QString path;

    explicit Clip(const QString& filter)
    {
        const QString fixture = benchFixturePath();
        if (fixture.isEmpty())
            return;
        const QString file = dir.filePath(u"clip.mp4"_s);
        if (runBenchTool(u"ffmpeg"_s, {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-loop"_s,
                                   u"1"_s, u"-framerate"_s, u"30"_s, u"-i"_s, fixture, u"-t"_s, u"10"_s, u"-vf"_s,
                                   filter, u"-c:v"_s, u"libx264"_s, u"-preset"_s, u"veryfast"_s, u"-pix_fmt"_s,
                                   u"yuv420p"_s, file}))
            path = file;
    }
};

using ClipSource = Clip& (*)();

// A 10 % larger picture cropped along a slow diagonal: every frame moves by a fraction of a pixel
// to a few pixels.
Clip& panningClip()
{
    static Clip c(u"scale=2112:1188,crop=1920:1080:'t*19':'t*10.8'"_s);
    return c;
}

// The still desktop with a small pointer crossing it and three lines of text appearing one by one.
Clip& mostlyStillClip()
{
    static const QString font = u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s;
    const auto line = [](const QString& text, int y, const QString& from) {
        return u"drawtext=fontfile=%1:text='%2':x=620:y=%3:fontsize=22:fontcolor=white:box=1:boxcolor=black:"
               "enable='gte(t,%4)'"_s.arg(font, text).arg(y).arg(from);
    };
    static Clip c(u"color=white:s=14x22:r=30,drawbox=w=14:h=22:color=black:t=2[pointer];"
                  "[in][pointer]overlay=x='300+t*110':y='260+t*45':shortest=1,"_s
                  + line(u"make bench"_s, 540, u"2"_s) + u","_s + line(u"ninja\\: no work to do."_s, 570, u"4"_s)
                  + u","_s + line(u"ctest -R gif"_s, 600, u"6.5"_s));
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

void BM_GIFConverter(benchmark::State& state, ClipSource source)
{
    Clip& clip = source();
    if (clip.path.isEmpty()) {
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
        const auto result = converter.convertNow(clip.path, {.fps = 15, .maxWidth = 960, .loopCount = 0}, {}, {});
        if (!result) {
            state.SkipWithError(result.error().description().toUtf8().constData());
            return;
        }
        gif = *result;
    }
    report(state, gif, benchProbedFrameCount(gif));
    QFile::remove(gif);
}

void BM_FFmpegTwoPassPalette(benchmark::State& state, ClipSource source)
{
    Clip& clip = source();
    if (clip.path.isEmpty()) {
        state.SkipWithError("no clip (ffmpeg and the desktop fixture are needed)");
        return;
    }
    const QString gif = clip.dir.filePath(u"ffmpeg.gif"_s);
    for (auto _ : state) {
        if (!runBenchTool(u"ffmpeg"_s, {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-i"_s,
                                   clip.path, u"-vf"_s,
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

BENCHMARK_CAPTURE(BM_GIFConverter, panning, &panningClip)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_CAPTURE(BM_FFmpegTwoPassPalette, panning, &panningClip)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GIFConverter, mostlyStill, &mostlyStillClip)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FFmpegTwoPassPalette, mostlyStill, &mostlyStillClip)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

#include "OffscreenBenchMain.h"
