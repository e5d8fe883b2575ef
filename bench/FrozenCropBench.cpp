#include "Services/Capture/FrozenAreaCaptureSession.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

QImage noisy(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            line[x] = 0xff000000u | (state >> 8);
        }
    }
    return image;
}

// A 4K panel at scale 2 (1920x1080 points) and a 1920x1080 display at scale 1 to its right.
const FrozenSnapshots& snapshots()
{
    static const FrozenSnapshots s{
        {1, {1, QRectF(0, 0, 1920, 1080), 2, std::nullopt, noisy(3840, 2160)}},
        {2, {2, QRectF(1920, 0, 1920, 1080), 1, std::nullopt, noisy(1920, 1080)}},
    };
    return s;
}

// A selection of 1000x600 points on the scale-2 display: a plain cut.
void BM_CropOneDisplay(benchmark::State& state)
{
    const AreaCropSelection selection{QRectF(200.3, 100.7, 1000, 600), 1, {1}};
    for (auto _ : state)
        benchmark::DoNotOptimize(FrozenAreaCaptureSession::cropImage(snapshots(), selection, 1));
}
BENCHMARK(BM_CropOneDisplay)->Unit(benchmark::kMillisecond);

// The same area across both displays: the scale-1 half is promoted and sharpened.
void BM_CropAcrossMixedScales(benchmark::State& state)
{
    const AreaCropSelection selection{QRectF(1420.3, 100.7, 1000, 600), 1, {1, 2}};
    for (auto _ : state)
        benchmark::DoNotOptimize(FrozenAreaCaptureSession::cropCompositeImage(snapshots(), selection, 1));
}
BENCHMARK(BM_CropAcrossMixedScales)->Unit(benchmark::kMillisecond);

} // namespace

#include "OffscreenBenchMain.h"
