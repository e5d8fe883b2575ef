// The video editor's export end to end, as App wires it, beside the ffmpeg command doing the same.
// The bench makes its recordings once per run in a temporary folder: 1920x1080 at 30 fps, H.264
// with a key frame every second, the desktop fixture panning slowly (testsrc2 without it) and two
// AAC sound tracks (a 440 Hz and a 1 kHz tone), 60 s and 180 s long.
//   export   a VideoEditorState over the 60 s recording (makeVideoEditorState) with the range
//            2–58 s kept, an automatic 2x zoom at 10–18 s (its camera path built from a pointer
//            track handed to the state's recording info: the file has no record of its own), a
//            manual 2x zoom at 30–38 s and a 1.5x speed segment over the whole kept range, sound
//            kept; exported with videoEditorExporterDependencies(), from the call until the
//            future finished (the composed transcode and the mix of the two tracks into one).
//            Beside it, ffmpeg from the same file: -ss 2 -t 56, setpts=PTS/1.5 at 30 fps,
//            atempo=1.5 on both tracks, amix of the two at full volume, libx264 veryfast CRF 18
//            yuv420p with a key frame a second, AAC 192 kbit/s stereo at 48 kHz, as the pipeline
//            encodes (ffmpeg draws no zoom). Counters: ours_s, ffmpeg_s, ratio (ours/ffmpeg;
//            target at most 1.2) and what ffprobe reads back (durations, sound tracks).
//   same work  the same edit without the two zooms, so both sides do the same work: trim, 1.5x
//            picture and sound (atempo on both), the two tracks mixed into one, the same encode.
//            The two take turns, who goes first alternating between repetitions. Counters as
//            above; target: ratio at most 1.
//   memory   the same edit of the 60 s and of the 180 s recording (kept 2 s to 2 s before the
//            end), each exported by a child run of this program that does nothing else; the
//            child reads its own VmHWM once the state is loaded and edited and again when the
//            export finished. Counters: before_mb, peak_mb, growth_mb (peak − before), export_s
//            and, on the 180 s run, growth_vs_60 (target about 1: flat).
// Run: taskset -c 8-10 build/rel/bench/dz_bench_VideoExport

#include "BenchEventWait.h"
#include "BenchFixture.h"
#include "BenchScratchHome.h"

#include "App/SettingsCatalogue.h"
#include "App/Wiring/VideoEditorWiring.h"
#include "Platform/Media/MediaPlayer.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingMetadata.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kExportFps = 30;
constexpr double kExportKeptMargin = 2;  // seconds cut at each end
constexpr double kExportRate = 1.5;
constexpr int kExportTimeoutMs = 30 * 60 * 1000;
constexpr const char* kExportChildFlag = "--export-child";

bool exportBenchFFmpeg(const QStringList& arguments)
{
    return runBenchTool(u"ffmpeg"_s, QStringList {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s} + arguments);
}

double exportProbedDuration(const QString& file)
{
    return benchProbe(file, u"format=duration"_s).toDouble();
}

int exportProbedSoundTracks(const QString& file)
{
    return int(benchProbe(file, u"stream=codec_type"_s).split(u'\n').count(u"audio"_s));
}

// A recording of `seconds` at 1920x1080: the fixture 10 % larger, cropped along a slow diagonal,
// with a 440 Hz and a 1 kHz track.
bool writeExportRecording(const QString& path, int seconds)
{
    const QString fixture = benchFixturePath();
    QStringList input;
    QString filter;
    if (fixture.isEmpty()) {
        input = {u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=s=1920x1080:r=%1"_s.arg(kExportFps)};
        filter = u"null"_s;
    } else {
        input = {u"-loop"_s, u"1"_s, u"-framerate"_s, QString::number(kExportFps), u"-i"_s, fixture};
        filter = u"scale=2112:1188,crop=1920:1080:'t*%1':'t*%2'"_s.arg(192.0 / seconds).arg(108.0 / seconds);
    }
    input += {u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:sample_rate=48000"_s,
              u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=1000:sample_rate=48000"_s};
    return exportBenchFFmpeg(input + QStringList {u"-t"_s, QString::number(seconds), u"-map"_s, u"0:v"_s, u"-map"_s, u"1:a"_s,
                                                  u"-map"_s, u"2:a"_s, u"-vf"_s, filter, u"-c:v"_s, u"libx264"_s, u"-preset"_s,
                                                  u"veryfast"_s, u"-g"_s, QString::number(kExportFps), u"-pix_fmt"_s, u"yuv420p"_s,
                                                  u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"128k"_s, u"-ac"_s, u"2"_s, u"-movflags"_s,
                                                  u"+faststart"_s, path});
}

// The recordings, made once per run, each when first asked for; empty when ffmpeg failed.
struct ExportRecordings {
    QTemporaryDir dir;
    std::optional<QString> short60;
    std::optional<QString> long180;

    QString recording(int seconds)
    {
        std::optional<QString>& slot = seconds == 60 ? short60 : long180;
        if (!slot) {
            const QString path = dir.filePath(u"Recording-%1s.mp4"_s.arg(seconds));
            std::printf("making the %d s recording (%s)\n", seconds, benchFixturePath().isEmpty() ? "testsrc2" : "desktop fixture");
            std::fflush(stdout);
            slot = writeExportRecording(path, seconds) ? path : QString();
        }
        return *slot;
    }
};

ExportRecordings& exportRecordings()
{
    static ExportRecordings recordings;
    return recordings;
}

// A pointer at 60 Hz over `seconds`, top-left normalised: slow loops over the picture with rests.
RecordingMetadata exportPointerRecord(double seconds)
{
    RecordingMetadata record;
    record.captureSize = QSizeF(1920, 1080);
    record.samplesPerSecond = 60;
    const int count = int(seconds * record.samplesPerSecond);
    record.mouseSamples.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / record.samplesPerSecond;
        // Moves for two seconds, rests for one.
        const double moving = std::floor(t / 3) * 2 + std::min(std::fmod(t, 3.0), 2.0);
        const double x = 0.5 + 0.35 * std::sin(moving * 0.7);
        const double y = 0.5 + 0.3 * std::sin(moving * 1.1 + std::numbers::pi / 3);
        record.mouseSamples.push_back({t, x, y, true});
    }
    return record;
}

// The edited state over `recording`, loaded, as the editor window holds it, with the two zooms
// or without; null on a failure (said on standard error).
std::unique_ptr<VideoEditorState> exportEditedState(const QString& recording, bool zooms = true)
{
    auto state = makeVideoEditorState(PlatformServices::shared(), recording);
    bool loaded = false;
    state->loadMetadata([&loaded] { loaded = true; });
    if (!waitFor([&] { return loaded && state->player().status() != MediaPlayer::Status::loading; }, 60000, 5)) {
        std::fprintf(stderr, "the editor did not load %s\n", qPrintable(recording));
        return nullptr;
    }
    const double length = state->duration().seconds();
    if (length < 2 * kExportKeptMargin + 40 || state->audioTrackRoles().size() != 2) {
        std::fprintf(stderr, "the editor read %.2f s and %zu sound tracks\n", length, state->audioTrackRoles().size());
        return nullptr;
    }
    state->setTrimStart(MediaTime::fromSeconds(kExportKeptMargin, 600), true);
    state->setTrimEnd(MediaTime::fromSeconds(length - kExportKeptMargin, 600), true);
    // The pointer track a recording's record would carry: automatic zooms follow it.
    state->recordingInfo().setRecordingMetadata(exportPointerRecord(length));
    if (!zooms) {
        if (!state->addSpeed(kExportKeptMargin, length - kExportKeptMargin, kExportRate)) {
            std::fprintf(stderr, "the editor took no speed segment\n");
            return nullptr;
        }
        return state;
    }

    const QUuid automatic = state->addZoom(11);
    ZoomSegmentUpdate followed;
    followed.startTime = 10;
    followed.duration = 8;
    followed.zoomType = ZoomType::auto_;
    state->updateZoom(automatic, followed);
    const QUuid manual = state->addZoom(31);
    ZoomSegmentUpdate fixed;
    fixed.startTime = 30;
    fixed.duration = 8;
    fixed.zoomType = ZoomType::manual;
    fixed.zoomCenter = QPointF(0.3, 0.6);
    state->updateZoom(manual, fixed);
    if (!state->addSpeed(kExportKeptMargin, length - kExportKeptMargin, kExportRate)) {
        std::fprintf(stderr, "the editor took no speed segment\n");
        return nullptr;
    }
    if (state->autoZoomSegmentCount() != 1 || state->autoFocusPath(state->timeline().zoomSegments().front()).isEmpty()) {
        std::fprintf(stderr, "the automatic zoom has no camera path\n");
        return nullptr;
    }
    return state;
}

// Exports `state` to `destination` through the wired exporter; the error's text, empty on success.
QString exportThroughWiring(VideoEditorState& state, const QString& destination)
{
    auto future = VideoEditorExporter::exportTrimmed(videoEditorExporterDependencies(), state, destination);
    QFutureWatcher<VideoEditorExporter::Outcome> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    QTimer::singleShot(kExportTimeoutMs, &loop, &QEventLoop::quit);
    if (!future.isFinished())
        loop.exec();
    if (!future.isFinished())
        return u"the export timed out"_s;
    const auto outcome = future.result();
    return outcome ? QString() : outcome.error().description();
}

// ffmpeg's export of the kept range of a `length` s recording; whether it succeeded.
bool exportWithFFmpeg(const QString& recording, double length, const QString& destination)
{
    const double kept = length - 2 * kExportKeptMargin;
    const QString tempo = u"atempo=%1"_s.arg(kExportRate);
    const QString graph = u"[0:v:0]setpts=PTS/%1[v];[0:a:0]%2[a0];[0:a:1]%2[a1];[a0][a1]amix=inputs=2:normalize=0[a]"_s.arg(kExportRate)
                              .arg(tempo);
    return exportBenchFFmpeg({u"-ss"_s, QString::number(kExportKeptMargin), u"-t"_s, QString::number(kept), u"-i"_s, recording,
                              u"-filter_complex"_s, graph, u"-map"_s, u"[v]"_s, u"-map"_s, u"[a]"_s, u"-r"_s,
                              QString::number(kExportFps), u"-c:v"_s, u"libx264"_s, u"-preset"_s, u"veryfast"_s, u"-crf"_s, u"18"_s,
                              u"-pix_fmt"_s, u"yuv420p"_s, u"-g"_s, QString::number(kExportFps), u"-c:a"_s, u"aac"_s, u"-b:a"_s,
                              u"192k"_s, u"-ar"_s, u"48000"_s, u"-ac"_s, u"2"_s, u"-movflags"_s, u"+faststart"_s, destination});
}

// One turn of ours (the wired export of the edit, with or without zooms) and of ffmpeg, in the
// given order; the seconds of each, or a failure's text.
struct ExportTurn {
    double ours = 0;
    double ffmpeg = 0;
    QString failure;
};

ExportTurn exportTurn(const QString& recording, bool zooms, bool ffmpegFirst, const QString& ours, const QString& theirs)
{
    ExportTurn turn;
    auto edited = exportEditedState(recording, zooms);
    if (!edited) {
        turn.failure = u"the edit could not be made"_s;
        return turn;
    }
    const double length = edited->duration().seconds();
    const auto runFFmpeg = [&] {
        QElapsedTimer timer;
        timer.start();
        const bool ran = exportWithFFmpeg(recording, length, theirs);
        turn.ffmpeg = double(timer.nsecsElapsed()) / 1e9;
        if (!ran)
            turn.failure = u"ffmpeg failed"_s;
    };
    if (ffmpegFirst)
        runFFmpeg();
    if (turn.failure.isEmpty()) {
        QElapsedTimer timer;
        timer.start();
        turn.failure = exportThroughWiring(*edited, ours);
        turn.ours = double(timer.nsecsElapsed()) / 1e9;
    }
    edited.reset();
    if (!ffmpegFirst && turn.failure.isEmpty())
        runFFmpeg();
    return turn;
}

void BM_VideoExportSameWork(benchmark::State& state)
{
    static int repetition = 0;
    const QString recording = exportRecordings().recording(60);
    if (recording.isEmpty()) {
        state.SkipWithError("no recording (ffmpeg is needed)");
        return;
    }
    const QString ours = exportRecordings().dir.filePath(u"Export-same.mp4"_s);
    const QString theirs = exportRecordings().dir.filePath(u"Export-same-ffmpeg.mp4"_s);
    double oursSeconds = 0;
    double ffmpegSeconds = 0;
    for (auto _ : state) {
        const ExportTurn turn = exportTurn(recording, false, repetition++ % 2 == 1, ours, theirs);
        if (!turn.failure.isEmpty()) {
            state.SkipWithError(turn.failure.toUtf8().constData());
            return;
        }
        state.SetIterationTime(turn.ours);
        oursSeconds += turn.ours;
        ffmpegSeconds += turn.ffmpeg;
    }
    const double runs = double(state.iterations());
    state.counters["ours_s"] = oursSeconds / runs;
    state.counters["ffmpeg_s"] = ffmpegSeconds / runs;
    state.counters["ratio"] = oursSeconds / ffmpegSeconds;
    state.counters["ours_out_s"] = exportProbedDuration(ours);
    state.counters["ffmpeg_out_s"] = exportProbedDuration(theirs);
    state.counters["ours_tracks"] = exportProbedSoundTracks(ours);
    state.counters["ffmpeg_tracks"] = exportProbedSoundTracks(theirs);
}

void BM_VideoExport(benchmark::State& state)
{
    const QString recording = exportRecordings().recording(60);
    if (recording.isEmpty()) {
        state.SkipWithError("no recording (ffmpeg is needed)");
        return;
    }
    const QString ours = exportRecordings().dir.filePath(u"Export.mp4"_s);
    const QString theirs = exportRecordings().dir.filePath(u"Export-ffmpeg.mp4"_s);
    double oursSeconds = 0;
    double ffmpegSeconds = 0;
    for (auto _ : state) {
        auto edited = exportEditedState(recording);
        if (!edited) {
            state.SkipWithError("the edit could not be made");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        const QString failure = exportThroughWiring(*edited, ours);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (!failure.isEmpty()) {
            state.SkipWithError(failure.toUtf8().constData());
            return;
        }
        state.SetIterationTime(seconds);
        oursSeconds += seconds;
        const double length = edited->duration().seconds();
        edited.reset();

        timer.restart();
        const bool ran = exportWithFFmpeg(recording, length, theirs);
        ffmpegSeconds += double(timer.nsecsElapsed()) / 1e9;
        if (!ran) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
    }
    const double runs = double(state.iterations());
    state.counters["ours_s"] = oursSeconds / runs;
    state.counters["ffmpeg_s"] = ffmpegSeconds / runs;
    state.counters["ratio"] = oursSeconds / ffmpegSeconds;
    state.counters["ours_out_s"] = exportProbedDuration(ours);
    state.counters["ffmpeg_out_s"] = exportProbedDuration(theirs);
    state.counters["ours_tracks"] = exportProbedSoundTracks(ours);
    state.counters["ffmpeg_tracks"] = exportProbedSoundTracks(theirs);
}

// What a child run reported of its export.
struct ExportChildReport {
    double beforeKb = 0;
    double peakKb = 0;
    double exportSeconds = 0;
};

// The process's VmHWM in kB; 0 when /proc does not say.
double exportHighWaterKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble();
    return 0;
}

// The child run: the edit of `recording` exported to `destination`; prints its report line.
int runExportChild(const QString& recording, const QString& destination)
{
    auto edited = exportEditedState(recording);
    if (!edited)
        return 1;
    const double before = exportHighWaterKb();
    QElapsedTimer timer;
    timer.start();
    const QString failure = exportThroughWiring(*edited, destination);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "the export failed: %s\n", qPrintable(failure));
        return 1;
    }
    std::printf("export-child before_kb=%.0f peak_kb=%.0f export_s=%.3f\n", before, exportHighWaterKb(), seconds);
    std::fflush(stdout);
    return 0;
}

std::optional<ExportChildReport> exportInChild(const QString& recording, const QString& destination, QString& failure)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kExportChildFlag), recording, destination});
    if (!child.waitForFinished(kExportTimeoutMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        failure = QString::fromUtf8(child.readAllStandardError()).trimmed();
        if (failure.isEmpty())
            failure = u"the child run failed"_s;
        return std::nullopt;
    }
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split(u'\n')) {
        if (!line.startsWith(u"export-child "_s))
            continue;
        ExportChildReport report;
        for (const QString& field : line.mid(13).split(u' ')) {
            const QString key = field.section(u'=', 0, 0);
            const double value = field.section(u'=', 1).toDouble();
            if (key == u"before_kb"_s)
                report.beforeKb = value;
            else if (key == u"peak_kb"_s)
                report.peakKb = value;
            else if (key == u"export_s"_s)
                report.exportSeconds = value;
        }
        return report;
    }
    failure = u"the child run said nothing"_s;
    return std::nullopt;
}

double g_exportGrowth60Mb = 0;

void BM_VideoExportPeakMemory(benchmark::State& state)
{
    const int seconds = int(state.range(0));
    const QString recording = exportRecordings().recording(seconds);
    if (recording.isEmpty()) {
        state.SkipWithError("no recording (ffmpeg is needed)");
        return;
    }
    const QString destination = exportRecordings().dir.filePath(u"Export-child-%1s.mp4"_s.arg(seconds));
    ExportChildReport report;
    for (auto _ : state) {
        QString failure;
        const auto ran = exportInChild(recording, destination, failure);
        if (!ran) {
            state.SkipWithError(failure.toUtf8().constData());
            return;
        }
        report = *ran;
        state.SetIterationTime(report.exportSeconds);
    }
    const double growthMb = (report.peakKb - report.beforeKb) / 1024;
    state.counters["before_mb"] = report.beforeKb / 1024;
    state.counters["peak_mb"] = report.peakKb / 1024;
    state.counters["growth_mb"] = growthMb;
    state.counters["export_s"] = report.exportSeconds;
    state.counters["out_s"] = exportProbedDuration(destination);
    if (seconds == 60)
        g_exportGrowth60Mb = growthMb;
    else if (g_exportGrowth60Mb > 0)
        state.counters["growth_vs_60"] = growthMb / g_exportGrowth60Mb;
    QFile::remove(destination);
}

} // namespace

BENCHMARK(BM_VideoExport)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseManualTime();
BENCHMARK(BM_VideoExportSameWork)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(4)->UseManualTime();
BENCHMARK(BM_VideoExportPeakMemory)->Arg(60)->Arg(180)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool child = argc == 4 && std::strcmp(argv[1], kExportChildFlag) == 0;
    // Every folder of the program in a scratch home (the child shares its parent's), before
    // anything reads the paths.
    std::optional<QTemporaryDir> scratch;
    if (!child) {
        scratch.emplace();
        pointHomeAtScratch(scratch->path());
    }
    QGuiApplication app(argc, argv);
    SettingsCatalogue::registerDefaults(UserDefaults::shared());
    if (child)
        return runExportChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
