// Drawing 50 annotations, 10 of them blur and mosaic regions, over the desktop screenshot
// (../shared/fixtures/desktop-1080p.png): as the exporter does (every blur rendered on the spot at
// export quality), as the canvas does once its blur cache holds every region, and without the
// blur regions; and the final composition of the exporter: the bare capture on a gradient with
// padding, rounded corners and shadow (the default preset's path), and the whole export with the
// annotations on that canvas.
#include "App/Wiring/ProcessWiringInstall.h"
#include "BenchAnnotations.h"
#include "BenchFixture.h"
#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/Services/AnnotationRenderer.h"
#include "Features/Annotate/Services/BackgroundImageLoader.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Features/Annotate/Services/BlurCacheManager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <array>
#include <cmath>
#include <cstdlib>

namespace {


const QImage& desktop()
{
    static const QImage image = QImage(benchFixturePath()).convertToFormat(QImage::Format_RGB32);
    return image;
}

void render(const QList<AnnotationItem>& items, BlurCacheManager* cache, QImage& target)
{
    target = desktop().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    painter.translate(0, target.height());
    painter.scale(1, -1);
    const AnnotationRenderer renderer{.context = painter, .sourceImage = desktop(), .blurCacheManager = cache};
    for (const AnnotationItem& item : renderOrdered(items))
        renderer.draw(item);
}

void BM_RenderExport(benchmark::State& state)
{
    if (desktop().isNull()) {
        state.SkipWithError("fixture shared/fixtures/desktop-1080p.png not found");
        return;
    }
    const QList<AnnotationItem> items = benchAnnotations();
    QImage target;
    for (auto _ : state) {
        render(items, nullptr, target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_RenderWithoutBlurs(benchmark::State& state)
{
    if (desktop().isNull()) {
        state.SkipWithError("fixture shared/fixtures/desktop-1080p.png not found");
        return;
    }
    const QList<AnnotationItem> items = benchAnnotations().mid(10);
    QImage target;
    for (auto _ : state) {
        render(items, nullptr, target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

// The canvas's redraw once the first pass has started every blur render and all have been stored.
void BM_RenderCanvasCached(benchmark::State& state)
{
    if (desktop().isNull()) {
        state.SkipWithError("fixture shared/fixtures/desktop-1080p.png not found");
        return;
    }
    const QList<AnnotationItem> items = benchAnnotations();
    QThreadPool pool;
    BlurCacheManager::Dependencies dependencies = BlurCacheManager::defaultDependencies();
    dependencies.threadPool = &pool;
    BlurCacheManager cache(dependencies);
    int completed = 0;
    QObject::connect(&cache, &BlurCacheManager::renderCompleted, [&] { ++completed; });
    QImage target;
    render(items, &cache, target);
    for (int round = 0; completed < 10 && round < 1000; ++round) {
        pool.waitForDone();
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        render(items, &cache, target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

AnnotationCanvasEffects framedCanvas()
{
    AnnotationCanvasEffects effects;
    effects.backgroundStyle = BackgroundStyle::gradient(GradientPreset::bluePurple);
    effects.padding = 60;
    effects.shadowIntensity = 0.5;
    effects.cornerRadius = 12;
    effects.aspectRatio = AspectRatioOption::auto_;
    return effects;
}

void BM_ComposeCanvasEffects(benchmark::State& state)
{
    if (desktop().isNull()) {
        state.SkipWithError("fixture shared/fixtures/desktop-1080p.png not found");
        return;
    }
    const AnnotationCanvasEffects effects = framedCanvas();
    const BackgroundImageLoader loader;
    for (auto _ : state) {
        const auto image = AnnotateExporter::renderCanvasEffects(desktop(), effects, loader, DiagnosticLogger::shared());
        benchmark::DoNotOptimize(image->constBits());
    }
}

void BM_RenderFinalImage(benchmark::State& state)
{
    if (desktop().isNull()) {
        state.SkipWithError("fixture shared/fixtures/desktop-1080p.png not found");
        return;
    }
    const AnnotationCanvasEffects effects = framedCanvas();
    AnnotateRenderSnapshot snapshot;
    snapshot.sourceImage = desktop();
    snapshot.effectiveContentBounds = QRectF(QPointF(0, 0), desktop().deviceIndependentSize());
    snapshot.annotations = benchAnnotations();
    snapshot.backgroundStyle = effects.backgroundStyle;
    snapshot.padding = effects.padding;
    snapshot.shadowIntensity = effects.shadowIntensity;
    snapshot.cornerRadius = effects.cornerRadius;
    snapshot.aspectRatio = effects.aspectRatio;
    for (auto _ : state) {
        const auto image = AnnotateExporter::renderFinalImage(snapshot, DiagnosticLogger::shared());
        benchmark::DoNotOptimize(image->constBits());
    }
}

BENCHMARK(BM_ComposeCanvasEffects)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderFinalImage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderExport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderWithoutBlurs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderCanvasCached)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    installProcessWiring();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    if (getenv("PER_ITEM")) {
        QImage target = desktop().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&target);
        painter.translate(0, target.height());
        painter.scale(1, -1);
        const AnnotationRenderer renderer{.context = painter, .sourceImage = desktop()};
        for (const AnnotationItem& item : benchAnnotations()) {
            QElapsedTimer t; t.start();
            for (int k = 0; k < 5; ++k) renderer.draw(item);
            fprintf(stderr, "kind %d: %.2f ms\n", int(item.type.kind()), t.nsecsElapsed() / 5e6);
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
