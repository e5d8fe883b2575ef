#include "Platform/Core/UserDefaults.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

// A settings write replaces the whole file atomically; this is what one change costs.
static void BM_UserDefaultsSetPersisted(benchmark::State& state)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    for (int i = 0; i < state.range(0); ++i)
        defaults.set(QStringLiteral("key.%1").arg(i), i);
    int n = 0;
    for (auto _ : state)
        defaults.set(QStringLiteral("counter"), ++n);
}
BENCHMARK(BM_UserDefaultsSetPersisted)->Arg(10)->Arg(500);

static void BM_UserDefaultsRead(benchmark::State& state)
{
    UserDefaults defaults({});
    defaults.registerDefaults({{QStringLiteral("diagnostics.enabled"), true}});
    const QString key = QStringLiteral("diagnostics.enabled");
    for (auto _ : state)
        benchmark::DoNotOptimize(defaults.boolValue(key));
}
BENCHMARK(BM_UserDefaultsRead);

BENCHMARK_MAIN();
