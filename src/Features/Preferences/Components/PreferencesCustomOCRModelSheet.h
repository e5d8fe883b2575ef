#pragma once

#include <QDialog>

#include <functional>

class ButtonSpinner;

class PreferencesCustomOCRModelSheetModel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The sheet that adds or edits a custom recognition model: five fields, a connection test of the
// values as typed, and Save. A thin view over its model; it closes only through `onDismiss`
// (after a save, on Cancel or Escape). Outside texts (the server's reply) show as plain text.
class PreferencesCustomOCRModelSheet final : public QDialog {
    Q_OBJECT
public:
    static constexpr int width = 420;

    // Takes `model` as its child.
    PreferencesCustomOCRModelSheet(PreferencesCustomOCRModelSheetModel* model, std::function<void()> onDismiss,
                                   QWidget* parent = nullptr);

    PreferencesCustomOCRModelSheetModel* model() const { return m_model; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* baseURLField() const { return m_baseURL; }
    QLineEdit* modelIdentifierField() const { return m_modelIdentifier; }
    QLineEdit* apiKeyField() const { return m_apiKey; }
    QPlainTextEdit* promptField() const { return m_prompt; }
    QLabel* keepHint() const { return m_keepHint; }
    QLabel* testMessageLabel() const { return m_testMessage; }
    QLabel* saveErrorLabel() const { return m_saveError; }
    QPushButton* testButton() const { return m_test; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

    void reject() override;

private:
    void refresh();

    PreferencesCustomOCRModelSheetModel* m_model;
    std::function<void()> m_onDismiss;
    QLineEdit* m_name;
    QLineEdit* m_baseURL;
    QLineEdit* m_modelIdentifier;
    QLineEdit* m_apiKey;
    QPlainTextEdit* m_prompt;
    QLabel* m_keepHint;
    QWidget* m_testLine;
    QLabel* m_testIcon;
    QLabel* m_testMessage;
    QWidget* m_saveLine;
    QLabel* m_saveError;
    QPushButton* m_test;
    ButtonSpinner* m_testProgress;
    QPushButton* m_cancel;
    QPushButton* m_save;
};
