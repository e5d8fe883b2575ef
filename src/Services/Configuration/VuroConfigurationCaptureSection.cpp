#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Services/TextRecognition/CustomOCRModel.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"
#include "Services/TextRecognition/OCRKeychainStore.h"

#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace VuroConfigurationCollect;

namespace {

constexpr VuroConfigurationEntry kCaptureSectionEntries[]{
    {"capture", "hide_desktop_icons", &CaptureSettingKeys::hideDesktopIcons},
    {"capture", "hide_desktop_widgets", &CaptureSettingKeys::hideDesktopWidgets},
};
// The format first: the import checks it with its own message.
constexpr VuroConfigurationEntry kCaptureDadevovizaEntries[]{
    {"capture.dadevoviza", "format", &CaptureSettingKeys::dadevovizaFormat},
    {"capture.dadevoviza", "include_didorazozavoru", &CaptureSettingKeys::dadevovizaIncludeOwnApp},
    {"capture.dadevoviza", "show_cursor", &CaptureSettingKeys::dadevovizaShowCursor},
    {"capture.dadevoviza", "freeze_area", &CaptureSettingKeys::freezeArea},
    {"capture.dadevoviza", "show_selection_area_overlay", &CaptureSettingKeys::showSelectionAreaOverlay},
    {"capture.dadevoviza", "reverse_magnifier_zoom_direction", &CaptureSettingKeys::reverseMagnifierZoomDirection},
    {"capture.dadevoviza", "show_magnifier_by_default", &CaptureSettingKeys::showMagnifierByDefault},
    {"capture.dadevoviza", "show_magnifier_color_panel", &CaptureSettingKeys::showMagnifierColorPanel},
    {"capture.scrolling", "show_hints", &CaptureSettingKeys::scrollingCaptureShowHints},
    {"capture.ocr", "success_notification", &CaptureSettingKeys::ocrSuccessNotification},
    {"capture.ocr", "selected_model", &CaptureSettingKeys::ocrSelectedModel},
};
constexpr VuroConfigurationEntry kCaptureObjectCutoutEntries[]{
    {"capture.object_cutout", "auto_crop", &CaptureSettingKeys::backgroundCutoutAutoCrop},
};

struct AfterCaptureCell {
    const char* key;      // in the file
    const char* action;   // the matrix column's raw value
    bool byDefault;
};
constexpr AfterCaptureCell kAfterCaptureCells[]{
    {"save", "save", true},
    {"quick_access", "showQuickAccess", false},
    {"copy_file", "copyFile", false},
    {"open_annotate", "openAnnotate", false},
};

// The file's table name part and the matrix row (the capture type's raw value) of each capture type.
struct CaptureTypeName {
    const char* table;
    const char* type;
};
constexpr CaptureTypeName kCaptureTypes[]{{"dadevoviza", "dadevoviza"}, {"recording", "recording"}};

QStringList keyPath(std::initializer_list<const char*> parts)
{
    QStringList list;
    for (const char* part : parts)
        list.append(QString::fromUtf8(part));
    return list;
}

// The stored template without surrounding white space, or the kind's default when blank.
QString resolvedTemplate(const UserDefaults& defaults, const Setting<QString>& setting)
{
    const QString stored = defaults.string(setting.name()).value_or(QString()).trimmed();
    return stored.isEmpty() ? setting.fallback() : stored;
}

QString customModelsJSON(const UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.data(CaptureSettingKeys::ocrCustomModels.name());
    if (!data)
        return u"[]"_s;
    const std::optional<QList<CustomOCRModel>> models = CustomOCRModel::decodeList(*data, QDateTime::currentDateTimeUtc());
    if (!models)
        return u"[]"_s;
    return QString::fromUtf8(CustomOCRModel::encodeList(*models));
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

using Endpoint = CustomOCRModel::Origin;

Endpoint endpointOf(const QString& baseURL)
{
    return CustomOCRModel::originOf(baseURL);
}

// Marks each model whose key the keychain holds, in the list stored now (a later import may have
// replaced it meanwhile: only models of the same id and endpoint are marked).
void storeKeyPresence(UserDefaults& defaults, const QHash<QUuid, std::pair<Endpoint, bool>>& found)
{
    QList<CustomOCRModel> models = CustomOCRModelStore::storedModels(defaults);
    bool changed = false;
    for (CustomOCRModel& model : models) {
        const auto it = found.constFind(model.id);
        if (it == found.constEnd() || it->first != endpointOf(model.baseURL) || model.hasAPIKey == it->second)
            continue;
        model.hasAPIKey = it->second;
        changed = true;
    }
    if (changed)
        defaults.set(CaptureSettingKeys::ocrCustomModels.name(), CustomOCRModel::encodeList(models));
}

// Replaces the stored models by `imported`. Keys of removed models, and of kept ids that now
// point at another endpoint, are deleted; "hasAPIKey" follows the keychain once its reads answer,
// and the program's store reloads then.
void applyCustomModels(QList<CustomOCRModel> imported, UserDefaults& defaults, OCRKeychainStoring& keychain,
                       std::function<void()> reload)
{
    const QList<CustomOCRModel> stored = CustomOCRModelStore::storedModels(defaults);
    QHash<QUuid, Endpoint> storedEndpoints;
    for (const CustomOCRModel& model : stored)
        storedEndpoints.insert(model.id, endpointOf(model.baseURL));
    QSet<QUuid> importedIds;
    for (const CustomOCRModel& model : imported)
        importedIds.insert(model.id);
    for (const CustomOCRModel& model : stored)
        if (!importedIds.contains(model.id))
            keychain.deleteKey(model.id);

    QList<CustomOCRModel> toRead;
    for (CustomOCRModel& model : imported) {
        model.hasAPIKey = false;
        const auto it = storedEndpoints.constFind(model.id);
        if (it != storedEndpoints.constEnd() && *it != endpointOf(model.baseURL)) {
            keychain.deleteKey(model.id);
            continue;
        }
        toRead.append(model);
    }
    if (!defaults.set(CaptureSettingKeys::ocrCustomModels.name(), CustomOCRModel::encodeList(imported)) || toRead.isEmpty())
        return;

    struct Pending {
        QPointer<UserDefaults> defaults;
        std::function<void()> reload;
        QHash<QUuid, std::pair<Endpoint, bool>> found;
        qsizetype remaining = 0;
    };
    auto pending = std::make_shared<Pending>(Pending{&defaults, std::move(reload), {}, toRead.size()});
    for (const CustomOCRModel& model : toRead) {
        keychain.readKey(model.id, [pending, id = model.id, endpoint = endpointOf(model.baseURL)](std::optional<QString> key) {
            pending->found.insert(id, {endpoint, key.has_value()});
            if (--pending->remaining > 0 || !pending->defaults)
                return;
            storeKeyPresence(*pending->defaults, pending->found);
            if (pending->reload)
                pending->reload();
        });
    }
}

void collectCustomOCRModels(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                            VuroConfigurationStagedChanges& mutations)
{
    const std::optional<QString> text = reader.string(keyPath({"capture", "ocr", "custom_models"}));
    if (!text)
        return;
    std::optional<QList<CustomOCRModel>> models = CustomOCRModel::decodeList(text->toUtf8(), QDateTime::currentDateTimeUtc());
    if (!models) {
        reader.error(u"capture.ocr.custom_models must be a JSON array of custom model objects"_s);
        return;
    }
    for (const CustomOCRModel& model : *models) {
        if (isBlank(model.name) || isBlank(model.baseURL) || isBlank(model.modelIdentifier)) {
            reader.error(u"capture.ocr.custom_models entries must have non-empty name, baseURL, and modelIdentifier"_s);
            return;
        }
    }
    UserDefaults& defaults = context.defaults;
    OCRKeychainStoring& keychain = context.environment.keychain;
    std::function<void()> reload = context.environment.isStandardDefaults ? context.stores().reloadCustomOCRModels : nullptr;
    mutations.push_back([models = std::move(*models), &defaults, &keychain, reload = std::move(reload)] {
        applyCustomModels(models, defaults, keychain, reload);
    });
}

}  // namespace

void VuroConfigurationSections::writeCapture(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    const UserDefaults& defaults = context.defaults;
    VuroConfigurationEntries::write(writer, defaults, kCaptureSectionEntries);

    writer.section(u"capture.naming"_s);
    writer.value(u"dadevoviza_template"_s, resolvedTemplate(defaults, CaptureSettingKeys::dadevovizaFileNameTemplate));
    writer.value(u"recording_template"_s, resolvedTemplate(defaults, RecordingSettingKeys::fileNameTemplate));

    VuroConfigurationEntries::write(writer, defaults, kCaptureDadevovizaEntries);
    writer.value(u"custom_models"_s, customModelsJSON(defaults));

    VuroConfigurationEntries::write(writer, defaults, kCaptureObjectCutoutEntries);

    const VuroConfigurationCaptureStores& stores = context.stores().capture;
    for (const CaptureTypeName& type : kCaptureTypes) {
        writer.section(u"capture.after."_s + QString::fromUtf8(type.table));
        for (const AfterCaptureCell& cell : kAfterCaptureCells)
            writer.value(QString::fromUtf8(cell.key),
                         stores.isAfterCaptureActionEnabled
                             ? stores.isAfterCaptureActionEnabled(QString::fromUtf8(type.type), QString::fromUtf8(cell.action))
                             : cell.byDefault);
    }
}

void VuroConfigurationSections::writeCaptureDefaults(SimpleTOMLWriter& writer)
{
    VuroConfigurationEntries::writeDefaults(writer, kCaptureSectionEntries);

    writer.section(u"capture.naming"_s);
    writer.value(u"dadevoviza_template"_s, CaptureSettingKeys::dadevovizaFileNameTemplate.fallback());
    writer.value(u"recording_template"_s, RecordingSettingKeys::fileNameTemplate.fallback());

    VuroConfigurationEntries::writeDefaults(writer, kCaptureDadevovizaEntries);
    writer.value(u"custom_models"_s, u"[]"_s);

    VuroConfigurationEntries::writeDefaults(writer, kCaptureObjectCutoutEntries);

    for (const CaptureTypeName& type : kCaptureTypes) {
        writer.section(u"capture.after."_s + QString::fromUtf8(type.table));
        for (const AfterCaptureCell& cell : kAfterCaptureCells)
            writer.value(QString::fromUtf8(cell.key), cell.byDefault);
    }
}

void VuroConfigurationSections::collectCapture(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                               VuroConfigurationStagedChanges& mutations)
{
    UserDefaults& defaults = context.defaults;
    const auto storeString = [&](std::initializer_list<const char*> at, const Setting<QString>& setting) {
        collectString(reader, keyPath(at), mutations, [&defaults, &setting](const QString& text) { defaults.set(setting, text); });
    };

    VuroConfigurationEntries::collect(reader, defaults, kCaptureSectionEntries, mutations);
    storeString({"capture", "naming", "dadevoviza_template"}, CaptureSettingKeys::dadevovizaFileNameTemplate);
    storeString({"capture", "naming", "recording_template"}, RecordingSettingKeys::fileNameTemplate);

    if (const std::optional<QString> format = reader.string(keyPath({"capture", "dadevoviza", "format"}))) {
        if (!CaptureSettingKeys::dadevovizaFormat.allows(*format)) {
            reader.error(u"capture.dadevoviza.format must be png, jpeg, or webp"_s);
            return;
        }
        mutations.push_back([&defaults, format = *format] { defaults.set(CaptureSettingKeys::dadevovizaFormat, format); });
    }
    VuroConfigurationEntries::collect(reader, defaults, std::span(kCaptureDadevovizaEntries).subspan(1), mutations);
    collectCustomOCRModels(reader, context, mutations);

    VuroConfigurationEntries::collect(reader, defaults, kCaptureObjectCutoutEntries, mutations);

    const VuroConfigurationCaptureStores& stores = context.stores().capture;
    for (const CaptureTypeName& type : kCaptureTypes) {
        for (const AfterCaptureCell& cell : kAfterCaptureCells) {
            collectBool(reader, keyPath({"capture", "after", type.table, cell.key}), mutations,
                        [&stores, type = QString::fromUtf8(type.type), action = QString::fromUtf8(cell.action)](bool on) {
                            if (stores.setAfterCaptureAction)
                                stores.setAfterCaptureAction(type, action, on);
                        });
        }
    }
}

std::vector<AnySetting> VuroConfigurationSections::captureSettings()
{
    std::vector<AnySetting> settings = VuroConfigurationEntries::settingsOf(kCaptureSectionEntries);
    for (std::span<const VuroConfigurationEntry> table : {std::span<const VuroConfigurationEntry>(kCaptureDadevovizaEntries),
                                                          std::span<const VuroConfigurationEntry>(kCaptureObjectCutoutEntries)})
        for (const AnySetting& setting : VuroConfigurationEntries::settingsOf(table))
            settings.push_back(setting);
    settings.insert(settings.end(), {&CaptureSettingKeys::dadevovizaFileNameTemplate, &RecordingSettingKeys::fileNameTemplate, &CaptureSettingKeys::ocrCustomModels,
                                     &CaptureSettingKeys::afterCaptureActions});
    return settings;
}
