#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class DelayScheduler;
class GlobalShortcutSuppression;
class PreferencesQuickAccessActionShortcutsModel;
class QCheckBox;

// The card action shortcuts: the master switch and, while it is on, one recorder row per action.
class PreferencesQuickAccessActionShortcutsSection final : public QWidget {
    Q_OBJECT
public:
    PreferencesQuickAccessActionShortcutsSection(PreferencesQuickAccessActionShortcutsModel& model, GlobalShortcutSuppression& suppression,
                                                 DelayScheduler& scheduler, QWidget* parent = nullptr);
    ~PreferencesQuickAccessActionShortcutsSection() override;

    QCheckBox* masterSwitch() const { return m_master; }
    QWidget* actionRows() const { return m_rows; }

private:
    void refresh();

    PreferencesQuickAccessActionShortcutsModel& m_model;
    QCheckBox* m_master = nullptr;
    QWidget* m_rows = nullptr;
    std::vector<std::function<void()>> m_refreshers;
};
