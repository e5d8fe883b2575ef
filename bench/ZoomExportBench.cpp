// The zoom export's per-frame work, in Release on the offscreen platform:
//   frame    one 1080p frame through ZoomCompositor::renderFrame (waiting on its queue): a
//            1920x1080 source (the desktop fixture, or a drawn pattern without it) under a manual
//            2x zoom at (0.62, 0.38), held (5 s) and in its ramp (0.3 s of a 0.4 s transition),
//            drawn at 1920x1080 with padding 40 (a 2000x1160 output), corner radius 20 and a
//            shadow at intensity 1, on the bluePurple gradient, on a wallpaper image (the fixture
//            or a drawn picture, decoded and scaled once: first_frame_ms holds that first frame)
//            and on the blurred wallpaper. Target: under 1/60 s a frame; budget_share is the
//            mean frame time over 1/60 s.
//   path     VideoEditorAutoFocusEngine::buildPath for an automatic 2x segment over ten minutes
//            of pointer samples at 120 Hz (72,000 samples: eased moves between targets, rests,
//            small corrections, now and then a trip outside the captured area). Target: under
//            20 ms.
// Five repetitions each; the median rows are the figures.
// Run: build/rel/bench/dz_bench_ZoomExport

#include "BenchFixture.h"

#include "Common/VideoEditor/AutoFocusCursorTrack.h"
#include "Common/VideoEditor/VideoEditorAutoFocusEngine.h"
#include "Common/VideoEditor/ZoomSegment.h"
#include "Common/Annotate/CanvasBackground.h"
#include "Features/Annotate/Services/BackgroundImageLoader.h"
#include "Features/VideoEditor/Services/ZoomCompositor.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kZoomFrameSize(1920, 1080);
constexpr double kZoomPadding = 40;
constexpr double kZoomCornerRadius = 20;
constexpr double kZoomShadowIntensity = 1;
constexpr double kFrameBudgetSeconds = 1.0 / 60;

// A busy 1920x1080 picture standing in for the fixture: a diagonal gradient under a grid of
// coloured tiles.
QImage drawnZoomPicture(QSize size, QColor from, QColor to)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(QPointF(0, 0), QPointF(size.width(), size.height()));
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    for (int y = 0; y < size.height(); y += 60)
        for (int x = 0; x < size.width(); x += 80)
            painter.fillRect(x + 8, y + 8, 64, 44, QColor::fromHsv((x / 8 + y / 6) % 360, 120, 230));
    return image;
}

// The source frame and the wallpaper file, made once per run.
struct ZoomBenchInputs {
    QTemporaryDir dir;
    QImage frame;
    QString wallpaperPath;

    ZoomBenchInputs()
    {
        const QString fixture = benchFixturePath();
        QImage picture = fixture.isEmpty() ? QImage() : QImage(fixture);
        if (picture.isNull()) {
            picture = drawnZoomPicture(kZoomFrameSize, QColor(30, 40, 60), QColor(200, 210, 230));
            wallpaperPath = dir.filePath(u"wallpaper.png"_s);
            drawnZoomPicture(QSize(2560, 1440), QColor(90, 20, 120), QColor(250, 160, 60)).save(wallpaperPath);
        } else {
            wallpaperPath = fixture;
        }
        if (picture.size() != kZoomFrameSize)
            picture = picture.scaled(kZoomFrameSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        frame = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
};

ZoomBenchInputs& zoomInputs()
{
    static ZoomBenchInputs inputs;
    return inputs;
}

enum class ZoomBackdrop { gradient, wallpaper, blurred };

ZoomCompositorSettings zoomFrameSettings(ZoomBackdrop backdrop)
{
    ZoomCompositorSettings settings;
    // Ramps in over 0–0.4 s, holds 2x until 9.6 s.
    settings.zooms = {ZoomSegment(QUuid::createUuid(), 0, 10, 2, QPointF(0.62, 0.38), ZoomType::manual, 0.2, 0.2, true)};
    settings.renderSize = QSizeF(kZoomFrameSize);
    settings.frameDuration = MediaTime {10, 600};
    settings.transitionDuration = 0.4;
    const BackgroundURL wallpaper = BackgroundURL::fromLocalFile(zoomInputs().wallpaperPath);
    switch (backdrop) {
    case ZoomBackdrop::gradient:
        settings.backgroundStyle = BackgroundStyle::gradient(GradientPreset::bluePurple);
        break;
    case ZoomBackdrop::wallpaper:
        settings.backgroundStyle = BackgroundStyle::wallpaper(wallpaper);
        break;
    case ZoomBackdrop::blurred:
        settings.backgroundStyle = BackgroundStyle::blurred(wallpaper);
        break;
    }
    settings.backgroundPadding = kZoomPadding;
    settings.cornerRadius = kZoomCornerRadius;
    settings.shadowIntensity = kZoomShadowIntensity;
    return settings;
}

void BM_ZoomFrame(benchmark::State& state, ZoomBackdrop backdrop, double time)
{
    const QImage& source = zoomInputs().frame;
    if (backdrop != ZoomBackdrop::gradient) {
        const auto loaded = BackgroundImageLoader().load(BackgroundURL::fromLocalFile(zoomInputs().wallpaperPath));
        if (!loaded || !std::holds_alternative<QImage>(*loaded)) {
            state.SkipWithError("the wallpaper image cannot be loaded");
            return;
        }
    }
    ZoomCompositor compositor(zoomFrameSettings(backdrop));
    QElapsedTimer timer;
    timer.start();
    const auto first = compositor.renderFrame(source, time);
    const double firstMs = double(timer.nsecsElapsed()) / 1e6;
    if (!first) {
        state.SkipWithError(first.error().description().toUtf8().constData());
        return;
    }
    const QSize expected = compositor.paddedRenderSize().toSize();
    if (first->size() != expected) {
        state.SkipWithError("the frame has the wrong size");
        return;
    }
    state.SetLabel(u"%1x%2"_s.arg(expected.width()).arg(expected.height()).toStdString());

    timer.restart();
    for (auto _ : state) {
        auto frame = compositor.renderFrame(source, time);
        benchmark::DoNotOptimize(frame);
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9 / double(state.iterations());
    state.counters["ms_per_frame"] = seconds * 1e3;
    state.counters["budget_share"] = seconds / kFrameBudgetSeconds;
    if (backdrop != ZoomBackdrop::gradient)
        state.counters["first_frame_ms"] = firstMs;
}

// Ten minutes of a pointer at 120 Hz, top-left normalised over a 1920x1080 capture: eased moves
// (minimum jerk, slightly bowed) of 0.15–1.1 s between targets, rests of 0.3–3.5 s that now and then
// hold a small correction, and about one move in twenty to a point outside the capture.
AutoFocusCursorTrack tenMinutePointerTrack()
{
    constexpr int rate = 120;
    constexpr int count = 10 * 60 * rate;
    std::mt19937 random(120);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    AutoFocusCursorTrack track;
    track.coordinateSpace = AutoFocusCursorTrack::CoordinateSpace::topLeftNormalized;
    track.samplesPerSecond = rate;
    track.samples.reserve(count);

    QPointF at(0.5, 0.5);
    QPointF from = at, to = at;
    QPointF bow;
    int index = 0;
    while (index < count) {
        // A move.
        from = at;
        if (unit(random) < 0.05)
            to = QPointF(unit(random) < 0.5 ? -0.08 : 1.08, 0.1 + 0.8 * unit(random));
        else
            to = QPointF(0.04 + 0.92 * unit(random), 0.04 + 0.92 * unit(random));
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        bow = QPointF(-d.y(), d.x()) * (0.15 * (unit(random) - 0.5));
        const int moveSamples = std::max(1, int(std::lround((0.15 + 0.8 * std::min(length, 1.2) / 1.2 + 0.15 * unit(random)) * rate)));
        for (int i = 1; i <= moveSamples && index < count; ++i, ++index) {
            const double u = double(i) / moveSamples;
            const double s = u * u * u * (10 - 15 * u + 6 * u * u);
            at = from + d * s + bow * std::sin(std::numbers::pi * u);
            const bool inside = at.x() >= 0 && at.x() <= 1 && at.y() >= 0 && at.y() <= 1;
            track.samples.append({double(index) / rate, at.x(), at.y(), inside});
        }
        // A rest, the pointer still but for an occasional nudge of a few pixels.
        const int restSamples = int(std::lround((0.3 + 3.2 * unit(random)) * rate));
        const bool nudges = unit(random) < 0.3;
        for (int i = 0; i < restSamples && index < count; ++i, ++index) {
            if (nudges && i % 30 == 29)
                at += QPointF((unit(random) - 0.5) * 6 / 1920, (unit(random) - 0.5) * 6 / 1080);
            const bool inside = at.x() >= 0 && at.x() <= 1 && at.y() >= 0 && at.y() <= 1;
            track.samples.append({double(index) / rate, at.x(), at.y(), inside});
        }
    }
    return track;
}

void BM_AutoFocusBuildPath(benchmark::State& state)
{
    static const AutoFocusCursorTrack track = tenMinutePointerTrack();
    const ZoomSegment segment(QUuid::createUuid(), 0, 600, 2, QPointF(0.5, 0.5), ZoomType::auto_, 0.5, 0.2, true);
    qsizetype pathSamples = 0;
    for (auto _ : state) {
        const VideoEditorAutoFocusEngine::CameraPath path = VideoEditorAutoFocusEngine::buildPath(track, segment);
        pathSamples = path.size();
        benchmark::DoNotOptimize(path.constData());
    }
    state.counters["pointer_samples"] = double(track.samples.size());
    state.counters["path_samples"] = double(pathSamples);
}

} // namespace

BENCHMARK_CAPTURE(BM_ZoomFrame, gradient_held, ZoomBackdrop::gradient, 5.0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ZoomFrame, gradient_ramp, ZoomBackdrop::gradient, 0.3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ZoomFrame, wallpaper_held, ZoomBackdrop::wallpaper, 5.0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ZoomFrame, blurred_held, ZoomBackdrop::blurred, 5.0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(BM_AutoFocusBuildPath)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

#include "OffscreenBenchMain.h"
