#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// One undo checkpoint and one restore of an editor holding 200 annotations over a 4K image: both
// copy lists and maps only, never pixels.
namespace {

struct Editor {
    QTemporaryDir dir;
    UserDefaults defaults{QString()};
    CrashSentinel sentinel{defaults};
    DiagnosticLogger logger{dir.filePath(QStringLiteral("logs")), defaults, Clock::system(), sentinel};
    AnnotateCanvasPresetStore presets{defaults, [](const QString&) {}};
    std::unique_ptr<AnnotateState> state;

    Editor()
    {
        defaults.set(DiagnosticLogger::enabledKey, false);
        QImage image(3840, 2160, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        AnnotateState::Dependencies deps{.defaults = defaults, .standardDefaults = defaults, .canvasPresetStore = presets,
                                         .logger = logger};
        state = std::make_unique<AnnotateState>(deps, AnnotateState::OpeningImage{.image = image}, false);
        QList<AnnotationItem> items;
        for (int i = 0; i < 200; ++i) {
            const QRectF bounds((i % 20) * 180.0, (i / 20) * 200.0, 120, 80);
            items.append(i % 2 ? AnnotationItem(QUuid::createUuid(), AnnotationType::rectangle(), bounds,
                                                {.strokeColor = Qt::red, .strokeWidth = 3})
                               : AnnotationItem(QUuid::createUuid(), AnnotationType::text(QStringLiteral("note %1").arg(i)),
                                                bounds, {.strokeColor = Qt::red, .strokeWidth = 3}));
        }
        state->setAnnotations(items);
    }
};

void BM_UndoCheckpoint(benchmark::State& bench)
{
    Editor editor;
    for (auto _ : bench) {
        editor.state->saveState();
        benchmark::DoNotOptimize(editor.state->undoStackDepth());
    }
}
BENCHMARK(BM_UndoCheckpoint)->Unit(benchmark::kMicrosecond);

void BM_UndoRestore(benchmark::State& bench)
{
    Editor editor;
    editor.state->saveState();
    for (auto _ : bench) {
        // Undo then redo: two restores of the whole document.
        editor.state->undo();
        editor.state->redo();
    }
    bench.SetItemsProcessed(bench.iterations() * 2);
}
BENCHMARK(BM_UndoRestore)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "OffscreenBenchMain.h"
