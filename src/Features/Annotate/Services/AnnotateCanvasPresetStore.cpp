#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/Texts/SettingsStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Sets or removes `key`; the settings store's reason when its file could not be written.
std::expected<void, AnnotateCanvasPresetStoreError> storeValue(UserDefaults& defaults, const QString& key, const QVariant& value)
{
    QString reason;
    const auto connection = QObject::connect(&defaults, &UserDefaults::writeFailed, &defaults,
        [&](const QString& failedKey, const QString& why) {
            if (failedKey == key)
                reason = why;
        });
    const bool written = value.isValid() ? defaults.set(key, value) : defaults.remove(key);
    QObject::disconnect(connection);
    if (written)
        return {};
    return std::unexpected(AnnotateCanvasPresetStoreError {AnnotateCanvasPresetStoreError::Kind::writeFailed, reason});
}

} // namespace

QString AnnotateCanvasPresetStoreError::description() const
{
    return L10n::SettingsStore::notSaved(reason);
}

AnnotateCanvasPresetStore::AnnotateCanvasPresetStore(UserDefaults& defaults, Output output)
    : m_defaults(defaults), m_output(std::move(output))
{
    if (!m_output)
        m_output = [](const QString& line) {
            std::fputs(qPrintable(line + u'\n'), stdout);
            std::fflush(stdout);
        };
}

AnnotateCanvasPresetStore& AnnotateCanvasPresetStore::shared()
{
    static AnnotateCanvasPresetStore store(UserDefaults::shared());
    return store;
}

QList<AnnotateCanvasPreset> AnnotateCanvasPresetStore::loadPresets() const
{
    const auto data = m_defaults.stored(AnnotateSettingKeys::canvasPresets);
    if (!data)
        return {};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*data, &parseError);
    QList<AnnotateCanvasPreset> presets;
    bool readable = parseError.error == QJsonParseError::NoError && document.isArray();
    if (readable) {
        for (const QJsonValue& value : document.array()) {
            auto preset = AnnotateCanvasPreset::fromJson(value);
            if (!preset) {
                readable = false;
                break;
            }
            presets.append(std::move(*preset));
        }
    }
    if (!readable) {
        m_defaults.remove(AnnotateSettingKeys::canvasPresets);
        return {};
    }
    std::stable_sort(presets.begin(), presets.end(),
                     [](const AnnotateCanvasPreset& a, const AnnotateCanvasPreset& b) { return a.updatedAt > b.updatedAt; });
    return presets;
}

std::expected<void, AnnotateCanvasPresetStoreError> AnnotateCanvasPresetStore::savePresets(const QList<AnnotateCanvasPreset>& presets)
{
    QJsonArray list;
    for (const AnnotateCanvasPreset& preset : presets) {
        auto object = preset.toJson();
        if (!object) {
            m_output(u"Failed to save annotate canvas presets: "_s + object.error().description());
            return std::unexpected(Error {Error::Kind::encodingFailed, object.error().description()});
        }
        list.append(*object);
    }
    const auto written = storeValue(m_defaults, AnnotateSettingKeys::canvasPresets.name(), QJsonDocument(list).toJson(QJsonDocument::Compact));
    // A list that was not written keeps the default it may still name.
    if (!written)
        return written;
    QSet<QUuid> ids;
    for (const AnnotateCanvasPreset& preset : presets)
        ids.insert(preset.id);
    pruneDefaultPresetIfNeeded(ids);
    return {};
}

AnnotateCanvasPresetStore::ListResult AnnotateCanvasPresetStore::write(PresetList presets)
{
    if (auto written = savePresets(presets); !written)
        return std::unexpected(written.error());
    return presets;
}

AnnotateCanvasPresetStore::ListResult AnnotateCanvasPresetStore::storeFirst(const AnnotateCanvasPreset& preset)
{
    PresetList presets = loadPresets();
    presets.removeIf([&](const AnnotateCanvasPreset& stored) { return stored.id == preset.id; });
    presets.prepend(preset);
    return write(std::move(presets));
}

AnnotateCanvasPresetStore::ListResult AnnotateCanvasPresetStore::remove(const QUuid& id)
{
    PresetList presets = loadPresets();
    if (presets.removeIf([&](const AnnotateCanvasPreset& stored) { return stored.id == id; }) == 0)
        return presets;
    return write(std::move(presets));
}

std::optional<QUuid> AnnotateCanvasPresetStore::loadDefaultPresetId()
{
    const auto text = m_defaults.stored(AnnotateSettingKeys::defaultCanvasPresetId);
    if (!text)
        return std::nullopt;
    const auto id = uuidFromCanonicalString(*text);
    if (!id)
        clearDefaultPresetId();
    return id;
}

std::optional<QUuid> AnnotateCanvasPresetStore::loadDefaultPresetId(const QList<AnnotateCanvasPreset>& presets)
{
    const auto id = loadDefaultPresetId();
    if (!id)
        return std::nullopt;
    if (std::ranges::any_of(presets, [&](const AnnotateCanvasPreset& preset) { return preset.id == *id; }))
        return id;
    clearDefaultPresetId();
    return std::nullopt;
}

std::expected<void, AnnotateCanvasPresetStoreError> AnnotateCanvasPresetStore::saveDefaultPresetId(const std::optional<QUuid>& id)
{
    if (!id)
        return clearDefaultPresetId();
    return storeValue(m_defaults, AnnotateSettingKeys::defaultCanvasPresetId.name(), canonicalUuidString(*id));
}

std::expected<void, AnnotateCanvasPresetStoreError> AnnotateCanvasPresetStore::clearDefaultPresetId()
{
    return storeValue(m_defaults, AnnotateSettingKeys::defaultCanvasPresetId.name(), QVariant());
}

void AnnotateCanvasPresetStore::pruneDefaultPresetIfNeeded(const QSet<QUuid>& validPresetIds)
{
    const auto id = loadDefaultPresetId();
    if (id && !validPresetIds.contains(*id))
        clearDefaultPresetId();
}
