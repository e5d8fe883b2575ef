#include "fuzz/ConfigurationFuzzDriver.h"
#include "fuzz/ConfigurationFuzzTarget.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString corpus = QStringLiteral(DZ_SOURCE_DIR "/tests/fuzz/corpus");

QString shown(const QByteArray& input)
{
    return QString::fromLatin1(input.left(2000).toPercentEncoding(" =[]\"#.,\n"));
}

TEST(ConfigurationFuzzTests, EverySeedKeepsThePromises)
{
    const QList<QByteArray> seeds = configurationFuzzSeeds(corpus);
    ASSERT_GE(seeds.size(), 6);   // four corpus files, the default document, an export
    for (const QByteArray& seed : seeds) {
        const ConfigurationFuzzOutcome outcome = fuzzConfigurationInput(seed);
        EXPECT_EQ(outcome.failure, std::nullopt) << shown(seed);
        EXPECT_TRUE(outcome.parsed) << shown(seed);
    }
}

// Inputs that once took the parser down or out of its promises.
TEST(ConfigurationFuzzTests, HostileInputs)
{
    const QByteArray inputs[] = {
        "v = " + QByteArray(100000, '[') + QByteArray(100000, ']'),
        "v = " + QByteArray(100000, '['),
        QByteArray(100000, '['),
        "[" + QByteArray("a.").repeated(50000) + "a]",
        QByteArray("a.").repeated(50000) + "a = 1",
        QByteArray("[a.b]\n") + QByteArray("c.").repeated(63) + "d = 1",
        "a = \"" + QByteArray(200000, '\\') + "\"",
        QByteArray(200000, '"'),
        "a = [" + QByteArray("\"x\",").repeated(50000) + "]",
        "x = 9223372036854775808.0\nschema_version = 9223372036854775808.0",
        "schema_version = 1e400",
        "a = 1\r\n\r\nb\r\n",
        "a = \"\xff\"",
        "\xef\xbb\xbf[general]\nplay_sounds = true",
        QByteArray("\0 = 1", 5),
        "\v\f\r\n\xc2\x85\xe2\x80\xa8\xe2\x80\xa9]",
    };
    for (const QByteArray& input : inputs) {
        const ConfigurationFuzzOutcome outcome = fuzzConfigurationInput(input);
        EXPECT_EQ(outcome.failure, std::nullopt) << shown(input);
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                                         static_cast<std::size_t>(input.size())), 0);
    }
}

TEST(ConfigurationFuzzTests, SeededMutationsKeepThePromises)
{
    ConfigurationFuzzOptions options;
    options.corpusDirectory = corpus;
    options.iterations = 2000;
    const ConfigurationFuzzReport report = runConfigurationFuzz(options);
    EXPECT_EQ(report.failure, std::nullopt) << shown(report.failingInput);
    EXPECT_EQ(report.inputs, options.iterations + configurationFuzzSeeds(corpus).size());
    // The mix reaches every stage: texts that are not UTF-8, that do not parse, that import.
    EXPECT_LT(report.decoded, report.inputs);
    EXPECT_LT(report.parsed, report.decoded);
    EXPECT_GT(report.parsed, report.inputs / 10);
    EXPECT_GT(report.applied, 0);
}

TEST(ConfigurationFuzzTests, TheSameSeedGivesTheSameRun)
{
    ConfigurationFuzzOptions options;
    options.corpusDirectory = corpus;
    options.iterations = 150;
    options.seed = 42;
    const ConfigurationFuzzReport first = runConfigurationFuzz(options);
    const ConfigurationFuzzReport second = runConfigurationFuzz(options);
    EXPECT_EQ(first.decoded, second.decoded);
    EXPECT_EQ(first.parsed, second.parsed);
    EXPECT_EQ(first.applied, second.applied);
    options.seed = 43;
    const ConfigurationFuzzReport other = runConfigurationFuzz(options);
    EXPECT_NE(std::tuple(first.decoded, first.parsed, first.applied), std::tuple(other.decoded, other.parsed, other.applied));
}

} // namespace
