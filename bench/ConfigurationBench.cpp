#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/SimpleTOMLParser.h"
#include "Services/Configuration/SimpleTOMLWriter.h"
#include "Services/Configuration/VuroConfigurationAutoImporter.h"
#include "Services/Configuration/VuroConfigurationExporter.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/Configuration/VuroConfigurationSignature.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "support/OCRStandIns.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUuid>

#ifdef DZ_HAVE_TOMLPLUSPLUS
#include <toml++/toml.h>
#include <sstream>
#endif

#include <cstdio>

using namespace Qt::StringLiterals;

// The whole configuration file: the export of built-in settings holding 20 custom recognition
// models.
namespace {

QByteArray twentyModels()
{
    QJsonArray models;
    for (int index = 0; index < 20; ++index) {
        models.append(QJsonObject{
            {u"id"_s, QUuid::fromString(u"6513270e-269e-4d37-a2a7-4de452e6b4%1"_s.arg(index, 2, 10, QChar(u'0'))).toString(QUuid::WithoutBraces).toUpper()},
            {u"name"_s, u"Recognition model %1"_s.arg(index + 1)},
            {u"baseURL"_s, u"https://ocr%1.example.com/v1"_s.arg(index + 1)},
            {u"modelIdentifier"_s, u"vision-%1-large"_s.arg(index + 1)},
            {u"prompt"_s, u"Extract all text from the image.\nKeep line breaks and \"quotes\"."_s},
            {u"hasAPIKey"_s, index % 2 == 0},
            {u"createdAt"_s, 757382400.0 + index * 3600.5},
            {u"updatedAt"_s, 757386000.25 + index * 3600},
        });
    }
    return QJsonDocument(models).toJson(QJsonDocument::Compact);
}

struct Fixture {
    UserDefaults defaults{QString()};
    NoOCRKeychain keychain;
    VuroConfigurationStores stores;
    VuroConfigurationEnvironment environment{stores, keychain, u"/home/ana"_s};

    Fixture()
    {
        defaults.set(u"ocr.customModels"_s, twentyModels());
    }
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

// Writes a parsed document back table by table (its tables in key order), the way the exporter
// writes its tables.
void writeTable(SimpleTOMLWriter& writer, const SimpleTOMLTable& table, const QString& name)
{
    bool headerWritten = name.isEmpty();
    for (const auto& [key, value] : table) {
        if (value.kind() == SimpleTOMLValue::Kind::table)
            continue;
        if (!headerWritten) {
            writer.section(name);
            headerWritten = true;
        }
        switch (value.kind()) {
        case SimpleTOMLValue::Kind::string: writer.value(key, *value.stringValue()); break;
        case SimpleTOMLValue::Kind::boolean: writer.value(key, *value.boolValue()); break;
        case SimpleTOMLValue::Kind::integer: writer.value(key, *value.intValue()); break;
        case SimpleTOMLValue::Kind::floating: writer.value(key, *value.doubleValue()); break;
        case SimpleTOMLValue::Kind::array: writer.stringArray(key, value.stringArrayValue().value_or(QStringList())); break;
        case SimpleTOMLValue::Kind::table: break;
        }
    }
    for (const auto& [key, value] : table) {
        if (const SimpleTOMLTable* inner = value.tableEntries())
            writeTable(writer, *inner, name.isEmpty() ? key : name + u'.' + key);
    }
}

QString exportFullText()
{
    Fixture& f = fixture();
    return VuroConfigurationExporter::exportTOML(f.defaults, f.environment);
}

const QString& fullText()
{
    static const QString text = exportFullText();
    return text;
}

void BM_ConfigurationParseFull(benchmark::State& state)
{
    const QString& text = fullText();
    for (auto _ : state)
        benchmark::DoNotOptimize(SimpleTOMLParser::parse(text));
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}
BENCHMARK(BM_ConfigurationParseFull);

// Decoding the file's bytes as the service does, then parsing.
void BM_ConfigurationDecodeAndParseFull(benchmark::State& state)
{
    const QByteArray bytes = fullText().toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(SimpleTOMLParser::parse(*SimpleTOMLParser::decodeUTF8(bytes)));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ConfigurationDecodeAndParseFull);

// What a start does with a changed file: read, decode, parse and check it, and apply every setting
// to the stores (the same values again, so the stores' work is the comparison, not the changes).
void BM_ConfigurationReadParseAndApply(benchmark::State& state)
{
    Fixture& f = fixture();
    QTemporaryDir folder;
    const QString path = folder.filePath(u"config.toml"_s);
    if (!UserDefaults::writeAtomically(path, fullText().toUtf8())) {
        state.SkipWithError("write failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Else the unchanged file is skipped.
        f.defaults.remove(QString(VuroConfigurationService::lastAppliedSignatureKey));
        state.ResumeTiming();
        const VuroConfigurationAutoImportResult result = VuroConfigurationAutoImporter::applyIfNeeded(path, f.defaults, f.environment);
        if (result.status != VuroConfigurationAutoImportStatus::applied) {
            state.SkipWithError("the file was not applied");
            return;
        }
    }
}
BENCHMARK(BM_ConfigurationReadParseAndApply)->Unit(benchmark::kMicrosecond);

void BM_ConfigurationExportAndWrite(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"config.toml"_s);
    for (auto _ : state) {
        const QString text = exportFullText();
        if (!UserDefaults::writeAtomically(path, text.toUtf8()))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_ConfigurationExportAndWrite)->Unit(benchmark::kMicrosecond);

// The writer alone beside toml++'s serialiser: the same document, parsed once, written back with
// the same atomic write (the export above also reads and checks every setting).
void BM_ConfigurationWriteParsedAndWrite(benchmark::State& state)
{
    const SimpleTOMLDocument document = *SimpleTOMLParser::parse(fullText());
    QTemporaryDir folder;
    const QString path = folder.filePath(u"config.toml"_s);
    for (auto _ : state) {
        SimpleTOMLWriter writer;
        writeTable(writer, document.root, QString());
        if (!UserDefaults::writeAtomically(path, writer.output().toUtf8()))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_ConfigurationWriteParsedAndWrite)->Unit(benchmark::kMicrosecond);

void BM_ConfigurationWriteParsed(benchmark::State& state)
{
    const SimpleTOMLDocument document = *SimpleTOMLParser::parse(fullText());
    for (auto _ : state) {
        SimpleTOMLWriter writer;
        writeTable(writer, document.root, QString());
        benchmark::DoNotOptimize(writer.output().toUtf8());
    }
}
BENCHMARK(BM_ConfigurationWriteParsed)->Unit(benchmark::kMicrosecond);

// The sync coordinator's question "is the file current?" costs one export and one signature.
void BM_ConfigurationExportAndSignature(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(VuroConfigurationSignature::contentSignature(exportFullText()));
}
BENCHMARK(BM_ConfigurationExportAndSignature)->Unit(benchmark::kMicrosecond);

#ifdef DZ_HAVE_TOMLPLUSPLUS
void BM_TomlPlusPlusParseFull(benchmark::State& state)
{
    const std::string text = fullText().toStdString();
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(toml::parse(text));
        } catch (const toml::parse_error& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TomlPlusPlusParseFull);

// toml++ writing the same document (parsed once) and the same atomic write.
void BM_TomlPlusPlusSerializeAndWrite(benchmark::State& state)
{
    const toml::table table = toml::parse(fullText().toStdString());
    QTemporaryDir folder;
    const QString path = folder.filePath(u"config.toml"_s);
    for (auto _ : state) {
        std::ostringstream out;
        out << table;
        const std::string text = out.str();
        if (!UserDefaults::writeAtomically(path, QByteArray(text.data(), static_cast<qsizetype>(text.size()))))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_TomlPlusPlusSerializeAndWrite)->Unit(benchmark::kMicrosecond);

void BM_TomlPlusPlusSerialize(benchmark::State& state)
{
    const toml::table table = toml::parse(fullText().toStdString());
    for (auto _ : state) {
        std::ostringstream out;
        out << table;
        benchmark::DoNotOptimize(out.str());
    }
}
BENCHMARK(BM_TomlPlusPlusSerialize)->Unit(benchmark::kMicrosecond);
#endif

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::fprintf(stderr, "configuration text: %lld bytes, the export of built-in settings with 20 models\n",
                 static_cast<long long>(fullText().toUtf8().size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
