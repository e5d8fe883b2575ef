#include "Platform/Core/Clock.h"
#include "Platform/Wayland/WaylandScreenCapture.h"
#include "Services/Capture/ImageSaver.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRasterWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

// A full-screen capture on a Wayland desktop as the user sees it: the picture of every output
// written to a PNG file, side by side with grim writing the same; the picture from the compositor
// (wlr-screencopy, argument 1) and from the desktop portal (0). Run it inside a Wayland session
// (scripts/wayland-session.sh run …): xdg-desktop-portal-wlr itself runs grim, so the portal's is
// grim plus the portal's round trips, reading its file and our own PNG. The picture alone is what a
// frozen overlay waits for; set the outputs' modes with swaymsg to time other sizes.
namespace {

// Something screenshot-like, so the encoders have real work: gradients, blocks, text.
class WaylandBenchContent final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(30, 60, 120));
        g.setColorAt(1, QColor(220, 200, 160));
        p.fillRect(QRect(QPoint(0, 0), size()), g);
        QRandomGenerator rng(7);
        for (int i = 0; i < 300; ++i)
            p.fillRect(QRect(rng.bounded(width()), rng.bounded(height()), rng.bounded(300), rng.bounded(120)), QColor::fromRgb(rng.generate()));
        p.setPen(Qt::black);
        for (int y = 20; y < height(); y += 18)
            p.drawText(10, y, QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 ").repeated(4));
    }
};

WaylandScreenCapture::Options benchSource(const benchmark::State& state)
{
    WaylandScreenCapture::Options options;
    options.screencopy = state.range(0) != 0;
    return options;
}

void ours(benchmark::State& state)
{
    WaylandScreenCapture capture(benchSource(state));
    QTemporaryDir dir;
    ImageSaver saver(Clock::system(), DiagnosticLogger::shared());
    QRect root;
    if (const auto topology = capture.currentTopology())
        for (const DisplayInfo& display : topology->displays())
            root |= display.pixelGeometry;
    state.counters["width"] = root.width();
    state.counters["height"] = root.height();
    for (auto _ : state) {
        auto image = capture.grabArea(root, {});
        if (!image) {
            state.SkipWithError(("the grab failed: " + image.error().description().toStdString()).c_str());
            return;
        }
        auto saved = saver.saveImageNow(*image, dir.path(), std::nullopt, ImageFormat::png(), 1.0, {});
        if (!saved) {
            state.SkipWithError("the save failed");
            return;
        }
        QFile::remove(*saved);
    }
}

// The picture alone, as a frozen overlay waits for it before it can show.
void picture(benchmark::State& state)
{
    WaylandScreenCapture capture(benchSource(state));
    for (auto _ : state) {
        auto images = capture.grabDisplays({}, {});
        if (!images) {
            state.SkipWithError(("the grab failed: " + images.error().description().toStdString()).c_str());
            return;
        }
        benchmark::DoNotOptimize(images);
    }
}

void grim(benchmark::State& state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("grim")).isEmpty()) {
        state.SkipWithError("grim is not installed");
        return;
    }
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("shot.png"));
    for (auto _ : state) {
        if (QProcess::execute(QStringLiteral("grim"), {out}) != 0) {
            state.SkipWithError("grim failed");
            return;
        }
        QFile::remove(out);
    }
}

} // namespace

BENCHMARK(ours)->Name("FullScreenToPng")->ArgName("compositor")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(picture)->Name("PictureOfEveryOutput")->ArgName("compositor")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(grim)->Name("GrimFullScreenToPng")->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::puts("WaylandCaptureToFileBench needs a Wayland desktop (WAYLAND_DISPLAY is not set); skipped.");
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "wayland");
    QGuiApplication app(argc, argv);
    WaylandBenchContent window;
    window.show();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 800)
        app.processEvents();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
