// How long the GUI thread stalls while the editor's save flow works: a 16 ms QTimer runs on the
// GUI thread and the bench keeps the largest lateness of its ticks (time since the previous tick
// less 16 ms) from the moment Save is pressed until the flow is idle again.
//   copy     a 60 s 1920x1080 30 fps recording (ffmpeg testsrc2, H.264, one AAC track, made once
//            per run in a temporary folder) with a manual 2x zoom over 10-20 s, so every frame goes
//            through the compositor, saved as a copy (VideoEditorSaveFlow, the exporter as App
//            wires it, dialogs answered by the bench).
//   gif      a 150-frame 640x360 GIF (testsrc2 at 15 fps through ffmpeg's palette filters)
//            resized in place to 50 %.
// Counters: stall_ms (target under 50), ticks (timer ticks seen), work_s (the save's length).
// Run: taskset -c 6-8 build/release/bench/dz_bench_VideoEditorSaveStall

#include "BenchEventWait.h"
#include "BenchFixture.h"
#include "BenchScratchHome.h"

#include "App/SettingsCatalogue.h"
#include "App/Wiring/VideoEditorWiring.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/VideoEditor/Managers/VideoEditorSaveFlow.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Media/MediaPlayer.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStallTickMs = 16;
constexpr int kStallTimeoutMs = 30 * 60 * 1000;

bool stallBenchFFmpeg(const QStringList& arguments)
{
    return runBenchTool(u"ffmpeg"_s, QStringList {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s} + arguments);
}

// The bench's files, made once per run.
struct StallFiles {
    QTemporaryDir dir;
    std::optional<QString> recording;
    std::optional<QString> gif;

    QString recordingPath()
    {
        if (!recording) {
            const QString path = dir.filePath(u"Recording.mp4"_s);
            std::printf("making the 60 s 1080p recording\n");
            std::fflush(stdout);
            recording = stallBenchFFmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=s=1920x1080:r=30"_s, u"-f"_s, u"lavfi"_s,
                                          u"-i"_s, u"sine=frequency=440:sample_rate=48000"_s, u"-t"_s, u"60"_s, u"-c:v"_s,
                                          u"libx264"_s, u"-preset"_s, u"veryfast"_s, u"-g"_s, u"30"_s, u"-pix_fmt"_s,
                                          u"yuv420p"_s, u"-c:a"_s, u"aac"_s, u"-ac"_s, u"2"_s, path})
                ? path
                : QString();
        }
        return *recording;
    }

    // A fresh copy of the GIF for each resize in place.
    QString gifCopy()
    {
        if (!gif) {
            const QString path = dir.filePath(u"source.gif"_s);
            gif = stallBenchFFmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=s=640x360:r=15:d=10"_s, u"-frames:v"_s, u"150"_s,
                                    u"-vf"_s, u"split[a][b];[a]palettegen[p];[b][p]paletteuse"_s, path})
                ? path
                : QString();
        }
        if (gif->isEmpty())
            return {};
        const QString copy = dir.filePath(u"party.gif"_s);
        QFile::remove(copy);
        return QFile::copy(*gif, copy) ? copy : QString();
    }
};

StallFiles& stallFiles()
{
    static StallFiles files;
    return files;
}

// Answers every alert with `answer` ("Save as Copy" of a video is 1, "Replace Original" of a GIF
// 0) and every panel with `panelAnswer`.
struct StallDialogs final : AnnotateWindowDialogs {
    int answer = 0;
    QString panelAnswer;
    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return panelAnswer; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return {}; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest&) override { return {answer, false}; }
    void showError(QWidget*, const QString&, const QString&) override {}
};

struct StallNoReveal final : FileManagerReveal {
    void reveal(const QString&, Completion) override {}
};

struct StallNoCloud final : CloudManaging {
    bool isConfigured() const override { return false; }
    void reserveUpload(const QString&, ReserveCompletion done) override { done(std::nullopt); }
    void upload(const QString&, const std::optional<QString>&, const std::optional<CloudUploadReservation>&, UploadCompletion) override {}
    void deleteByKey(const QString&, DeleteCompletion) override {}
};

struct StallRun {
    double stallMs = 0;
    int ticks = 0;
    double workSeconds = 0;
    bool ok = false;
};

// Presses Save on a flow over `state` and measures the GUI thread until the flow is idle.
StallRun measureSave(VideoEditorState& state, StallDialogs& dialogs)
{
    StallNoReveal reveal;
    StallNoCloud cloud;
    QWidget window;
    VideoEditorSaveFlow::Dependencies deps {
        .logger = DiagnosticLogger::shared(),
        .dialogs = dialogs,
        .fileAccess = SandboxFileAccessManager::shared(),
        .reveal = reveal,
        .cloud = cloud,
        .exporter = videoEditorExporterDependencies(),
        .ensureExportDirectory = [](const QString&) { return std::optional<QString>(); },
        .isTempFile = [](const QString&) { return false; },
        .updateHistoryFilePath = {},
        .copyEditedCaptureIfEnabled = {},
        .deleteRecordingMetadata = {},
        .dismissCard = {},
        .refreshItemThumbnail = {},
        .setCloudURL = {},
        .isUploadActionEnabled = [] { return false; },
        .copyText = {},
        .playSound = {},
    };
    VideoEditorSaveFlow flow(std::move(deps), state, std::nullopt, [&window] { return &window; }, [] {});

    StallRun run;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        run.stallMs = std::max(run.stallMs, double(sinceTick.nsecsElapsed()) / 1e6 - kStallTickMs);
        ++run.ticks;
        sinceTick.restart();
    });
    QElapsedTimer work;
    work.start();
    sinceTick.start();
    ticker.start(kStallTickMs);
    flow.showSaveConfirmation();
    run.ok = waitFor([&] { return !flow.isBusy(); }, kStallTimeoutMs, 5) && !state.hasUnsavedChanges();
    ticker.stop();
    run.workSeconds = double(work.nsecsElapsed()) / 1e9;
    return run;
}

void reportStall(benchmark::State& state, const StallRun& run, const char* what)
{
    state.SetIterationTime(run.workSeconds);
    state.counters["stall_ms"] = run.stallMs;
    state.counters["ticks"] = run.ticks;
    state.counters["work_s"] = run.workSeconds;
    std::printf("%s: longest GUI stall %.1f ms over %.1f s (%d ticks)\n", what, run.stallMs, run.workSeconds, run.ticks);
    std::fflush(stdout);
}

void BM_SaveStallCopy(benchmark::State& state)
{
    const QString recording = stallFiles().recordingPath();
    if (recording.isEmpty()) {
        state.SkipWithError("ffmpeg could not make the recording");
        return;
    }
    for (auto _ : state) {
        auto editor = makeVideoEditorState(PlatformServices::shared(), recording);
        bool loaded = false;
        editor->loadMetadata([&loaded] { loaded = true; });
        if (!waitFor([&] { return loaded && editor->player().status() != MediaPlayer::Status::loading; }, 60000, 5)) {
            state.SkipWithError("the editor did not load the recording");
            return;
        }
        const QUuid zoom = editor->addZoom(11);
        ZoomSegmentUpdate update;
        update.startTime = 10;
        update.duration = 10;
        update.zoomType = ZoomType::manual;
        update.zoomCenter = QPointF(0.3, 0.6);
        editor->updateZoom(zoom, update);
        StallDialogs dialogs;
        dialogs.answer = 1;
        dialogs.panelAnswer = stallFiles().dir.filePath(u"Recording_copy.mp4"_s);
        const StallRun run = measureSave(*editor, dialogs);
        QFile::remove(dialogs.panelAnswer);
        if (!run.ok) {
            state.SkipWithError("the copy was not saved");
            return;
        }
        reportStall(state, run, "copy of the 60 s 1080p recording with a zoom");
    }
}

void BM_SaveStallGIFInPlace(benchmark::State& state)
{
    for (auto _ : state) {
        const QString gif = stallFiles().gifCopy();
        if (gif.isEmpty()) {
            state.SkipWithError("ffmpeg could not make the GIF");
            return;
        }
        auto editor = makeVideoEditorState(PlatformServices::shared(), gif);
        bool loaded = false;
        editor->loadMetadata([&loaded] { loaded = true; });
        if (!waitFor([&] { return loaded; }, 60000, 5)) {
            state.SkipWithError("the editor did not load the GIF");
            return;
        }
        ExportSettings half = editor->exportSettings();
        half.dimensionPreset = ExportDimensionPreset::percent50;
        editor->updateExportSettings(half);
        StallDialogs dialogs;
        const StallRun run = measureSave(*editor, dialogs);
        if (!run.ok) {
            state.SkipWithError("the GIF was not resized");
            return;
        }
        reportStall(state, run, "150-frame GIF resized in place");
    }
}

} // namespace

BENCHMARK(BM_SaveStallCopy)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_SaveStallGIFInPlace)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseManualTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every folder of the program in a scratch home, before anything reads the paths.
    QTemporaryDir scratch;
    pointHomeAtScratch(scratch.path());
    QApplication app(argc, argv);
    SettingsCatalogue::registerDefaults(UserDefaults::shared());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
