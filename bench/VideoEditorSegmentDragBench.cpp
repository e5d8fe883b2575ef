// Repaint per move of a segment drag on the editor's speed track: a 60 s 1920x1080 recording
// made by the bench, its state as App wires it, the track shown 1200 points wide with a few speed
// and zoom segments. One press on a block's middle, then 1200 moves at 120 a second (a steady
// clock of the bench's own advanced 1/120 a move, so the state is written every fourth move as at
// that rate), swinging 300 points left and right. Per move: from sending the move event to the end
// of the track's repaint, any state write included. Prints p50, p99 and max in milliseconds.
// Target: p99 under 16.7 ms (one frame at 60 Hz).
// Run: build/release/bench/dz_bench_VideoEditorSegmentDrag

#include "BenchEventWait.h"
#include "BenchFixture.h"

#include "App/Wiring/VideoEditorWiring.h"
#include "Features/VideoEditor/Components/VideoEditorSegmentTrack.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/SteadyClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool writeSegmentDragRecording(const QString& path)
{
    return runBenchTool(u"ffmpeg"_s, {u"-hide_banner"_s, u"-v"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-f"_s, u"lavfi"_s,
                                      u"-i"_s, u"testsrc2=s=1920x1080:r=30"_s, u"-t"_s, u"60"_s, u"-c:v"_s, u"libx264"_s,
                                      u"-preset"_s, u"ultrafast"_s, u"-g"_s, u"30"_s, u"-pix_fmt"_s, u"yuv420p"_s, path});
}

void sendSegmentDragMouse(QWidget* widget, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

double segmentDragPercentile(std::vector<double> values, double p)
{
    std::ranges::sort(values);
    const auto index = std::min(values.size() - 1, size_t(std::ceil(p * double(values.size())) - 1));
    return values.at(index);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"recording-1080p.mp4"_s);
    std::printf("making the recording\n");
    std::fflush(stdout);
    if (!writeSegmentDragRecording(path)) {
        std::fprintf(stderr, "ffmpeg could not make the recording\n");
        return 1;
    }
    auto state = makeVideoEditorState(PlatformServices::shared(), path);
    bool loaded = false;
    state->loadMetadata([&loaded] { loaded = true; });
    if (!waitFor([&] { return loaded; }, 30000) || state->duration().seconds() < 59) {
        std::fprintf(stderr, "the recording's facts did not load\n");
        return 1;
    }
    for (double start : {2.0, 12.0, 40.0, 52.0})
        state->addSpeed(start, start + 4, start < 30 ? 2 : 0.5);
    for (double at : {10.0, 30.0, 45.0})
        state->addZoom(at);

    ManualSteadyClock clock;
    QWidget window;
    window.resize(1200, 32);
    VideoEditorSegmentTrack* track = VideoEditorSegmentTrack::speedTrack(*state, clock, &window);
    track->setGeometry(0, 0, 1200, 32);
    window.show();
    waitFor([&] { return track->isVisible(); }, 2000);
    QCoreApplication::processEvents();

    // The block 12…16 s is drawn 240…320; pressed at its middle.
    const QPointF press(280, 16);
    sendSegmentDragMouse(track, QEvent::MouseMove, press, Qt::NoButton, Qt::NoButton);
    sendSegmentDragMouse(track, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    std::vector<double> ms;
    constexpr int moves = 1200;
    ms.reserve(moves);
    QElapsedTimer timer;
    for (int i = 1; i <= moves; ++i) {
        const double x = press.x() + 300 * std::sin(i * 2 * M_PI / 240);
        timer.start();
        sendSegmentDragMouse(track, QEvent::MouseMove, {x, 16}, Qt::NoButton, Qt::LeftButton);
        track->repaint();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        clock.advance(1.0 / 120);
    }
    sendSegmentDragMouse(track, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
    if (!track->dragPreview() && track->dragMode() == SegmentDragMode::none && state->canUndo())
        std::printf("drag of %d moves ended, one undo step\n", moves);
    std::printf("repaint per move of a segment drag (1200 pt, 60 s 1080p): p50 %.3f ms  p99 %.3f ms  max %.3f ms  (target p99 < 16.7 ms)\n",
                segmentDragPercentile(ms, 0.5), segmentDragPercentile(ms, 0.99), *std::ranges::max_element(ms));
    return 0;
}
