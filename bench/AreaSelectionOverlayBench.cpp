// The area selection overlay: from the command to the first overlay frame, and the repaint of one
// pointer move during a drag on a full-HD and a 4K display with a frozen backdrop.

#include "App/Wiring/ProcessWiringInstall.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayView.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindowBridge.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include "BenchScreens.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QWindow>

#include <cstdio>

namespace {

// From startSelection to the first paint of every overlay, with the pool made ahead as at launch.
void BM_SessionStartToFirstOverlayFrame(benchmark::State& state)
{
    AreaSelectionController& controller = AreaSelectionController::shared();
    controller.prepareWindowPool();
    PaintCounter counter;
    std::vector<AreaSelectionWindow*> windows;
    for (uint32_t id : controller.pooledDisplayIDs())
        if (auto* bridge = dynamic_cast<AreaSelectionWindowBridge*>(controller.pooledWindow(id))) {
            bridge->window().overlayView().installEventFilter(&counter);
            windows.push_back(&bridge->window());
        }
    if (windows.empty()) {
        state.SkipWithError("no overlay window");
        return;
    }
    for (auto _ : state) {
        counter.paints = 0;
        QElapsedTimer timer;
        timer.start();
        controller.startSelection(AreaSelectionSessionOptions{}, [](const AreaSelectionOutcome&) {});
        const bool painted = waitFor([&] { return counter.paints >= int(windows.size()); });
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!painted) {
            state.SkipWithError("the overlay never painted");
            break;
        }
        state.PauseTiming();
        controller.cancelSelection();
        waitFor([&] { return std::ranges::none_of(windows, [](AreaSelectionWindow* w) { return w->isVisible(); }); });
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SessionStartToFirstOverlayFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// One pointer move of a drag: the drawing update and the repaint of what changed, flushed to the
// window system.
void BM_DragPointerMoveRepaint(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    AreaSelectionWindow window(QGuiApplication::primaryScreen(), true, {UserDefaults::shared(), DiagnosticLogger::shared()});
    window.setFrame(QRectF(QPointF(0, 0), QSizeF(size)));
    window.orderFrontRegardless();
    AreaSelectionOverlayView& view = window.overlayView();
    view.applyBackdrop(AreaSelectionBackdrop{1, screenLike(size), 1.0, true}, false);
    view.resetSelection();
    waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
    QCoreApplication::processEvents();

    const QPointF start(size.width() * 0.1, size.height() * 0.1);
    int step = 0;
    for (auto _ : state) {
        // A drag that grows towards the bottom-right corner and comes back.
        const int phase = step++ % 400;
        const double t = (phase < 200 ? phase : 400 - phase) / 200.0;
        const QPointF pointer(start.x() + t * size.width() * 0.8, start.y() + t * size.height() * 0.8);
        view.renderManualSelection(QRectF(start, pointer).normalized(), pointer);
        view.handlePrimaryMouseDragged(pointer);
        QCoreApplication::processEvents();
    }
    state.counters["pixels"] = double(size.width()) * size.height();
}
BENCHMARK(BM_DragPointerMoveRepaint)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    installProcessWiring();
    return runWidgetBenchmarksOnX11(argc, argv, "AreaSelectionOverlayBench");
}
