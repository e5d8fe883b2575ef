#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

// A seeded mutation run over the configuration fuzz target, the same on every machine for the
// same seed and count: byte flips, inserts, deletes, TOML tokens and splices of corpus entries.
struct ConfigurationFuzzOptions {
    QString corpusDirectory;                      // *.toml files, read in name order
    std::int64_t iterations = 10000;
    std::uint64_t seed = 0x5eed'c0f1'6ull;
    qsizetype maximumInputSize = 64 * 1024;
};

struct ConfigurationFuzzReport {
    std::int64_t inputs = 0;     // seeds included
    std::int64_t decoded = 0;
    std::int64_t parsed = 0;
    std::int64_t applied = 0;
    std::chrono::nanoseconds slowest{0};
    QByteArray slowestInput;
    std::optional<QString> failure;   // the first broken promise; the run stops there
    QByteArray failingInput;
};

// The corpus files, then the default document and an export of untouched settings.
QList<QByteArray> configurationFuzzSeeds(const QString& corpusDirectory);
ConfigurationFuzzReport runConfigurationFuzz(const ConfigurationFuzzOptions& options);
