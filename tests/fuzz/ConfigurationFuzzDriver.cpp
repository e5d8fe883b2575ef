#include "fuzz/ConfigurationFuzzDriver.h"

#include "fuzz/ConfigurationFuzzTarget.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationExporter.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/TextRecognition/OCRKeychainStore.h"

#include <QDir>
#include <QFile>

#include <array>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// splitmix64: small, and the same sequence everywhere (std's distributions are not).
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // In [0, bound); bound > 0.
    qsizetype below(qsizetype bound) { return static_cast<qsizetype>(next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t m_state;
};

// Pieces of the file's grammar, its limits and the importer's odd values.
constexpr std::array<std::string_view, 88> tokens{
    "[", "]", "[[", "]]", "\"", "\\", "\\\"", "\\n", "=", " = ", "#", ".", "..", ". .", ",", ", ",
    "\n", "\r\n", "\r", "\v", "\f", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xC2\xA0", "\t", " ",
    "true", "false", "True", "inf", "-inf", "+infinity", "nan", "-NaN", "0x1p-1074", "0x", "0x10", "0x1.8p1",
    "1e400", "1e-400", "9223372036854775807", "9223372036854775808", "-9223372036854775809",
    "9223372036854775808.0", "-9223372036854775808.0", "1_000", "-0.0", ".5", "5.", "1e", "1e-05", "+-1",
    "'x'", "{ a = 1 }", "2024-01-01T10:00:00Z", "\"\"", "[]", "[,]", "[[1], [2, [3]]]",
    "schema_version = 1\n", "schema_version = 2\n", "schema_version = 1.0\n", "[general]\n",
    "[capture.dadevoviza]\n", "[capture.ocr]\n", "[recording.mouse_highlight]\n", "[cloud]\n",
    "[shortcuts.global.area]\n", "[quick_access.slots]\n", "key = \"?\"\n", "modifiers = [\"command\"]\n",
    "\xFF", "\xC3", "\xED\xA0\x80", "\xEF\xBB\xBF", "\xF0\x9F\x8E\x89", "~", "~/", "\"~/../x\"", "\"../x\"",
    "\"http://h:1/v1\"", "\"vuro_cloud\"", "\"#FF00FF80\"", "\xE2\x8C\xA6", "\xE2\x86\x96", "fn",
};

QByteArray token(Random& random)
{
    const std::string_view piece = tokens[static_cast<size_t>(random.below(tokens.size()))];
    return QByteArray(piece.data(), static_cast<qsizetype>(piece.size()));
}

QByteArray mutate(QByteArray input, const QList<QByteArray>& pool, Random& random)
{
    const int steps = 1 + static_cast<int>(random.below(4));
    for (int step = 0; step < steps; ++step) {
        const qsizetype size = input.size();
        const qsizetype at = random.below(size + 1);
        switch (random.below(10)) {
        case 0:   // flip a bit
            if (size > 0)
                input[random.below(size)] ^= static_cast<char>(1 << random.below(8));
            break;
        case 1:   // any byte
            if (size > 0)
                input[random.below(size)] = static_cast<char>(random.below(256));
            break;
        case 2:
        case 3:   // a token, often at a line's start
            if (random.below(2) == 0) {
                const qsizetype lineStart = input.lastIndexOf('\n', at > 0 ? at - 1 : 0);
                input.insert(lineStart < 0 || at == 0 ? 0 : lineStart + 1, token(random));
            } else {
                input.insert(at, token(random));
            }
            break;
        case 4:   // delete a run
            if (size > 0)
                input.remove(random.below(size), 1 + random.below(16));
            break;
        case 5:   // duplicate a run inside
            if (size > 0) {
                const qsizetype from = random.below(size);
                input.insert(at, input.mid(from, 1 + random.below(64)));
            }
            break;
        case 6: { // splice: this input's head, another's tail
            const QByteArray& other = pool[random.below(pool.size())];
            input = input.left(at) + other.mid(random.below(other.size() + 1));
            break;
        }
        case 7: { // a run of another input inserted
            const QByteArray& other = pool[random.below(pool.size())];
            if (!other.isEmpty())
                input.insert(at, other.mid(random.below(other.size()), 1 + random.below(256)));
            break;
        }
        case 8: { // one token many times: nesting, long keys and long lines
            const QByteArray piece = token(random);
            input.insert(at, piece.repeated(1 + random.below(200)));
            break;
        }
        default:  // a line's value replaced
            if (const qsizetype equals = input.indexOf('=', at); equals >= 0) {
                const qsizetype end = input.indexOf('\n', equals);
                input.replace(equals + 1, (end < 0 ? input.size() : end) - equals - 1, " " + token(random));
            }
            break;
        }
    }
    return input;
}

} // namespace

QList<QByteArray> configurationFuzzSeeds(const QString& corpusDirectory)
{
    QList<QByteArray> seeds;
    const QDir folder(corpusDirectory);
    for (const QString& name : folder.entryList({u"*.toml"_s}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            seeds.append(file.readAll());
    }
    seeds.append(VuroConfigurationDefaultDocument::toml().toUtf8());
    UserDefaults defaults{QString()};
    struct NoKeys final : OCRKeychainStoring {
        void readKey(const QUuid&, std::function<void(std::optional<QString>)> done) override { done(std::nullopt); }
        void saveKey(const QString&, const QUuid&, std::function<void(SaveResult)> done) override { done({}); }
        void deleteKey(const QUuid&, std::function<void()> done) override { if (done) done(); }
    } keychain;
    const VuroConfigurationStores stores;
    seeds.append(VuroConfigurationExporter::exportTOML(defaults, {stores, keychain, u"/home/fuzz"_s}).toUtf8());
    return seeds;
}

ConfigurationFuzzReport runConfigurationFuzz(const ConfigurationFuzzOptions& options)
{
    ConfigurationFuzzReport report;
    QList<QByteArray> pool = configurationFuzzSeeds(options.corpusDirectory);
    const qsizetype seedCount = pool.size();
    constexpr qsizetype poolLimit = 512;
    Random random(options.seed);

    const auto run = [&](const QByteArray& input) {
        const auto start = std::chrono::steady_clock::now();
        ConfigurationFuzzOutcome outcome = fuzzConfigurationInput(input);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        ++report.inputs;
        report.decoded += outcome.decoded;
        report.parsed += outcome.parsed;
        report.applied += outcome.applied;
        if (elapsed > report.slowest) {
            report.slowest = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed);
            report.slowestInput = input;
        }
        if (outcome.failure) {
            report.failure = std::move(outcome.failure);
            report.failingInput = input;
        }
        return outcome.parsed;
    };

    for (qsizetype index = 0; index < seedCount && !report.failure; ++index)
        run(pool[index]);
    for (std::int64_t iteration = 0; iteration < options.iterations && !report.failure; ++iteration) {
        QByteArray input = mutate(pool[random.below(pool.size())], pool, random);
        if (input.size() > options.maximumInputSize)
            input.truncate(options.maximumInputSize);
        // Inputs that still parse go deeper into the import: keep a bounded number as parents.
        if (run(input)) {
            if (pool.size() < poolLimit)
                pool.append(std::move(input));
            else
                pool[seedCount + random.below(poolLimit - seedCount)] = std::move(input);
        }
    }
    return report;
}
