#pragma once

#include "Common/Dialogs/AnnotateWindowDialogs.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class PreferencesAdvancedSettingsModel;
class QAbstractButton;
class QCheckBox;
class QLabel;
class StatusBadge;
class QSpinBox;
class QVBoxLayout;

// A modal question (its title in `message`, its text in `informativeText`): the chosen button's
// index in its buttons, none when dismissed.
using PreferencesAlertPresenter = std::function<std::optional<int>(QWidget* parent, const AnnotateAlertRequest& alert)>;

// The question as a QMessageBox, its buttons in their order, its texts plain (they may carry a
// file's path or an error).
std::optional<int> runPreferencesAlert(QWidget* parent, const AnnotateAlertRequest& alert);

// The open and save panels of the backup, offering ".toml" files; none when cancelled.
std::optional<QString> choosePreferencesBackupToImport(const QString& title);
std::optional<QString> choosePreferencesBackupExportFile(const QString& title, const QString& directory, const QString& name);

// The advanced pane: Backup, Integration and Diagnostics over the model. Shown: the model's
// appear() runs.
class PreferencesAdvancedSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesAdvancedSettingsView(PreferencesAdvancedSettingsModel& model,
                                             PreferencesAlertPresenter alert = runPreferencesAlert, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void confirmRestore();
    void confirmConfigSync();

    PreferencesAdvancedSettingsModel& m_model;
    PreferencesAlertPresenter m_alert;
    QWidget* m_warningRow = nullptr;
    QList<QAbstractButton*> m_backupButtons;
    QAbstractButton* m_syncNowButton = nullptr;
    QLabel* m_syncDescription = nullptr;
    StatusBadge* m_badge = nullptr;
    QCheckBox* m_urlScheme = nullptr;
    QCheckBox* m_diagnostics = nullptr;
    QSpinBox* m_retention = nullptr;
    QLabel* m_retentionValue = nullptr;
    QLabel* m_retentionDescription = nullptr;
    QLabel* m_logSize = nullptr;
};
