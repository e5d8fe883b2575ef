#pragma once

#include <QWidget>

class PreferencesGeneralSettingsModel;
class QCheckBox;
class QLabel;

// The General tab's pane over its model. The language row and the appearance picker are given by
// the window (slots left empty when none is given).
class PreferencesGeneralSettingsView : public QWidget {
    Q_OBJECT
public:
    PreferencesGeneralSettingsView(PreferencesGeneralSettingsModel& model, QWidget* languageRow = nullptr,
                                   QWidget* appearancePicker = nullptr, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    PreferencesGeneralSettingsModel& m_model;
    QCheckBox* m_startAtLogin = nullptr;
    QCheckBox* m_playSounds = nullptr;
    QCheckBox* m_menuBarIcon = nullptr;
    QCheckBox* m_checkAutomatically = nullptr;
    QCheckBox* m_downloadAutomatically = nullptr;
    QLabel* m_saveLocation = nullptr;
    QLabel* m_lastChecked = nullptr;
};
