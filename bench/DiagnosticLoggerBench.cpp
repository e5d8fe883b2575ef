#include "Platform/Core/Clock.h"
#include "Platform/Desktop/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogEntry.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/DiagnosticSessionHeader.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

struct Setup {
    QTemporaryDir dir;
    UserDefaults defaults{{}};
    CrashSentinel sentinel{defaults};
    DiagnosticLogger logger{dir.filePath(u"logs"_s), defaults, Clock::system(), sentinel};
};

} // namespace

// What a call site pays when logging is switched off: one settings lookup ...
static void BM_LogCallDisabled(benchmark::State& state)
{
    Setup s;
    s.defaults.set(DiagnosticLogger::enabledKey, false);
    for (auto _ : state)
        s.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Capture started"_s);
}
BENCHMARK(BM_LogCallDisabled);

// ... and with details, which the call site builds before the call.
static void BM_LogCallDisabledWithDetails(benchmark::State& state)
{
    Setup s;
    s.defaults.set(DiagnosticLogger::enabledKey, false);
    for (auto _ : state)
        s.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Capture started"_s,
                     {{u"mode"_s, u"area"_s}});
}
BENCHMARK(BM_LogCallDisabledWithDetails);

// What a call site pays when logging is on: settings lookup, time stamp, hand-off to the queue.
// The writer runs meanwhile; its share of the cost is measured below.
static void BM_LogCallEnabled(benchmark::State& state)
{
    Setup s;
    int n = 0;
    for (auto _ : state) {
        s.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Capture started"_s,
                     {{u"mode"_s, u"area"_s}});
        if (++n % 4096 == 0) {
            // Keep the queue from growing without bound; the wait is not counted.
            state.PauseTiming();
            s.logger.flush(std::chrono::seconds(30));
            state.ResumeTiming();
        }
    }
    s.logger.flush(std::chrono::seconds(30));
}
BENCHMARK(BM_LogCallEnabled);

// The error variant with logging on: details from an error value of ours, then the same hand-off.
static void BM_LogErrorCallEnabled(benchmark::State& state)
{
    Setup s;
    const KeychainError error{KeychainErrorCode::accessDenied, u"denied"_s};
    int n = 0;
    for (auto _ : state) {
        s.logger.logError(DiagnosticLogCategory::fileAccess, error, u"Save failed"_s, {{u"name"_s, u"a.png"_s}});
        if (++n % 4096 == 0) {
            state.PauseTiming();
            s.logger.flush(std::chrono::seconds(30));
            state.ResumeTiming();
        }
    }
    s.logger.flush(std::chrono::seconds(30));
}
BENCHMARK(BM_LogErrorCallEnabled);

// The writer's throughput: entries from the call until they are in the day file (wall time).
static void BM_WriterThroughput(benchmark::State& state)
{
    Setup s;
    const int batch = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i)
            s.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording, u"Frame appended"_s,
                         {{u"frame"_s, i}, {u"track"_s, u"video"_s}});
        s.logger.flush(std::chrono::seconds(30));
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_WriterThroughput)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Formatting alone, on one thread: the line of a typical entry.
static void BM_FormatLine(benchmark::State& state)
{
    const DiagnosticLogEntry entry(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle,
                                   u"App launch sequence started"_s,
                                   {{u"previousCrash"_s, u"false"_s}, {u"mode"_s, u"area"_s}},
                                   u"/src/App/AppCoordinator.cpp"_s, u"applicationDidFinishLaunching()"_s, 30,
                                   QDateTime::currentDateTime());
    for (auto _ : state)
        benchmark::DoNotOptimize(entry.toLogLine().toUtf8());
}
BENCHMARK(BM_FormatLine);

BENCHMARK_MAIN();
