#pragma once

#include <QDialog>

class CloudPasswordGateModel;
class QLabel;
class QLineEdit;
class QPushButton;

// The settings password prompt: the masked field, Verify (Return), Cancel (Escape) and the reset
// of a forgotten password. A thin view over its model; it closes only when its presenter closes
// it after the model's callback.
class CloudPasswordGateView final : public QDialog {
    Q_OBJECT
public:
    static constexpr int fixedWidth = 360;

    // Takes `model` as its child.
    explicit CloudPasswordGateView(CloudPasswordGateModel* model, QWidget* parent = nullptr);

    CloudPasswordGateModel* model() const { return m_model; }
    QLineEdit* passwordField() const { return m_password; }
    QLabel* errorLabel() const { return m_error; }
    QPushButton* verifyButton() const { return m_verify; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* resetButton() const { return m_reset; }

    void reject() override;

private:
    void refresh();

    CloudPasswordGateModel* m_model;
    QLineEdit* m_password;
    QLabel* m_error;
    QPushButton* m_cancel;
    QPushButton* m_verify;
    QPushButton* m_reset;
};
