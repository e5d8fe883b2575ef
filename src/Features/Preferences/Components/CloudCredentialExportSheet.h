#pragma once

#include <QDialog>

class CloudCredentialExportSheetModel;
class QLabel;
class QLineEdit;
class QPushButton;

// The export sheet: what the archive holds, the passphrase twice, Choose Destination (Return)
// and Cancel (Escape). A thin view over its model; it closes only when its presenter closes it
// after the model's callback.
class CloudCredentialExportSheet final : public QDialog {
    Q_OBJECT
public:
    static constexpr int fixedWidth = 400;

    // Takes `model` as its child.
    explicit CloudCredentialExportSheet(CloudCredentialExportSheetModel* model, QWidget* parent = nullptr);

    CloudCredentialExportSheetModel* model() const { return m_model; }
    QLabel* summaryLabel() const { return m_summary; }
    QLineEdit* passphraseField() const { return m_passphrase; }
    QLineEdit* confirmField() const { return m_confirm; }
    QLabel* errorLabel() const { return m_error; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* cancelButton() const { return m_cancel; }

    void reject() override;

private:
    void refresh();

    CloudCredentialExportSheetModel* m_model;
    QLabel* m_summary;
    QLineEdit* m_passphrase;
    QLineEdit* m_confirm;
    QWidget* m_errorLine;
    QLabel* m_error;
    QPushButton* m_cancel;
    QPushButton* m_export;
};
