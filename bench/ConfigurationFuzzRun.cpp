// A long seeded mutation run over the configuration fuzz target:
//   dz_bench_configuration_fuzz [--iterations=N] [--seed=S]
// Prints the inputs fuzzed, how far they went and the slowest input (written to $DZ_FUZZ_SLOWEST
// when set); exits 1 on a broken promise.
#include "fuzz/ConfigurationFuzzDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ConfigurationFuzzOptions options;
    options.corpusDirectory = QStringLiteral(DZ_SOURCE_DIR "/tests/fuzz/corpus");
    options.iterations = 200000;
    for (int index = 1; index < argc; ++index) {
        if (std::strncmp(argv[index], "--iterations=", 13) == 0)
            options.iterations = std::stoll(argv[index] + 13);
        else if (std::strncmp(argv[index], "--seed=", 7) == 0)
            options.seed = std::stoull(argv[index] + 7, nullptr, 0);
        else {
            std::fprintf(stderr, "usage: %s [--iterations=N] [--seed=S]\n", argv[0]);
            return 2;
        }
    }
    QElapsedTimer clock;
    clock.start();
    const ConfigurationFuzzReport report = runConfigurationFuzz(options);
    std::printf("inputs %lld (decoded %lld, parsed %lld, imported without errors %lld) in %.1f s\n",
                static_cast<long long>(report.inputs), static_cast<long long>(report.decoded),
                static_cast<long long>(report.parsed), static_cast<long long>(report.applied), clock.elapsed() / 1000.0);
    std::printf("slowest input %.3f ms (%lld bytes)\n", report.slowest.count() / 1e6,
                static_cast<long long>(report.slowestInput.size()));
    if (const QByteArray path = qgetenv("DZ_FUZZ_SLOWEST"); !path.isEmpty()) {
        QFile file(QString::fromLocal8Bit(path));
        if (file.open(QIODevice::WriteOnly))
            file.write(report.slowestInput);
    }
    if (report.failure) {
        std::printf("FAILED: %s\ninput (percent-encoded): %s\n", qPrintable(*report.failure),
                    report.failingInput.toPercentEncoding(" =[]\"#.,\n").constData());
        return 1;
    }
    return 0;
}
