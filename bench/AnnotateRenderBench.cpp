// Drawing 50 annotations, 10 of them blur and mosaic regions, over the desktop screenshot
// (../shared/fixtures/desktop-1080p.png): as the exporter does (every blur rendered on the spot at
// export quality), as the canvas does once its blur cache holds every region, and without the
// blur regions; and the final composition of the exporter: the bare capture on a gradient with
// padding, rounded corners and shadow (the default preset's path), and the whole export with the
// annotations on that canvas.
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

// 50 items spread over 1920 × 1080 points; the first ten are blur regions.
QList<AnnotationItem> annotations()
{
    QList<AnnotationItem> items;
    const auto add = [&](AnnotationType type, QRectF bounds, AnnotationProperties properties) {
        items.append(AnnotationItem(QUuid::createUuid(), std::move(type), bounds, std::move(properties)));
    };
    const QColor red(255, 59, 48), blue(0, 122, 255);
    const std::array blurs{BlurType::gaussian, BlurType::pixelated, BlurType::hexagonal, BlurType::solid, BlurType::crystallized,
        BlurType::pointillism, BlurType::halftone, BlurType::tape, BlurType::washi, BlurType::gaussian};
    for (int i = 0; i < 10; ++i)
        add(AnnotationType::blur(blurs[i]), QRectF(40 + 185 * i, 60, 170, 120), {.strokeColor = red, .strokeWidth = 5});
    for (int i = 0; i < 10; ++i) {
        const QPointF start(60 + 180 * i, 260), end(140 + 180 * i, 420);
        const ArrowType type = i % 3 == 0 ? ArrowType::classic : i % 3 == 1 ? ArrowType::tapered : ArrowType::outlined;
        add(AnnotationType::arrow(ArrowGeometry(start, end, i % 2 ? ArrowStyle::curvedLeft : ArrowStyle::straight, std::nullopt, type)),
            QRectF(start, end), {.strokeColor = red, .strokeWidth = 4});
    }
    for (int i = 0; i < 8; ++i)
        add(i % 2 ? AnnotationType::filledRectangle() : AnnotationType::rectangle(), QRectF(40 + 230 * i, 480, 200, 120),
            {.strokeColor = blue, .fillColor = QColor(0, 122, 255, 60), .strokeWidth = 3, .lineStyle = i % 4 == 1 ? LineDashStyle::dashed : LineDashStyle::solid,
                .cornerRadius = i % 3 == 0 ? 0.0 : 12.0});
    for (int i = 0; i < 6; ++i)
        add(AnnotationType::text(QStringLiteral("Step %1: look at this part of the window").arg(i + 1)), QRectF(40 + 310 * i, 640, 280, 90),
            {.strokeColor = i % 2 ? QColor(Qt::white) : red, .fillColor = i % 2 ? blue : QColor(Qt::transparent), .strokeWidth = 1, .fontSize = 20,
                .textPresentation = i % 3 == 0 ? TextPresentation::outline : i % 3 == 1 ? TextPresentation::callout : TextPresentation::plain,
                .calloutTailTarget = QPointF(60 + 310 * i, 600)});
    for (int i = 0; i < 6; ++i)
        add(AnnotationType::counter(i + 1), QRectF(80 + 300 * i, 780, 0, 0), {.strokeColor = red, .strokeWidth = 5});
    for (int i = 0; i < 4; ++i) {
        QList<QPointF> points;
        for (int k = 0; k < 60; ++k)
            points.append(QPointF(60 + 450 * i + 6 * k, 880 + 30 * std::sin(k / 6.0)));
        add(i % 2 ? AnnotationType::highlight(points) : AnnotationType::path(points), QRectF(), {.strokeColor = i % 2 ? QColor(255, 204, 0) : red, .strokeWidth = 5});
    }
    for (int i = 0; i < 3; ++i)
        add(AnnotationType::oval(), QRectF(300 + 500 * i, 960, 220, 90), {.strokeColor = blue, .strokeWidth = 4});
    add(AnnotationType::highlightShape(HighlightShape::roundedRectangle), QRectF(1500, 260, 360, 160), {.strokeColor = QColor(255, 204, 0), .strokeWidth = 1, .opacity = 0.35});
    add(AnnotationType::line({40, 1050}, {1880, 1050}), {}, {.strokeColor = red, .strokeWidth = 3, .lineStyle = LineDashStyle::dotted});
    add(AnnotationType::watermark(QStringLiteral("CONFIDENTIAL")), QRectF(0, 0, 1920, 1080),
        {.strokeColor = red, .strokeWidth = 1, .fontSize = 36, .opacity = 0.2, .rotationDegrees = -24, .watermarkStyle = WatermarkStyle::tiled});
    return items;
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
    const QList<AnnotationItem> items = annotations();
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
    const QList<AnnotationItem> items = annotations().mid(10);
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
    const QList<AnnotationItem> items = annotations();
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
    snapshot.annotations = annotations();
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
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    if (getenv("PER_ITEM")) {
        QImage target = desktop().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&target);
        painter.translate(0, target.height());
        painter.scale(1, -1);
        const AnnotationRenderer renderer{.context = painter, .sourceImage = desktop()};
        for (const AnnotationItem& item : annotations()) {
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
