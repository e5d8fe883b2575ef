#pragma once

#include <QList>
#include <QWidget>

class PreferencesPermissionsSettingsModel;
class QLabel;
class ButtonSpinner;
class StatusBadge;
class QPushButton;
class QVBoxLayout;

// The Permissions tab's pane over its model: four permission rows, the install-health issues and
// Refresh Status. Checks when shown and when the application becomes active while shown.
class PreferencesPermissionsSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesPermissionsSettingsView(PreferencesPermissionsSettingsModel& model, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();

    struct RowWidgets {
        QLabel* description = nullptr;
        StatusBadge* status = nullptr;
        QPushButton* openSettings = nullptr;
    };

    PreferencesPermissionsSettingsModel& m_model;
    QList<RowWidgets> m_rows;
    QWidget* m_health = nullptr;
    QVBoxLayout* m_healthLines = nullptr;
    QPushButton* m_refresh = nullptr;
    ButtonSpinner* m_refreshSpinner = nullptr;
};
