#include "Features/Preferences/Models/PreferencesDadevovizaDefaultPresetPickerModel.h"

#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Platform/Core/UserDefaults.h"

#include <algorithm>

PreferencesDadevovizaDefaultPresetPickerModel::PreferencesDadevovizaDefaultPresetPickerModel(UserDefaults& defaults,
                                                                                             AnnotateCanvasPresetStore& store,
                                                                                             QObject* parent)
    : QObject(parent), m_store(store)
{
    connect(&defaults, &UserDefaults::changed, this, [this] { reload(); });
    reload();
}

QString PreferencesDadevovizaDefaultPresetPickerModel::rawValue(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

void PreferencesDadevovizaDefaultPresetPickerModel::reload()
{
    // The reload's own removal of a stale id notifies again; that notice finds nothing new.
    if (m_reloading)
        return;
    m_reloading = true;
    m_presets = m_store.loadPresets();
    const std::optional<QUuid> chosen = m_store.loadDefaultPresetId(m_presets);
    m_selected = chosen ? rawValue(*chosen) : QString();
    m_reloading = false;
    emit changed();
}

void PreferencesDadevovizaDefaultPresetPickerModel::select(const QString& rawValue)
{
    m_selected = rawValue;
    if (rawValue.isEmpty()) {
        m_store.clearDefaultPresetId();
        return emit changed();
    }
    const QUuid id = QUuid::fromString(rawValue);
    const bool listed = !id.isNull() && std::ranges::any_of(m_presets, [&](const AnnotateCanvasPreset& p) { return p.id == id; });
    if (!listed)
        return reload();
    m_store.saveDefaultPresetId(id);
    emit changed();
}
