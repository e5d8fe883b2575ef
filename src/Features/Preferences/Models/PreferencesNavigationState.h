#pragma once

#include "Features/Preferences/PreferencesTab.h"

#include <QList>
#include <QObject>

#include <optional>

class UserDefaults;

// Which pane the preferences window shows, the history behind and ahead of it, and the pane shown
// last across launches (PreferencesWindowSettingKeys::lastSelectedTab). Everything that opens the window on a
// pane goes through the process's one state. Stacks have no limit and may repeat tabs; they start
// empty at each launch. GUI thread.
class PreferencesNavigationState : public QObject {
    Q_OBJECT
public:
    // Starts on `initialTab`, or the last selected tab when none; the start is not stored.
    explicit PreferencesNavigationState(UserDefaults& defaults, std::optional<PreferencesTab> initialTab = std::nullopt,
                                        QObject* parent = nullptr);

    static PreferencesNavigationState& shared();

    PreferencesTab selectedTab() const { return m_selectedTab; }
    // Shows and stores the tab without touching the stacks (a two-way binding's write).
    void setSelectedTab(PreferencesTab tab);
    // The most recent last.
    const QList<PreferencesTab>& backStack() const { return m_backStack; }
    // The next one last.
    const QList<PreferencesTab>& forwardStack() const { return m_forwardStack; }

    // Shows `tab` as a new step of the history; nothing when it is already shown.
    void select(PreferencesTab tab);
    void goBack();
    void goForward();

signals:
    void selectedTabChanged(PreferencesTab tab);
    void historyChanged();

private:
    UserDefaults& m_defaults;
    PreferencesTab m_selectedTab;
    QList<PreferencesTab> m_backStack;
    QList<PreferencesTab> m_forwardStack;
};
