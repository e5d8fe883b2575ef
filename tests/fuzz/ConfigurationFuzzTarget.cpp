#include "fuzz/ConfigurationFuzzTarget.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/SimpleTOMLParser.h"
#include "Services/Configuration/VuroConfigurationExporter.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/TextRecognition/OCRKeychainStore.h"

#include <QHash>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Answers at once, as the tests' keychains do.
class MemoryOCRKeychain final : public OCRKeychainStoring {
public:
    void readKey(const QUuid& model, std::function<void(std::optional<QString>)> done) override
    {
        const auto found = m_keys.constFind(model);
        done(found == m_keys.constEnd() ? std::nullopt : std::optional<QString>(*found));
    }
    void saveKey(const QString& key, const QUuid& model, std::function<void(SaveResult)> done) override
    {
        m_keys.insert(model, key);
        done({});
    }
    void deleteKey(const QUuid& model, std::function<void()> done) override
    {
        m_keys.remove(model);
        if (done)
            done();
    }

private:
    QHash<QUuid, QString> m_keys;
};

bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

// Lines as the parser counts them: a carriage return and a line feed are one break.
qsizetype lineCount(const QString& text)
{
    qsizetype lines = 1;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t c = text[index].unicode();
        if (!isLineBreak(c))
            continue;
        if (c == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n')
            ++index;
        ++lines;
    }
    return lines;
}

std::optional<QString> checkError(const SimpleTOMLError& error, const QString& text)
{
    const QString description = error.errorDescription();
    if (!description.startsWith(u"Invalid TOML"_s))
        return u"parse error without its description: "_s + description;
    if (error.kind == SimpleTOMLError::Kind::invalidKey) {
        if (error.line != 0)
            return u"key error with a line: "_s + description;
        return std::nullopt;
    }
    if (error.line < 1 || error.line > lineCount(text))
        return u"line %1 outside the text's %2 lines: "_s.arg(error.line).arg(lineCount(text)) + description.left(200);
    return std::nullopt;
}

} // namespace

ConfigurationFuzzOutcome fuzzConfigurationInput(const QByteArray& bytes)
{
    ConfigurationFuzzOutcome outcome;
    const std::optional<QString> text = SimpleTOMLParser::decodeUTF8(bytes);
    if (!text)
        return outcome;
    outcome.decoded = true;
    const auto document = SimpleTOMLParser::parse(*text);
    if (!document) {
        outcome.failure = checkError(document.error(), *text);
        return outcome;
    }
    outcome.parsed = true;

    UserDefaults defaults{QString()};
    MemoryOCRKeychain keychain;
    const VuroConfigurationStores stores;
    const VuroConfigurationEnvironment environment{stores, keychain, u"/home/fuzz"_s};
    const VuroConfigurationImportResult result = VuroConfigurationImporter::importTOML(*text, defaults, environment);
    for (const VuroConfigurationIssue& issue : result.issues) {
        if (issue.message.isEmpty()) {
            outcome.failure = u"an import issue without a message"_s;
            return outcome;
        }
    }
    outcome.applied = !result.hasErrors();

    const QString exported = VuroConfigurationExporter::exportTOML(defaults, environment);
    const auto reparsed = SimpleTOMLParser::parse(exported);
    if (!reparsed) {
        outcome.failure = u"the export does not parse: "_s + reparsed.error().errorDescription().left(200);
        return outcome;
    }
    if (VuroConfigurationExporter::exportTOML(defaults, environment) != exported)
        outcome.failure = u"two exports of the same settings differ"_s;
    return outcome;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ConfigurationFuzzOutcome outcome = fuzzConfigurationInput(bytes);
    if (outcome.failure) {
        std::fprintf(stderr, "configuration fuzz: %s\n", qPrintable(*outcome.failure));
        std::abort();
    }
    return 0;
}
