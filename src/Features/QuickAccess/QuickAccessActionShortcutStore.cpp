#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/QuickAccess/QuickAccessSettings.h"

#include <QCoreApplication>

#include <algorithm>

using K = QuickAccessActionKind;

QuickAccessActionShortcutStore::QuickAccessActionShortcutStore(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults)
{
    m_enabled = defaults.get(QuickAccessSettingKeys::actionShortcutsEnabled);
    for (const QString& raw : defaults.get(QuickAccessSettingKeys::actionShortcutsDisabled))
        if (const auto kind = quickAccessActionKindFromRaw(raw))
            m_disabled.insert(*kind);
    for (const auto& entry : kQuickAccessActionKinds) {
        const std::optional<QByteArray> data = defaults.data(shortcutKey(entry.kind));
        if (!data) {
            m_shortcuts[entry.kind] = defaultShortcut(entry.kind);
        } else if (*data == explicitEmptyShortcutData) {
            continue;
        } else {
            m_shortcuts[entry.kind] = ShortcutConfig::fromJson(*data).value_or(defaultShortcut(entry.kind));
        }
    }
}

QuickAccessActionShortcutStore& QuickAccessActionShortcutStore::shared()
{
    static auto* store = new QuickAccessActionShortcutStore(UserDefaults::shared(), qApp);
    return *store;
}

ShortcutConfig QuickAccessActionShortcutStore::defaultShortcut(QuickAccessActionKind kind)
{
    constexpr uint32_t command = ShortcutConfig::commandMask;
    switch (kind) {
    case K::copy: return {8, command};
    case K::saveOrOpen: return {1, command};
    case K::dismiss: return {13, command};
    case K::delete_: return {51, command};
    case K::edit: return {14, command};
    case K::uploadToCloud: return {32, command};
    case K::pinToScreen: return {35, command};
    }
    return {8, command};
}

QString QuickAccessActionShortcutStore::shortcutKey(QuickAccessActionKind kind)
{
    return QuickAccessSettingKeys::actionShortcutKeyPrefix.toString() + toRaw(kind).toString();
}

std::optional<ShortcutConfig> QuickAccessActionShortcutStore::shortcut(QuickAccessActionKind kind) const
{
    const auto it = m_shortcuts.find(kind);
    return it == m_shortcuts.end() ? std::nullopt : std::optional(it->second);
}

void QuickAccessActionShortcutStore::setShortcut(std::optional<ShortcutConfig> shortcut, QuickAccessActionKind kind)
{
    if (shortcut)
        m_shortcuts[kind] = *shortcut;
    else
        m_shortcuts.erase(kind);
    emit shortcutsChanged();
    m_defaults.set(shortcutKey(kind), shortcut ? shortcut->toJson() : explicitEmptyShortcutData);
}

void QuickAccessActionShortcutStore::setEnabled(bool enabled, QuickAccessActionKind kind)
{
    std::set<K> next = m_disabled;
    if (enabled)
        next.erase(kind);
    else
        next.insert(kind);
    if (next == m_disabled)
        return;
    m_disabled = std::move(next);
    emit disabledActionsChanged();
    persistDisabledActions();
}

void QuickAccessActionShortcutStore::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    m_defaults.set(QuickAccessSettingKeys::actionShortcutsEnabled, enabled);
}

void QuickAccessActionShortcutStore::resetToDefaults()
{
    setEnabled(true);
    m_disabled.clear();
    emit disabledActionsChanged();
    persistDisabledActions();
    for (const auto& entry : kQuickAccessActionKinds)
        setShortcut(defaultShortcut(entry.kind), entry.kind);
}

std::vector<std::pair<QuickAccessActionKind, ShortcutConfig>> QuickAccessActionShortcutStore::activeBindings() const
{
    std::vector<std::pair<K, ShortcutConfig>> bindings;
    if (!m_enabled)
        return bindings;
    for (K kind : QuickAccessActions::defaultOrder()) {
        const auto config = shortcut(kind);
        if (m_disabled.contains(kind) || !config || !hasRequiredModifier(*config) || containsFunctionModifier(*config))
            continue;
        bindings.emplace_back(kind, *config);
    }
    return bindings;
}

bool QuickAccessActionShortcutStore::hasRequiredModifier(const ShortcutConfig& shortcut)
{
    return (shortcut.modifiers & (ShortcutConfig::commandMask | ShortcutConfig::optionMask | ShortcutConfig::controlMask)) != 0;
}

bool QuickAccessActionShortcutStore::containsFunctionModifier(const ShortcutConfig& shortcut)
{
    return (shortcut.modifiers & ShortcutConfig::fnMask) != 0;
}

void QuickAccessActionShortcutStore::persistDisabledActions()
{
    QStringList raw;
    for (K kind : m_disabled)
        raw.append(toRaw(kind).toString());
    raw.sort();
    m_defaults.set(QuickAccessSettingKeys::actionShortcutsDisabled, raw);
}
