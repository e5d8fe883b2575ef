#include "Platform/X11/XcbScreenCapture.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <cstdio>

// One full-screen grab at 1920x1080, the cost of every frozen snapshot and display capture:
// through MIT-SHM (the server writes into our memory) and through GetImage (the pixels travel
// over the socket). Both include turning the pixels into a QImage.
static void grabFullScreen(benchmark::State& state, bool sharedMemory)
{
    XcbScreenCapture::Options options;
    options.useSharedMemory = sharedMemory;
    options.scaleFactor = 1.0;
    XcbScreenCapture capture(options);
    if (!capture.isConnected() || capture.usesSharedMemory() != sharedMemory) {
        state.SkipWithError(sharedMemory ? "MIT-SHM is not available" : "no X display");
        return;
    }
    const QRect area(0, 0, 1920, 1080);
    for (auto _ : state) {
        auto image = capture.grabArea(area, {});
        if (!image) {
            state.SkipWithError("the grab failed");
            return;
        }
        benchmark::DoNotOptimize(image->constBits());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * area.width() * area.height() * 4);
}

static void BM_GrabFullScreenSharedMemory(benchmark::State& state) { grabFullScreen(state, true); }
static void BM_GrabFullScreenGetImage(benchmark::State& state) { grabFullScreen(state, false); }
BENCHMARK(BM_GrabFullScreenSharedMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrabFullScreenGetImage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("ScreenGrabberBench needs an X server (DISPLAY is not set); skipped.");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
