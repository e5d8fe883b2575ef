// Pinned windows: showing a pinned screenshot (with its first paint) and one frame of a pinned
// card's zoom animation (the state step, the resize and the repaint of the stretched image) for a
// 1080p and a 4K capture. Needs an X server (DISPLAY), 1920 × 1080 for these figures. Targets: a show within two 60 Hz frames (33 ms), a tick within 8 ms.
#include "BenchFixture.h"
#include "BenchScreens.h"
#include "Features/Annotate/InlineOutput/DadevovizaPinWindow.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowBase.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowManager.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowState.h"
#include "Services/FileAccess/SandboxFileAccessing.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// The desktop screenshot scaled to `width` × `height`.
QImage desktopAt(int width, int height)
{
    QImage image = QImage(benchFixturePath()).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        image = QImage(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
    }
    return image.size() == QSize(width, height) ? image : image.scaled(width, height);
}

// Runs the events until the window can be painted (mapped by the server).
void waitUntilExposed(QWidget& window)
{
    waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
}

struct OpenFiles final : SandboxFileAccessing {
    QString resolvedExportDirectoryURL() override { return {}; }
    ScopedAccess beginAccessingURL(const QString& path) override { return ScopedAccess(path, path, false); }
};

void BM_PinShow(benchmark::State& state)
{
    const QImage image = desktopAt(1600, 1000);
    DadevovizaPinManager manager([] { return DadevovizaPinServices {}; });
    for (auto _ : state) {
        auto& pin = manager.pin(image, 2, QRect(100, 100, 800, 500));
        waitUntilExposed(pin.panel());
        pin.panel().repaint();
        state.PauseTiming();
        pin.close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PinShow)->Unit(benchmark::kMillisecond);

void BM_CardZoomTick(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = width * 9 / 16;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("capture.png"));
    desktopAt(width, height).save(path, "PNG");
    OpenFiles files;
    QuickAccessPinWindowManager manager({
        .fileAccess = files,
        .makeWindow = [](QuickAccessPinWindowState& s) { return std::make_unique<QuickAccessPinWindowBase>(s, false); },
        .activeScreen = [] { return QGuiApplication::primaryScreen(); },
        .setWindowOpen = {},
    });
    const auto item = QuickAccessItem::dadevoviza(path, QImage());
    manager.show(item, {});
    auto& controller = *manager.controller(item.id);
    waitUntilExposed(controller.window());
    double step = -0.3;
    for (auto _ : state) {
        if (!controller.isZoomAnimating()) {
            step = -step;
            controller.handleZoomStep(step);
        }
        controller.tickZoomAnimation();
        controller.window().repaint();
    }
    state.counters["window_width"] = controller.window().width();
}
BENCHMARK(BM_CardZoomTick)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarksOnX11(argc, argv, "PinWindowBench");
}
