// The persistence side of KeyboardShortcutManager: loading, the migrations of old installations
// and writing back.
#include "Services/Shortcuts/KeyboardShortcutManager.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

using namespace Qt::StringLiterals;

namespace {

using K = GlobalShortcutKind;

}  // namespace

const std::set<GlobalShortcutKind>& KeyboardShortcutManager::unboundByDefaultKinds()
{
    static const std::set<GlobalShortcutKind> kinds = [] {
        std::set<GlobalShortcutKind> all;
        for (const auto& info : kGlobalShortcutKinds)
            if (info.kind != K::area && info.kind != K::recording && info.kind != K::uploadClipboardToCloud)
                all.insert(info.kind);
        return all;
    }();
    return kinds;
}

std::optional<ShortcutConfig> KeyboardShortcutManager::legacySeededShortcut(GlobalShortcutKind kind)
{
    if (kind == K::recording)
        return ShortcutConfig::legacyDefaultRecording;
    if (isRecordingControl(kind))
        return std::nullopt;
    return factoryShortcut(kind);
}

std::optional<ShortcutConfig> KeyboardShortcutManager::ovetDefaultShortcut(GlobalShortcutKind kind)
{
    switch (kind) {
    case K::area: return ShortcutConfig::defaultArea;
    case K::recording: return ShortcutConfig::defaultRecording;
    case K::uploadClipboardToCloud: return ShortcutConfig::defaultUploadClipboardToCloud;
    default: return std::nullopt;
    }
}

std::set<GlobalShortcutKind> KeyboardShortcutManager::disabledShortcutSet(const std::optional<QStringList>& names)
{
    std::set<GlobalShortcutKind> kinds;
    if (!names)
        return kinds;
    for (const QString& name : *names)
        if (const auto kind = globalShortcutKindFromRaw(name))
            kinds.insert(*kind);
    return kinds;
}

void KeyboardShortcutManager::loadShortcuts()
{
    for (const auto& info : kGlobalShortcutKinds) {
        const auto data = m_defaults.stored(*info.setting);
        if (!data)
            continue;
        m_storedAtLoad.insert(info.kind);
        if (const auto config = ShortcutConfig::fromJson(*data))
            m_shortcuts[index(info.kind)] = *config;
    }
}

void KeyboardShortcutManager::loadDisabledShortcuts()
{
    m_disabled = disabledShortcutSet(m_defaults.stored(ShortcutSettingKeys::disabledGlobalActions));
}

void KeyboardShortcutManager::loadClearedShortcuts()
{
    m_cleared = disabledShortcutSet(m_defaults.stored(ShortcutSettingKeys::clearedGlobalActions));
}

void KeyboardShortcutManager::applyLegacyCorrections()
{
    // Ctrl+Shift+4, an earlier area default, is the desktop's own screenshot shortcut elsewhere.
    if (m_shortcuts[index(K::area)] == ShortcutConfig{21, 0x300}) {
        m_shortcuts[index(K::area)] = ShortcutConfig::defaultArea;
        saveShortcuts();
    }
    // Ctrl+Shift+A was once the annotate default; it is the area default now.
    if (m_shortcuts[index(K::annotate)] == ShortcutConfig{0, 0x300}) {
        m_shortcuts[index(K::annotate)] = ShortcutConfig{0, 0};
        m_cleared.insert(K::annotate);
        saveShortcuts();
        saveClearedShortcuts();
    }
}

void KeyboardShortcutManager::seedDefaultClearedShortcutsOnFirstLaunchIfNeeded()
{
    // By what was stored before this start: a legacy correction saves every kind, which must not
    // count as the user having recorded a recording control.
    bool added = false;
    for (const K kind : kRecordingControlKinds) {
        if (m_storedAtLoad.contains(kind) || isCleared(kind))
            continue;
        m_cleared.insert(kind);
        added = true;
    }
    if (added)
        saveClearedShortcuts();
}

void KeyboardShortcutManager::applyOvetShortcutDefaultsIfNeeded()
{
    if (m_defaults.get(ShortcutSettingKeys::ovetDefaultsMigrated))
        return;
    m_defaults.set(ShortcutSettingKeys::ovetDefaultsMigrated, true);

    bool changed = false;
    for (const K kind : unboundByDefaultKinds()) {
        if (isCleared(kind))
            continue;
        const ShortcutConfig current = m_shortcuts[index(kind)];
        if (legacySeededShortcut(kind) == current || current == ShortcutConfig{0, 0}) {
            m_cleared.insert(kind);
            changed = true;
        }
    }
    if (!isCleared(K::recording) && m_shortcuts[index(K::recording)] == ShortcutConfig::legacyDefaultRecording) {
        m_shortcuts[index(K::recording)] = ShortcutConfig::defaultRecording;
        changed = true;
    }
    if (!changed)
        return;
    saveShortcuts();
    saveClearedShortcuts();
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::preferences, u"Global shortcuts moved to Ovet defaults"_s);
}

void KeyboardShortcutManager::saveShortcuts()
{
    // One write of the settings file for every shortcut.
    QList<std::pair<QString, QVariant>> values;
    for (const auto& info : kGlobalShortcutKinds) {
        if (isRecordingControl(info.kind) && isCleared(info.kind))
            values.append({info.setting->name(), QVariant()});
        else
            values.append({info.setting->name(), QVariant::fromValue(m_shortcuts[index(info.kind)].toJson())});
    }
    m_defaults.setValues(values);
}

void KeyboardShortcutManager::writeKindSet(const Setting<QStringList>& setting, const std::set<GlobalShortcutKind>& kinds)
{
    QStringList names;
    for (const K kind : kinds)
        names << toRaw(kind).toString();
    names.sort();
    m_defaults.set(setting, names);
}

void KeyboardShortcutManager::saveDisabledShortcuts()
{
    writeKindSet(ShortcutSettingKeys::disabledGlobalActions, m_disabled);
}

void KeyboardShortcutManager::saveClearedShortcuts()
{
    writeKindSet(ShortcutSettingKeys::clearedGlobalActions, m_cleared);
}
