#include "Services/Configuration/VuroConfigurationExporter.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/SimpleTOMLParser.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"

using namespace Qt::StringLiterals;
using namespace VuroConfigurationSections;

namespace {

void writeFrame(SimpleTOMLWriter& writer, const QString& appVersion)
{
    writer.root(u"schema_version"_s, std::int64_t{1});
    writer.root(u"didorazozavoru_min_version"_s, appVersion);
}

struct PreparedImport {
    QList<VuroConfigurationIssue> issues;
    VuroConfigurationStagedChanges mutations;
};

void validateSchema(VuroConfigurationReader& reader)
{
    const std::optional<std::int64_t> version = reader.integer({u"schema_version"_s});
    if (version && *version != 1)
        reader.error(u"Unsupported schema_version %1. Dezavovuru V currently supports schema_version 1."_s.arg(*version));
}

PreparedImport prepareImport(const QString& text, UserDefaults& defaults, const VuroConfigurationEnvironment& environment)
{
    auto parsed = SimpleTOMLParser::parse(text);
    if (!parsed)
        return {{VuroConfigurationIssue::error(parsed.error().errorDescription())}, {}};
    VuroConfigurationReader reader{std::move(*parsed), {}};
    VuroConfigurationStagedChanges mutations;
    const VuroConfigurationSectionContext context{defaults, environment};
    validateSchema(reader);
    collectGeneral(reader, context, mutations);
    collectMenuBar(reader, context, mutations);
    collectCapture(reader, context, mutations);
    collectRecording(reader, context, mutations);
    collectQuickAccess(reader, context, mutations);
    collectHistory(reader, context, mutations);
    collectCloud(reader, context, mutations);
    collectAnnotate(reader, context, mutations);
    collectShortcuts(reader, context, mutations);
    return {std::move(reader.issues), std::move(mutations)};
}

}  // namespace

QString VuroConfigurationExporter::exportTOML(UserDefaults& defaults, const VuroConfigurationEnvironment& environment)
{
    SimpleTOMLWriter writer;
    writeFrame(writer, environment.appVersion);
    const VuroConfigurationSectionContext context{defaults, environment};
    writeGeneral(writer, context);
    writeMenuBar(writer, context);
    writeCapture(writer, context);
    writeRecording(writer, context);
    writeQuickAccess(writer, context);
    writeHistory(writer, context);
    writeCloud(writer, context);
    writeAnnotate(writer, context);
    writeShortcuts(writer, context);
    return writer.output();
}

QString VuroConfigurationDefaultDocument::toml(const QString& appVersion)
{
    SimpleTOMLWriter writer;
    writeFrame(writer, appVersion);
    writeGeneralDefaults(writer);
    writeCaptureDefaults(writer);
    writeRecordingDefaults(writer);
    writeQuickAccessDefaults(writer);
    writeHistoryDefaults(writer);
    writeCloudDefaults(writer);
    writeAnnotateDefaults(writer);
    writeShortcutsDefaults(writer);
    return writer.output();
}

VuroConfigurationImportResult VuroConfigurationImporter::importTOML(const QString& text, UserDefaults& defaults,
                                                                    const VuroConfigurationEnvironment& environment)
{
    PreparedImport prepared = prepareImport(text, defaults, environment);
    VuroConfigurationImportResult result{0, std::move(prepared.issues)};
    if (result.hasErrors())
        return result;
    const VuroConfigurationStores& stores = environment.stores;
    // Every shortcut change asks for a registration pass: the import makes one, at its end.
    KeyboardShortcutManager* const keyboard = stores.shortcuts.keyboard;
    if (keyboard)
        keyboard->beginRegistrationBatch();
    for (const VuroConfigurationStagedChange& change : prepared.mutations)
        change();
    if (stores.refreshShortcutRegistration)
        stores.refreshShortcutRegistration();
    if (keyboard)
        keyboard->endRegistrationBatch();
    if (stores.reloadCloudState)
        stores.reloadCloudState();
    if (environment.isStandardDefaults && stores.reloadCustomOCRModels)
        stores.reloadCustomOCRModels();
    result.appliedChangeCount = static_cast<int>(prepared.mutations.size());
    return result;
}

QList<VuroConfigurationIssue> VuroConfigurationImporter::validateTOML(const QString& text, UserDefaults& defaults,
                                                                      const VuroConfigurationEnvironment& environment)
{
    return prepareImport(text, defaults, environment).issues;
}
