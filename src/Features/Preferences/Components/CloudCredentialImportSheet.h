#pragma once

#include <QDialog>

class CloudCredentialImportSheetModel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The import sheet: the chosen file's name, the passphrase, Import (Return) and Cancel (Escape).
// A thin view over its model; it closes only when its presenter closes it after the model's
// callback.
class CloudCredentialImportSheet final : public QDialog {
    Q_OBJECT
public:
    static constexpr int fixedWidth = 380;

    // Takes `model` as its child.
    explicit CloudCredentialImportSheet(CloudCredentialImportSheetModel* model, QWidget* parent = nullptr);

    CloudCredentialImportSheetModel* model() const { return m_model; }
    QPlainTextEdit* fileNameView() const { return m_fileName; }
    QLineEdit* passphraseField() const { return m_passphrase; }
    QLabel* errorLabel() const { return m_error; }
    QPushButton* importButton() const { return m_import; }
    QPushButton* cancelButton() const { return m_cancel; }

    void reject() override;

private:
    void refresh();

    CloudCredentialImportSheetModel* m_model;
    QPlainTextEdit* m_fileName;
    QLineEdit* m_passphrase;
    QWidget* m_errorLine;
    QLabel* m_error;
    QPushButton* m_cancel;
    QPushButton* m_import;
};
