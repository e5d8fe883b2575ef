#include "Features/Preferences/Models/PreferencesNavigationState.h"

#include "Platform/Core/UserDefaults.h"

PreferencesNavigationState::PreferencesNavigationState(UserDefaults& defaults, std::optional<PreferencesTab> initialTab,
                                                       QObject* parent)
    : QObject(parent), m_defaults(defaults), m_selectedTab(initialTab.value_or(lastSelectedPreferencesTab(defaults)))
{
}

PreferencesNavigationState& PreferencesNavigationState::shared()
{
    static auto* state = new PreferencesNavigationState(UserDefaults::shared());
    return *state;
}

void PreferencesNavigationState::setSelectedTab(PreferencesTab tab)
{
    const bool changed = tab != m_selectedTab;
    m_selectedTab = tab;
    m_defaults.set(PreferencesWindowSettingKeys::lastSelectedTab, toRaw(tab).toString());
    if (changed)
        emit selectedTabChanged(tab);
}

void PreferencesNavigationState::select(PreferencesTab tab)
{
    if (tab == m_selectedTab)
        return;
    m_backStack.append(m_selectedTab);
    m_forwardStack.clear();
    emit historyChanged();
    setSelectedTab(tab);
}

void PreferencesNavigationState::goBack()
{
    if (m_backStack.isEmpty())
        return;
    const PreferencesTab previous = m_backStack.takeLast();
    m_forwardStack.append(m_selectedTab);
    emit historyChanged();
    setSelectedTab(previous);
}

void PreferencesNavigationState::goForward()
{
    if (m_forwardStack.isEmpty())
        return;
    const PreferencesTab next = m_forwardStack.takeLast();
    m_backStack.append(m_selectedTab);
    emit historyChanged();
    setSelectedTab(next);
}
