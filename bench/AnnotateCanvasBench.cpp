// The drawing canvas over a 4K capture (the desktop screenshot scaled to 3840 × 2160) holding 100
// annotations, 20 of them blur regions, shown in a window: one pointer move of an annotation
// being dragged (the event, the coalesced invalidation and the partial repaint it causes), and a
// full rebuild of every layer (the tiled watermarks' glyphs and shadows are most of it). The canvas is shown at half scale (the capture fitted to a 1080p
// screen) and at full scale. Qt's offscreen platform paints into its backing store as on screen.
#include "App/Wiring/ProcessWiringInstall.h"
#include "BenchAnnotations.h"
#include "BenchFixture.h"
#include "Features/Annotate/Components/DrawingCanvasView.h"
#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct CanvasEditor {
    QTemporaryDir dir;
    UserDefaults defaults{QString()};
    CrashSentinel sentinel{defaults};
    DiagnosticLogger logger{dir.filePath(QStringLiteral("logs")), defaults, Clock::system(), sentinel};
    AnnotateCanvasPresetStore presets{defaults, [](const QString&) {}};
    AnnotateShortcutManager shortcuts{defaults};
    std::unique_ptr<AnnotateState> state;
    std::unique_ptr<DrawingCanvasView> canvas;
    PaintCounter counter;

    explicit CanvasEditor(double displayScale)
    {
        defaults.set(DiagnosticLogger::enabledKey, false);
        QImage image = QImage(benchFixturePath()).scaled(3840, 2160).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        AnnotateState::Dependencies deps{.defaults = defaults, .standardDefaults = defaults, .canvasPresetStore = presets,
                                         .logger = logger};
        state = std::make_unique<AnnotateState>(deps, AnnotateState::OpeningImage{.image = image}, false);
        // The two tiled watermarks go first in the document, under the others: on top they would
        // be what every press picks.
        QList<AnnotationItem> items = benchAnnotations() + benchAnnotations(QPointF(1920, 1080));
        std::ranges::stable_partition(items, [](const AnnotationItem& item) { return item.type.kind() == AnnotationKind::watermark; });
        state->setAnnotations(items);
        state->setSelectedTool(AnnotationToolType::selection);
        canvas = std::make_unique<DrawingCanvasView>(*state, false, shortcuts);
        canvas->configure(*state, displayScale, QRectF(), false, nullptr);
        canvas->resize(int(3840 * displayScale), int(2160 * displayScale));
        canvas->installEventFilter(&counter);
        canvas->show();
        paintAndWait();
        // Every blur region rendered into the canvas's cache before measuring.
        for (int round = 0; round < 200; ++round) {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        }
        paintAndWait();
    }

    // Runs the event loop until the canvas has painted once more.
    void paintAndWait()
    {
        const int before = counter.paints;
        for (int round = 0; round < 1000 && counter.paints == before; ++round)
            QCoreApplication::processEvents();
    }

    void send(QEvent::Type type, QPointF imagePoint, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPointF local = canvas->widgetRectFromView(QRectF(canvas->imageToDisplay(imagePoint), QSizeF())).topLeft();
        QMouseEvent event(type, local, canvas->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(canvas.get(), &event);
    }
};

// The rectangle at (40, 480) of the first set, 200 × 120 points: pressed in its frame's edge.
const QPointF kPressPoint(40, 540);

void BM_CanvasDragMove(benchmark::State& bench)
{
    if (benchFixturePath().isEmpty()) {
        bench.SkipWithError("fixture shared/fixtures/desktop-1080p.png not found");
        return;
    }
    CanvasEditor editor(bench.range(0) / 100.0);
    editor.send(QEvent::MouseButtonPress, kPressPoint, Qt::LeftButton, Qt::LeftButton);
    editor.paintAndWait();
    int step = 0;
    for (auto _ : bench) {
        ++step;
        editor.send(QEvent::MouseMove, kPressPoint + QPointF(4 * (step % 50), 2 * (step % 50)), Qt::NoButton, Qt::LeftButton);
        editor.paintAndWait();
    }
    editor.send(QEvent::MouseButtonRelease, kPressPoint, Qt::LeftButton, Qt::NoButton);
}

void BM_CanvasFullLayerRebuild(benchmark::State& bench)
{
    if (benchFixturePath().isEmpty()) {
        bench.SkipWithError("fixture shared/fixtures/desktop-1080p.png not found");
        return;
    }
    CanvasEditor editor(bench.range(0) / 100.0);
    for (auto _ : bench) {
        editor.canvas->invalidateDrawing();
        editor.paintAndWait();
    }
}

// Argument: the display scale in percent.
BENCHMARK(BM_CanvasDragMove)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFullLayerRebuild)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    installProcessWiring();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
