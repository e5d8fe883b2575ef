#pragma once

#include <QWidget>

class PreferencesAboutSettingsModel;
class QComboBox;
class QLabel;
class QPushButton;

// The About tab's pane over its model: the hero, the attribution card, and the version, channel
// and support card, in a scrolling centred column.
class PreferencesAboutSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesAboutSettingsView(PreferencesAboutSettingsModel& model, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void refreshVersionLine();

    PreferencesAboutSettingsModel& m_model;
    QLabel* m_version = nullptr;
    QPushButton* m_checkButton = nullptr;
    QComboBox* m_channel = nullptr;
    QWidget* m_betaWarning = nullptr;
};
