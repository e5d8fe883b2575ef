// In-place annotation: from the hand-over of the frozen displays to the panel on screen (the
// program's first session, and later ones, which reuse the panel's window), and the repaint of one
// pointer move of a drag selection, on a full-HD and a 4K display. The grab itself is measured by
// the screen grabber's bench.

#include "App/Wiring/ProcessWiringInstall.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Platform/InlineSessionPlatform.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include "BenchScreens.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QWindow>

#include <cstdio>
#include <optional>

namespace {

// An in-place request for one frozen display of the given pixel size at scale 1.
InlineAreaAnnotateRequest requestFor(QSize size)
{
    const QRectF frame(QPointF(0, 0), QSizeF(size));
    FrozenSnapshots snapshots;
    snapshots[1] = FrozenDisplaySnapshot{1, frame, 1.0, std::nullopt, screenLike(size)};
    auto frozen = std::make_shared<FrozenAreaCaptureSession>(FrozenAreaCaptureSession::fromSnapshots(std::move(snapshots)));
    InlineAreaAnnotateRequest request;
    request.screens = {InlineAreaScreen{1, frame, frame, nullptr}};
    request.primaryDisplayID = 1;
    request.backdrops = frozen->backdrops();
    request.frozenSession = frozen;
    request.windowSnapshot = WindowSelectionSnapshot{};
    return request;
}

InlineAreaSessionEnvironment benchEnvironment()
{
    static UserDefaults defaults{QString()};
    static const std::shared_ptr<InlineSessionPlatform> platform = InlineSessionPlatform::create();
    return InlineAreaSessionEnvironment{defaults, DiagnosticLogger::shared(), platform};
}

InlineAreaAnnotateCoordinator& benchCoordinator()
{
    static InlineAreaAnnotateCoordinator coordinator(benchEnvironment);
    return coordinator;
}

// From the coordinator's start (the displays are frozen) to the first paint of the panel; a fresh
// coordinator per session is the program's first session, which makes its window.
void BM_FrozenDisplaysToPanelOnScreen(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const bool firstSession = state.range(2) != 0;
    const InlineAreaAnnotateRequest request = requestFor(size);
    for (auto _ : state) {
        std::optional<InlineAreaAnnotateCoordinator> fresh;
        if (firstSession)
            fresh.emplace(benchEnvironment);
        InlineAreaAnnotateCoordinator& coordinator = firstSession ? *fresh : benchCoordinator();
        PaintCounter counter;
        QElapsedTimer timer;
        timer.start();
        coordinator.start(request, [](CaptureResult) {});
        for (InlineAreaAnnotatePanel* panel : coordinator.activeWindows())
            panel->rootView()->installEventFilter(&counter);
        const bool painted = waitFor([&] { return counter.paints > 0; });
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!painted) {
            state.SkipWithError("the panel never painted");
            break;
        }
        state.PauseTiming();
        coordinator.activeSession()->cancel();
        waitFor([&] { return !coordinator.isActive(); });
        QCoreApplication::processEvents();
        fresh.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrozenDisplaysToPanelOnScreen)
    ->ArgNames({"width", "height", "first"})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 1})
    ->Args({1920, 1080, 0})
    ->Args({3840, 2160, 0})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// One pointer move of a drag selection: the session's update and the repaint of what changed.
void BM_SelectionDragPointerMoveRepaint(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    InlineAreaAnnotateCoordinator& coordinator = benchCoordinator();
    coordinator.start(requestFor(size), [](CaptureResult) {});
    const auto session = coordinator.activeSession();
    const QList<InlineAreaAnnotatePanel*> panels = coordinator.activeWindows();
    if (!session || panels.isEmpty()) {
        state.SkipWithError("no panel");
        return;
    }
    waitFor([&] { return panels.front()->windowHandle() && panels.front()->windowHandle()->isExposed(); });
    QCoreApplication::processEvents();

    const QPointF start(size.width() * 0.1, size.height() * 0.1);
    session->beginSelection(start);
    int step = 0;
    for (auto _ : state) {
        const int phase = step++ % 400;
        const double t = (phase < 200 ? phase : 400 - phase) / 200.0;
        session->updateSelection(QPointF(start.x() + t * size.width() * 0.8 + 6, start.y() + t * size.height() * 0.8 + 6));
        QCoreApplication::processEvents();
    }
    state.counters["pixels"] = double(size.width()) * size.height();
    session->cancel();
    waitFor([&] { return !coordinator.isActive(); });
}
BENCHMARK(BM_SelectionDragPointerMoveRepaint)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    installProcessWiring();
    return runWidgetBenchmarksOnX11(argc, argv, "InlineAreaAnnotateBench");
}
