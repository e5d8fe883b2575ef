#pragma once

#include <QWidget>

class AnnotateWindowDialogs;
class ButtonSpinner;
class PreferencesCloudCredentialFormModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The credential form of the cloud settings pane over its model: the provider picker, the S3 and
// R2 or the Google Drive sections, the settings password, the status lines and Save & Test with
// Cancel. The question whether to go on without a settings password goes through `dialogs`.
// Fields write to the model as typed; the model's changes show at once.
class PreferencesCloudCredentialForm final : public QWidget {
    Q_OBJECT
public:
    PreferencesCloudCredentialForm(PreferencesCloudCredentialFormModel& model, AnnotateWindowDialogs& dialogs, QWidget* parent = nullptr);

protected:
    // The first showing fills the form (the model's appear()).
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void refresh();
    void askToSkipPassword();
    QLineEdit* field(const QString& placeholder, void (PreferencesCloudCredentialFormModel::*setter)(const QString&), bool secret = false);
    QWidget* secretField(QLineEdit* edit);

    PreferencesCloudCredentialFormModel& m_model;
    AnnotateWindowDialogs& m_dialogs;
    bool m_appeared = false;

    QWidget* m_importNotice = nullptr;
    QWidget* m_transfer = nullptr;
    QComboBox* m_provider = nullptr;
    QWidget* m_s3Sections = nullptr;
    QWidget* m_regionRow = nullptr;
    QWidget* m_endpointRowS3 = nullptr;
    QWidget* m_endpointRowR2 = nullptr;
    QWidget* m_googleSections = nullptr;
    QWidget* m_passwordSection = nullptr;
    QWidget* m_confirmRow = nullptr;
    QComboBox* m_expiry = nullptr;
    QLabel* m_expiryNoteIcon = nullptr;
    QLabel* m_expiryNote = nullptr;
    QLineEdit* m_accessKey = nullptr;
    QLineEdit* m_secretKey = nullptr;
    QLineEdit* m_bucket = nullptr;
    QLineEdit* m_region = nullptr;
    QLineEdit* m_endpointS3 = nullptr;
    QLineEdit* m_endpointR2 = nullptr;
    QLineEdit* m_customDomain = nullptr;
    QLineEdit* m_googleClientId = nullptr;
    QLineEdit* m_googleClientSecret = nullptr;
    QLineEdit* m_googleFolder = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_confirmPassword = nullptr;
    QList<QToolButton*> m_eyes;
    QPushButton* m_authorize = nullptr;
    QLabel* m_connectedAs = nullptr;
    QWidget* m_errorRow = nullptr;
    QLabel* m_errorText = nullptr;
    QWidget* m_successRow = nullptr;
    QWidget* m_warningRow = nullptr;
    QPushButton* m_save = nullptr;
    ButtonSpinner* m_authorizeProgress = nullptr;
    ButtonSpinner* m_saveProgress = nullptr;
    QPushButton* m_cancel = nullptr;
};
