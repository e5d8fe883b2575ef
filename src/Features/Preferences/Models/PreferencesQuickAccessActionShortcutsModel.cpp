#include "Features/Preferences/Models/PreferencesQuickAccessActionShortcutsModel.h"

#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Services/Shortcuts/ShortcutValidationService.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"
#include "Shared/Localization/Texts/PreferencesShortcuts.h"

PreferencesQuickAccessActionShortcutsModel::PreferencesQuickAccessActionShortcutsModel(QuickAccessActionShortcutStore& store,
                                                                                       QuickAccessActionConfigurationStore& cards,
                                                                                       const ShortcutValidationService& validator,
                                                                                       QObject* parent)
    : QObject(parent), m_store(store), m_cards(cards), m_validator(validator)
{
    connect(&m_store, &QuickAccessActionShortcutStore::shortcutsChanged, this, &PreferencesQuickAccessActionShortcutsModel::changed);
    connect(&m_store, &QuickAccessActionShortcutStore::disabledActionsChanged, this,
            &PreferencesQuickAccessActionShortcutsModel::changed);
    connect(&m_store, &QuickAccessActionShortcutStore::enabledChanged, this, &PreferencesQuickAccessActionShortcutsModel::changed);
}

bool PreferencesQuickAccessActionShortcutsModel::isMasterEnabled() const
{
    return m_store.isEnabled();
}

void PreferencesQuickAccessActionShortcutsModel::setMasterEnabled(bool enabled)
{
    m_store.setEnabled(enabled);
    emit changed();
}

std::optional<ShortcutConfig> PreferencesQuickAccessActionShortcutsModel::shortcut(QuickAccessActionKind action) const
{
    return m_store.shortcut(action);
}

bool PreferencesQuickAccessActionShortcutsModel::isEnabled(QuickAccessActionKind action) const
{
    return m_store.isEnabled(action);
}

std::optional<ShortcutValidationIssue> PreferencesQuickAccessActionShortcutsModel::issue(QuickAccessActionKind action) const
{
    const auto it = m_issues.find(action);
    return it == m_issues.end() ? std::nullopt : std::optional(it->second);
}

void PreferencesQuickAccessActionShortcutsModel::setIssue(QuickAccessActionKind action, const std::optional<ShortcutValidationIssue>& issue)
{
    if (issue)
        m_issues[action] = *issue;
    else
        m_issues.erase(action);
}

bool PreferencesQuickAccessActionShortcutsModel::handleChange(std::optional<ShortcutConfig> shortcut, QuickAccessActionKind action)
{
    const auto decision = m_validator.validateQuickAccessActionShortcut(shortcut, toRaw(action).toString());
    setIssue(action, decision.issue);
    if (!decision.blocked)
        m_store.setShortcut(shortcut, action);
    emit changed();
    return !decision.blocked;
}

void PreferencesQuickAccessActionShortcutsModel::setEnabled(QuickAccessActionKind action, bool enabled)
{
    if (enabled) {
        const auto decision = m_validator.validateQuickAccessActionShortcut(m_store.shortcut(action), toRaw(action).toString());
        setIssue(action, decision.issue);
        if (decision.blocked) {
            emit changed();
            return;
        }
    } else {
        m_issues.erase(action);
    }
    m_store.setEnabled(enabled, action);
    emit changed();
}

QString PreferencesQuickAccessActionShortcutsModel::footnote(QuickAccessActionKind action) const
{
    return m_cards.isEnabled(action) ? L10n::PreferencesShortcuts::cardActionsHoverFootnote()
                                     : L10n::PreferencesQuickAccess::actionDisabledFootnote();
}

void PreferencesQuickAccessActionShortcutsModel::reset()
{
    m_store.resetToDefaults();
    m_issues.clear();
    emit changed();
}
