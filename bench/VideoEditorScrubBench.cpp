// The video editor's timeline while the user scrubs: a VideoEditorState as App wires it over a
// 60 s 1920x1080 recording made by the bench in a temporary folder (30 fps, H.264 with a key
// frame every second, the desktop fixture panning slowly, testsrc2 without it), its frame strip
// extracted, the timeline shown 1200 points wide on a real X server. A press on the strip row,
// then 600 moves sweeping it back and forth 3 points apart, about 120 a second (the pointer's
// rate). For each move: from handing the move event to the timeline to the end of the event-loop
// turn that repainted it (the scrub, the state's writes, the seek asked of the player, the paint
// of every dirtied widget and its flush; the player decodes on its own thread and is not waited
// for). Prints p50, p99 and the maximum in milliseconds. Target: p99 under 16.7 ms (one 60 Hz
// frame).
// Runs itself on an X server of its own when $DISPLAY is not set.
// Run: taskset -c 8-10 build/rel/bench/dz_bench_VideoEditorScrub

#include "BenchFixture.h"
#include "PrivateDisplayWidgetsBench.h"

#include "App/SettingsCatalogue.h"
#include "App/Wiring/VideoEditorWiring.h"
#include "Features/VideoEditor/Components/VideoEditorVideoTimelineView.h"
#include "Platform/Media/MediaPlayer.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kScrubSeconds = 60;
constexpr int kScrubFps = 30;
constexpr int kScrubTimelineWidth = 1200;
constexpr int kScrubMoves = 600;
constexpr int kScrubStep = 3;            // points between moves
constexpr int kScrubMoveIntervalMs = 8;  // about 120 moves a second
constexpr double kScrubTargetP99Ms = 16.7;

bool scrubBenchFFmpeg(const QStringList& arguments)
{
    return runBenchTool(u"ffmpeg"_s, QStringList {u"-hide_banner"_s, u"-v"_s, u"error"_s, u"-nostdin"_s, u"-y"_s} + arguments);
}

// 60 s at 1920x1080: the fixture 10 % larger, cropped along a slow diagonal, so every frame differs.
bool writeScrubRecording(const QString& path)
{
    const QString fixture = benchFixturePath();
    QStringList input;
    QString filter;
    if (fixture.isEmpty()) {
        input = {u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=s=1920x1080:r=%1"_s.arg(kScrubFps)};
        filter = u"null"_s;
    } else {
        input = {u"-loop"_s, u"1"_s, u"-framerate"_s, QString::number(kScrubFps), u"-i"_s, fixture};
        filter = u"scale=2112:1188,crop=1920:1080:'t*%1':'t*%2'"_s.arg(192.0 / kScrubSeconds).arg(108.0 / kScrubSeconds);
    }
    return scrubBenchFFmpeg(input + QStringList {u"-t"_s, QString::number(kScrubSeconds), u"-vf"_s, filter, u"-c:v"_s,
                                                 u"libx264"_s, u"-preset"_s, u"veryfast"_s, u"-g"_s, QString::number(kScrubFps),
                                                 u"-pix_fmt"_s, u"yuv420p"_s, u"-movflags"_s, u"+faststart"_s, path});
}

// Notes a paint of the watched widget or of one inside it.
class ScrubPaintWatch : public QObject {
public:
    explicit ScrubPaintWatch(QWidget* widget) : m_widget(widget) { qApp->installEventFilter(this); }
    ~ScrubPaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_widget && watched->isWidgetType()
            && (watched == m_widget || m_widget->isAncestorOf(static_cast<QWidget*>(watched))))
            painted = true;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

double scrubPercentile(std::vector<double> sorted, double p)
{
    if (sorted.empty())
        return 0;
    const size_t index = std::min(sorted.size() - 1, size_t(p * double(sorted.size() - 1) + 0.5));
    return sorted[index];
}

void sendScrubMouse(QWidget* target, QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(x, 32);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void BM_TimelineScrubMove(benchmark::State& bench)
{
    static bool registered = false;
    if (!registered) {
        SettingsCatalogue::registerDefaults(UserDefaults::shared());
        registered = true;
    }
    static QTemporaryDir dir;
    static std::optional<QString> recording;
    if (!recording) {
        const QString path = dir.filePath(u"Recording-60s.mp4"_s);
        std::printf("making the 60 s recording (%s)\n", benchFixturePath().isEmpty() ? "testsrc2" : "desktop fixture");
        std::fflush(stdout);
        recording = writeScrubRecording(path) ? path : QString();
    }
    if (recording->isEmpty()) {
        bench.SkipWithError("ffmpeg could not make the recording");
        return;
    }

    auto state = makeVideoEditorState(PlatformServices::shared(), *recording);
    bool loaded = false;
    state->loadMetadata([&loaded] { loaded = true; });
    if (!waitFor([&] { return loaded && state->player().status() != MediaPlayer::Status::loading; }, 60000, 5)
        || state->player().status() != MediaPlayer::Status::ready) {
        bench.SkipWithError("the editor did not load the recording");
        return;
    }
    bool extracted = false;
    QObject::connect(&state->frameStrip(), &VideoEditorFrameStrip::extractionFinished, [&extracted] { extracted = true; });
    state->extractFrames();
    if (!waitFor([&] { return extracted; }, 120000, 5)) {
        bench.SkipWithError("the frame strip was not extracted");
        return;
    }

    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* timeline = new VideoEditorVideoTimelineView(*state, {}, &window);
    column->addWidget(timeline);
    window.resize(kScrubTimelineWidth, timeline->height());
    window.show();
    if (!waitFor([&] { return window.isVisible() && timeline->width() == kScrubTimelineWidth; }, 5000)) {
        bench.SkipWithError("the timeline was not shown 1200 points wide");
        return;
    }
    settle(300);

    std::vector<double> samples;
    for (auto _ : bench) {
        samples.clear();
        samples.reserve(kScrubMoves);
        int x = 10;
        int direction = 1;
        sendScrubMouse(timeline, QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton);
        settle(50);
        ScrubPaintWatch watch(timeline);
        for (int i = 0; i < kScrubMoves; ++i) {
            if (x + direction * kScrubStep > kScrubTimelineWidth - 10 || x + direction * kScrubStep < 10)
                direction = -direction;
            x += direction * kScrubStep;
            watch.painted = false;
            QElapsedTimer timer;
            timer.start();
            sendScrubMouse(timeline, QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
            QDeadlineTimer deadline(5000);
            while (!watch.painted && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            if (!watch.painted) {
                bench.SkipWithError("a scrub move was not repainted");
                break;
            }
            samples.push_back(ms);
            settle(kScrubMoveIntervalMs);
        }
        sendScrubMouse(timeline, QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton);
        settle(50);
        double total = 0;
        for (double s : samples)
            total += s;
        bench.SetIterationTime(total / 1000);
    }
    std::sort(samples.begin(), samples.end());
    const double p50 = scrubPercentile(samples, 0.50);
    const double p99 = scrubPercentile(samples, 0.99);
    const double max = samples.empty() ? 0 : samples.back();
    bench.counters["p50_ms"] = p50;
    bench.counters["p99_ms"] = p99;
    bench.counters["max_ms"] = max;
    bench.counters["moves"] = double(samples.size());
    std::printf("scrub move to repaint over %zu moves: p50 %.2f ms, p99 %.2f ms, max %.2f ms (target p99 < %.1f ms)\n",
                samples.size(), p50, p99, max, kScrubTargetP99Ms);
    std::fflush(stdout);
}

}  // namespace

BENCHMARK(BM_TimelineScrubMove)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

int main(int argc, char** argv) { return runWidgetsBenchOnDisplay(argc, argv, "VideoEditorScrubBench", true); }
