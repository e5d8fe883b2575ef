#pragma once

#include "Features/Preferences/Components/PreferencesAdvancedSettingsView.h"

#include <QWidget>

class PreferencesLanguageSettingModel;
class QComboBox;
class QLabel;

// The "App Language" row: a picker of "System Default" and the offered languages in their own
// names, the confirmation before a relaunch and the alert when the relaunch failed.
class PreferencesLanguageSettingRow : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesLanguageSettingRow(PreferencesLanguageSettingModel& model, PreferencesAlertPresenter alert = runPreferencesAlert,
                                           QWidget* parent = nullptr);

    QComboBox* picker() const { return m_picker; }

private:
    void refresh();
    void confirm();

    PreferencesLanguageSettingModel& m_model;
    PreferencesAlertPresenter m_alert;
    QComboBox* m_picker = nullptr;
    QLabel* m_description = nullptr;
};
