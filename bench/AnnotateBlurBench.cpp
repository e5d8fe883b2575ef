#include "Features/Annotate/Services/BlurCacheManager.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

const QImage& source()
{
    static const QImage image = [] {
        QImage noise(2880, 1800, QImage::Format_RGB32);  // 1440 × 900 points at 2 pixels per point
        QRandomGenerator random(3);
        for (int y = 0; y < noise.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = random.generate() | 0xff000000u;
        }
        noise.setDevicePixelRatio(2);
        return noise;
    }();
    return image;
}

// One cached region of 600 × 400 points as the canvas's background render makes it.
void renderRegion(benchmark::State& state, BlurType type, qreal value, BlurRenderQuality quality)
{
    const QRectF bounds(200, 200, 600, 400);
    const QSizeF size = source().deviceIndependentSize();
    const qreal scale = BlurCacheManager::renderScale(size, source().size(), bounds);
    for (auto _ : state)
        benchmark::DoNotOptimize(BlurCacheManager::renderBlurToImage(bounds, source(), size, type, value, scale, quality));
}

void BM_GaussianInteractive(benchmark::State& s) { renderRegion(s, BlurType::gaussian, 48, BlurRenderQuality::interactive); }
void BM_GaussianSettled(benchmark::State& s) { renderRegion(s, BlurType::gaussian, 48, BlurRenderQuality::settled); }
void BM_GaussianExport(benchmark::State& s) { renderRegion(s, BlurType::gaussian, 48, BlurRenderQuality::export_); }
void BM_HexagonalSettled(benchmark::State& s) { renderRegion(s, BlurType::hexagonal, 38, BlurRenderQuality::settled); }
void BM_Pixelated(benchmark::State& s) { renderRegion(s, BlurType::pixelated, 26, BlurRenderQuality::settled); }
void BM_Crystallized(benchmark::State& s) { renderRegion(s, BlurType::crystallized, 14, BlurRenderQuality::settled); }

} // namespace

BENCHMARK(BM_GaussianInteractive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GaussianSettled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GaussianExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HexagonalSettled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pixelated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Crystallized)->Unit(benchmark::kMillisecond);

#include "OffscreenBenchMain.h"
