// The editor's preview playing whole clips with a zoom and a canvas background, beside ffplay
// playing the same files in its own window on the same X server. Clips are made by the ffmpeg
// command in a temporary folder: 60 s of 1920x1080 at 30 and at 60 fps (DZ_PLAYBACK_SECONDS
// shortens them), H.264, each frame showing its number as 12 blocks across the middle of the
// picture, so a presented canvas says which frame it holds.
//   ours    the player section (1280x720 points) over an editor state as App wires it, zoom 1.5x at
//           the centre for the whole clip, a gradient canvas with 60 px of padding, from play to
//           the end: dropped frames (numbers never presented, and presentation gaps over 1.5
//           frame intervals), the present-interval p50/p99/max and the process's CPU time.
//   ffplay  `ffplay -autoexit -stats` with its SDL window on the same server: its own drop count
//           (fd= of its last status line) and the child's CPU time. It reports no present
//           intervals, so those are ours alone.
// Target: no dropped frame, and a p99 no worse than one frame interval plus ffplay's jitter.
// Without $DISPLAY it runs on a server of its own. Release build: under the sanitizers the
// figures mean nothing.
// Run: build/release/bench/dz_bench_VideoEditorPlayback

#include "BenchEventWait.h"
#include "BenchFixture.h"
#include "PrivateDisplayBench.h"

#include "App/Wiring/VideoEditorWiring.h"
#include "Features/VideoEditor/Components/VideoEditorVideoPlayerSection.h"
#include "Platform/Media/MediaPlayer.h"
#include "Platform/PlatformServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBits = 12;
constexpr int kSmallWidth = 192, kSmallHeight = 108;
constexpr int kBlockLeft = 48, kBlockWidth = 8;  // in the small picture: the middle half
constexpr double kZoom = 1.5;

// A counter clip: made small (geq is slow) and scaled up without smoothing.
bool writePlaybackClip(const QString& path, int fps, int seconds)
{
    const QString lum = u"if(between(X,%1,%2),if(mod(floor(N/pow(2,floor((X-%1)/%3))),2),235,16),"
                        "64+40*sin(2*PI*(X+Y+N)/96))"_s.arg(kBlockLeft).arg(kBlockLeft + kBits * kBlockWidth - 1).arg(kBlockWidth);
    const QString source = u"color=black:s=%1x%2:r=%3:d=%4,format=yuv420p,geq=lum='%5':cb=128:cr=128,scale=1920:1080:flags=neighbor"_s
                               .arg(kSmallWidth).arg(kSmallHeight).arg(fps).arg(seconds).arg(lum);
    return runBenchTool(u"ffmpeg"_s, {u"-hide_banner"_s, u"-v"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-f"_s, u"lavfi"_s,
                                      u"-i"_s, source, u"-c:v"_s, u"libx264"_s, u"-preset"_s, u"veryfast"_s, u"-g"_s,
                                      QString::number(fps), u"-pix_fmt"_s, u"yuv420p"_s, path});
}

double cpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The frame number a presented canvas shows, -1 when its blocks cannot be read.
int presentedNumber(const VideoEditorVideoPlayerSection& section)
{
    const QImage& image = section.presentedFrame();
    if (image.isNull())
        return -1;
    const PreviewCanvasLayout layout = section.canvasLayout();
    const QRectF d = layout.displayedVideo;
    const double ratio = image.devicePixelRatio();
    int number = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const double u = (kBlockLeft + kBlockWidth * (bit + 0.5)) / kSmallWidth;
        const double x = d.left() + ((u - 0.5) * kZoom + 0.5) * d.width() - layout.canvas.left();
        const double y = d.center().y() - layout.canvas.top();
        const QPoint p(int(x * ratio), int(y * ratio));
        if (!image.rect().contains(p))
            return -1;
        if (qGray(image.pixel(p)) > 128)
            number |= 1 << bit;
    }
    return number;
}

struct PlaybackFigures {
    int frames = 0;
    int presented = 0;
    int missing = 0;
    int gaps = 0;
    double p50 = 0, p99 = 0, max = 0;  // ms
    double cpu = 0;                    // s
    double wall = 0;                   // s
};

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5))];
}

PlaybackFigures playInPreview(const QString& path, int fps, int seconds)
{
    PlaybackFigures figures;
    figures.frames = fps * seconds;
    auto state = makeVideoEditorState(PlatformServices::shared(), path);
    if (!waitFor([&] { return state->player().status() != MediaPlayer::Status::loading; }, 20000))
        return figures;
    bool loaded = false;
    state->loadMetadata([&] { loaded = true; });
    waitFor([&] { return loaded; }, 20000);
    const QUuid zoom = state->addZoom(1);
    ZoomSegmentUpdate whole;
    whole.startTime = 0.0;
    whole.duration = double(seconds);
    whole.zoomLevel = kZoom;
    whole.zoomCenter = QPointF(0.5, 0.5);
    whole.zoomType = ZoomType::manual;
    state->updateZoom(zoom, whole);
    state->background().setBackgroundStyle(BackgroundStyle::gradient(GradientPreset::bluePurple));
    state->background().setBackgroundPadding(60);
    state->background().setBackgroundCornerRadius(24);
    state->background().setBackgroundShadowIntensity(0.5);

    VideoEditorVideoPlayerSection section(*state);
    section.resize(1280, 720);
    section.show();
    settle(500);
    state->seek(MediaTime::fromSeconds(0.5, 600));  // past the zoom's ramp
    settle(500);

    std::set<int> shown;
    std::vector<double> intervals;
    QElapsedTimer clock;
    qint64 last = -1;
    QObject::connect(&section, &VideoEditorVideoPlayerSection::framePresented, &section, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (!state->playbackState().isPlaying())
            return;
        if (last >= 0)
            intervals.push_back(double(now - last) / 1e6);
        last = now;
        const int n = presentedNumber(section);
        if (n >= 0)
            shown.insert(n);
    });
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    clock.start();
    state->play();
    waitFor([&] { return !state->playbackState().isPlaying(); }, (seconds + 30) * 1000, 5);
    figures.wall = double(clock.nsecsElapsed()) / 1e9;
    figures.cpu = cpuSeconds(RUSAGE_SELF) - cpuBefore;
    figures.presented = int(shown.size());
    if (!shown.empty()) {
        const int first = *shown.begin(), lastShown = *shown.rbegin();
        figures.missing = (lastShown - first + 1) - int(shown.size());
    }
    const double interval = 1000.0 / fps;
    figures.gaps = int(std::ranges::count_if(intervals, [&](double ms) { return ms > 1.5 * interval; }));
    figures.p50 = percentile(intervals, 0.5);
    figures.p99 = percentile(intervals, 0.99);
    figures.max = intervals.empty() ? 0 : *std::ranges::max_element(intervals);
    return figures;
}

struct FFplayFigures {
    int drops = -1;
    double cpu = 0;
    double wall = 0;
};

FFplayFigures playInFFplay(const QString& path)
{
    FFplayFigures figures;
    QProcess ffplay;
    ffplay.setProcessChannelMode(QProcess::MergedChannels);
    const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer clock;
    clock.start();
    ffplay.start(u"ffplay"_s, {u"-hide_banner"_s, u"-autoexit"_s, u"-stats"_s, u"-an"_s, u"-x"_s, u"1280"_s, u"-y"_s,
                               u"720"_s, path});
    if (!ffplay.waitForStarted(10000))
        return figures;
    QByteArray output;
    while (!ffplay.waitForFinished(200))
        output += ffplay.readAll();
    output += ffplay.readAll();
    figures.wall = double(clock.nsecsElapsed()) / 1e9;
    figures.cpu = cpuSeconds(RUSAGE_CHILDREN) - cpuBefore;
    const QRegularExpression drops(u"fd=\\s*(\\d+)"_s);
    auto it = drops.globalMatch(QString::fromUtf8(output));
    while (it.hasNext())
        figures.drops = it.next().captured(1).toInt();
    return figures;
}

int runPlaybackBench()
{
    const int seconds = qEnvironmentVariableIntValue("DZ_PLAYBACK_SECONDS") > 0 ? qEnvironmentVariableIntValue("DZ_PLAYBACK_SECONDS") : 60;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    std::printf("%-10s %7s %9s %7s %5s %8s %8s %8s %8s %8s | %12s %11s\n", "clip", "frames", "presented", "missing",
                "gaps", "p50 ms", "p99 ms", "max ms", "cpu s", "wall s", "ffplay drops", "ffplay cpu s");
    for (const int fps : {30, 60}) {
        const QString path = dir.filePath(u"clip%1.mp4"_s.arg(fps));
        if (!writePlaybackClip(path, fps, seconds)) {
            std::fprintf(stderr, "ffmpeg could not make the %d fps clip\n", fps);
            return 1;
        }
        const PlaybackFigures ours = playInPreview(path, fps, seconds);
        const FFplayFigures theirs = playInFFplay(path);
        std::printf("1080p%-5d %7d %9d %7d %5d %8.2f %8.2f %8.2f %8.2f %8.2f | %12d %11.2f\n", fps, ours.frames,
                    ours.presented, ours.missing, ours.gaps, ours.p50, ours.p99, ours.max, ours.cpu, ours.wall,
                    theirs.drops, theirs.cpu);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return runOnPrivateDisplay(argc, argv, "VideoEditorPlayback");
    if (!privateDisplayReachable("VideoEditorPlayback"))
        return 0;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    return runPlaybackBench();
}
