#pragma once

#include "Features/Preferences/PreferencesTab.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class PreferencesNavigationState;
class QListWidget;
class QToolButton;
class QVBoxLayout;

// The content of the preferences window: a sidebar of the tabs in their sections with a footer
// slot below it (the update badge), back and forward buttons, and the pane of the selected tab.
// Only the selected pane exists: each tab change builds its pane afresh and drops the last one.
// Every change of tab goes through the navigation state. GUI thread.
class PreferencesView : public QWidget {
    Q_OBJECT
public:
    // The pane of a tab; built when the tab is shown.
    using PaneFactory = std::function<std::unique_ptr<QWidget>(PreferencesTab)>;

    static constexpr int kSidebarWidth = 220;
    static constexpr int kDetailMinimumWidth = 480;
    static constexpr int kPaneFadeMilliseconds = 120;

    PreferencesView(PreferencesNavigationState& navigation, PaneFactory panes, QWidget* parent = nullptr);
    ~PreferencesView() override;

    // Placed below the sidebar's list, always visible; the view takes it over.
    void setSidebarFooter(QWidget* footer);

    QWidget* currentPane() const { return m_pane; }
    QListWidget* sidebarList() const { return m_sidebar; }
    QToolButton* backButton() const { return m_back; }
    QToolButton* forwardButton() const { return m_forward; }

signals:
    // The pane of `tab` replaced the last one (also after a change of palette).
    void paneShown(PreferencesTab tab);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showPane(PreferencesTab tab);
    void syncSidebar();
    void syncHistoryButtons();

    PreferencesNavigationState& m_navigation;
    PaneFactory m_panes;
    QListWidget* m_sidebar = nullptr;
    QVBoxLayout* m_sidebarColumn = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QVBoxLayout* m_detail = nullptr;
    QPointer<QWidget> m_pane;
    bool m_rebuildQueued = false;
};
