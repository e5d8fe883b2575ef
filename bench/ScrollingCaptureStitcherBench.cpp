// The scrolling-capture stitcher on synthetic and rendered pages: the time of one append at 1080p
// and 4K (its median over a page's frames, target ≤ 16.7 ms at 1080p and ≤ 100 ms at 4K), the
// accuracy of whole runs (rows out of place and frames placed at a wrong shift, target 0; frames
// refused) and the peak memory of a run to the 32768-row limit (target: about one copy of the
// output).
#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitcher.h"

#include "support/RenderedTextPages.h"
#include "support/ScrollingStitchRun.h"
#include "support/SyntheticScrollingPage.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The peak resident size so far, in bytes.
double peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) * 1024;
    return 0;
}

// Starts the peak over from the current resident size.
void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Resolution {
    int width, header, viewport, footer, step;
};

// Times each append after the first frame; the median and the slowest go to the counters.
void timeAppends(benchmark::State& state, const std::vector<QImage>& frames, std::optional<int> expected, bool hint)
{
    std::vector<double> times;
    for (auto _ : state) {
        ScrollingCaptureStitcher stitcher(300);
        stitcher.start(frames.front());
        for (size_t i = 1; i < frames.size(); ++i) {
            const auto begin = std::chrono::steady_clock::now();
            const auto update = stitcher.append(frames[i], 32768, expected, false, false, hint);
            benchmark::DoNotOptimize(update);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
            benchmark::DoNotOptimize(stitcher.previewImage(600));
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
    state.counters["frames"] = double(times.size());
}

void appendPerFrame(benchmark::State& state, const Resolution& r)
{
    const SyntheticScrollingPage page({.width = r.width,
                                       .pageHeight = r.viewport + 16 * r.step,
                                       .headerHeight = r.header,
                                       .footerHeight = r.footer,
                                       .viewportHeight = r.viewport,
                                       .scrollBarWidth = r.width / 100});
    std::vector<QImage> frames;
    for (int o = 0; o + r.viewport <= page.options().pageHeight; o += r.step)
        frames.push_back(page.frame(o));
    timeAppends(state, frames, state.range(0) ? std::optional(r.step) : std::nullopt, false);
}

void BM_Append1080p(benchmark::State& state)
{
    appendPerFrame(state, {1920, 60, 980, 40, 420});
}
BENCHMARK(BM_Append1080p)->ArgName("expected")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Append4K(benchmark::State& state)
{
    appendPerFrame(state, {3840, 120, 1960, 80, 840});
}
BENCHMARK(BM_Append4K)->ArgName("expected")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

// Whole runs over the test's synthetic pages: counters say what went wrong.
void accuracy(benchmark::State& state, const SyntheticPageOptions& pageOptions, int first, int low, int high,
              const ScrollingStitchRunOptions& options)
{
    const SyntheticScrollingPage page(pageOptions);
    std::vector<int> offsets{first};
    uint32_t seed = 5;
    while (true) {
        seed = seed * 1664525u + 1013904223u;
        const int next = offsets.back() + low + int((seed >> 8) % uint32_t(high - low + 1));
        if (next > page.maxOffset())
            break;
        offsets.push_back(next);
    }
    ScrollingStitchRun run;
    for (auto _ : state)
        run = runScrollingStitch(page, offsets, options);
    state.counters["frames"] = double(offsets.size());
    state.counters["misplaced_rows"] = run.misplacedRows;
    state.counters["wrong_shift_frames"] = run.wrongDeltaFrames;
    state.counters["refused_frames"] = run.refusedFrames;
    state.counters["output_rows"] = run.output.height();
}
BENCHMARK_CAPTURE(accuracy, small_known, SyntheticPageOptions{}, 0, 40, 40, {.giveExpectedDelta = true})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(accuracy, half_frame_unknown, SyntheticPageOptions{}, 10, 280, 280, {})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(accuracy, region_0_7_known, SyntheticPageOptions{}, 0, 448, 448, {.giveExpectedDelta = true})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(accuracy, mixed_unknown, SyntheticPageOptions{}, 0, 20, 360, {})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(accuracy, noise, SyntheticPageOptions{}, 0, 60, 300, {.noise = 3})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(accuracy, blinking_caret, SyntheticPageOptions{}, 0, 150, 150, {.blinkingCaret = true})
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(accuracy, repeated_lines_unknown,
                  SyntheticPageOptions{.repeatStart = 1200, .repeatLength = 1500, .repeatPeriod = 44}, 0, 100, 100, {})
    ->Iterations(1)->Unit(benchmark::kMillisecond);

// A user's wheel over a 1080p-wide region of rendered text (look-alike numbered lines at 16
// pixels, a screen tall): the time of one append with the wheel's guess as a hint.
void BM_AppendRenderedLines1080p(benchmark::State& state)
{
    SyntheticPageOptions options;
    options.width = 1920;
    options.headerHeight = 60;
    options.footerHeight = 40;
    options.viewportHeight = 980;
    options.scrollBarWidth = 19;
    QImage content = renderedPage(RenderedPageKind::lookAlikeLines, 1900, 16);
    options.content = content.copy(0, 0, 1900, std::min(content.height(), 980 + 16 * 300));
    const SyntheticScrollingPage page(options);
    std::vector<QImage> frames;
    for (int o = 0; o <= page.maxOffset() && frames.size() < 17; o += 300)
        frames.push_back(page.frame(o));
    timeAppends(state, frames, 390, true);
}
BENCHMARK(BM_AppendRenderedLines1080p)->Unit(benchmark::kMillisecond)->Iterations(3);

// Whole runs over rendered pages of each kind, for each kind of scroll step, without an
// expectation as a wheel gives none: frames placed, refused and placed at a wrong shift.
void renderedAccuracy(benchmark::State& state, RenderedPageKind kind, int fontPixels)
{
    const SyntheticScrollingPage page = renderedScrollingPage(kind, fontPixels);
    const StepKind steps[] = {StepKind::oneRow,        StepKind::third,  StepKind::twoThirds, StepKind::nineTenths,
                              StepKind::pastTheRegion, StepKind::uneven, StepKind::stepBack};
    for (auto _ : state) {
        for (const StepKind step : steps) {
            const ScrollingStitchRun run = runScrollingStitch(page, offsetsFor(step, page.maxOffset()));
            const std::string prefix = std::string(name(step)) + "_";
            state.counters[prefix + "placed"] = run.appendedFrames;
            state.counters[prefix + "refused"] = run.refusedFrames + run.unmovedFrames;
            state.counters[prefix + "wrong"] = run.wrongDeltaFrames;
        }
    }
}
BENCHMARK_CAPTURE(renderedAccuracy, look_alike_lines_12px, RenderedPageKind::lookAlikeLines, 12)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(renderedAccuracy, look_alike_lines_20px, RenderedPageKind::lookAlikeLines, 20)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(renderedAccuracy, code_listing, RenderedPageKind::codeListing, 14)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(renderedAccuracy, time_stamped_log, RenderedPageKind::timeStampedLog, 12)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(renderedAccuracy, spreadsheet, RenderedPageKind::spreadsheet, 16)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(renderedAccuracy, repeating_lines, RenderedPageKind::repeatingLines, 18)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(renderedAccuracy, prose, RenderedPageKind::prose, 15)->Iterations(1)->Unit(benchmark::kMillisecond);

// A run to the height limit at 1920 pixels: the memory held beyond the page and frames, against
// one copy of the output.
void BM_HeightLimitPeakMemory(benchmark::State& state)
{
    const SyntheticScrollingPage page({.width = 1920, .pageHeight = 34000, .headerHeight = 60, .footerHeight = 40,
                                       .viewportHeight = 980, .scrollBarWidth = 19});
    double extra = 0;
    int height = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<QImage> frames;
        for (int o = 0; o + 980 <= 34000; o += 400)
            frames.push_back(page.frame(o));
        resetPeakResident();
        const double before = peakResidentBytes();
        state.ResumeTiming();
        {
            ScrollingCaptureStitcher stitcher(300);
            stitcher.start(frames.front());
            for (size_t i = 1; i < frames.size(); ++i)
                stitcher.append(frames[i], 32768, 400);
            const auto output = stitcher.mergedImage();
            height = output ? output->height() : 0;
            extra = peakResidentBytes() - before;
        }
    }
    const double outputBytes = double(height) * 1920 * 4;
    state.counters["output_rows"] = height;
    state.counters["output_MB"] = outputBytes / 1e6;
    state.counters["peak_extra_MB"] = extra / 1e6;
    state.counters["peak_over_output"] = outputBytes > 0 ? extra / outputBytes : 0;
}
BENCHMARK(BM_HeightLimitPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#include "OffscreenBenchMain.h"
