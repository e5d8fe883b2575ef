#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"

#include "Platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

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
    const auto data = m_defaults.data(presetsKey);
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
        m_defaults.remove(presetsKey);
        return {};
    }
    std::stable_sort(presets.begin(), presets.end(),
                     [](const AnnotateCanvasPreset& a, const AnnotateCanvasPreset& b) { return a.updatedAt > b.updatedAt; });
    return presets;
}

bool AnnotateCanvasPresetStore::savePresets(const QList<AnnotateCanvasPreset>& presets)
{
    QJsonArray list;
    for (const AnnotateCanvasPreset& preset : presets) {
        auto object = preset.toJson();
        if (!object) {
            m_output(u"Failed to save annotate canvas presets: "_s + object.error().description());
            return false;
        }
        list.append(*object);
    }
    const bool written = m_defaults.set(presetsKey, QJsonDocument(list).toJson(QJsonDocument::Compact));
    QSet<QUuid> ids;
    for (const AnnotateCanvasPreset& preset : presets)
        ids.insert(preset.id);
    pruneDefaultPresetIfNeeded(ids);
    return written;
}

std::optional<QUuid> AnnotateCanvasPresetStore::loadDefaultPresetId()
{
    const auto text = m_defaults.string(defaultPresetIdKey);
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

void AnnotateCanvasPresetStore::saveDefaultPresetId(const std::optional<QUuid>& id)
{
    if (!id) {
        clearDefaultPresetId();
        return;
    }
    m_defaults.set(defaultPresetIdKey, canonicalUuidString(*id));
}

void AnnotateCanvasPresetStore::clearDefaultPresetId() { m_defaults.remove(defaultPresetIdKey); }

void AnnotateCanvasPresetStore::pruneDefaultPresetIfNeeded(const QSet<QUuid>& validPresetIds)
{
    const auto id = loadDefaultPresetId();
    if (id && !validPresetIds.contains(*id))
        clearDefaultPresetId();
}
