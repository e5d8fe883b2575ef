#include "Features/Preferences/Components/CloudPasswordGateView.h"

#include "Features/Preferences/Components/CloudSheetParts.h"
#include "Features/Preferences/Models/CloudPasswordGateModel.h"
#include "Shared/Extensions/WindowScreenFit.h"
#include "Shared/Localization/Texts/CloudSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CloudPasswordGateView::CloudPasswordGateView(CloudPasswordGateModel* model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    m_model->setParent(this);
    setWindowTitle(L10n::CloudSettings::passwordRequiredTitle());
    QVBoxLayout* column = CloudSheetParts::frame(this, fixedWidth);
    column->addLayout(CloudSheetParts::header(this, u"lock.shield.fill"_s, 32, L10n::CloudSettings::passwordRequiredTitle(),
                                              m_model->purposeDescription()));

    auto* fieldBlock = new QVBoxLayout;
    fieldBlock->setSpacing(6);
    m_password = CloudSheetParts::passwordField(L10n::CloudSettings::protectionPassword(), this);
    fieldBlock->addWidget(m_password);
    m_error = CloudSheetParts::errorLabel(this);
    fieldBlock->addWidget(m_error);
    column->addLayout(fieldBlock);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(10);
    m_verify = CloudSheetParts::primaryButton(L10n::CloudSettings::verify(), this);
    buttons->addLayout(CloudSheetParts::buttonRow(this, m_cancel, m_verify));
    m_reset = CloudSheetParts::textButton(L10n::CloudSettings::forgotPasswordResetConfiguration(), this);
    buttons->addWidget(m_reset, 0, Qt::AlignHCenter);
    WindowScreenFit::addSheetButtons(*this, buttons);

    connect(m_password, &QLineEdit::textEdited, m_model, &CloudPasswordGateModel::setPassword);
    connect(m_verify, &QPushButton::clicked, m_model, &CloudPasswordGateModel::verify);
    connect(m_reset, &QPushButton::clicked, m_model, &CloudPasswordGateModel::reset);
    connect(m_model, &CloudPasswordGateModel::changed, this, &CloudPasswordGateView::refresh);
    refresh();
}

void CloudPasswordGateView::reject()
{
    m_model->cancel();
}

void CloudPasswordGateView::refresh()
{
    if (m_password->text() != m_model->password())
        m_password->setText(m_model->password());
    // Read-only rather than disabled, so that it keeps the focus for the next try.
    m_password->setReadOnly(m_model->isVerifying());
    m_verify->setEnabled(m_model->canVerify());
    CloudSheetParts::setBusy(m_verify, m_model->isVerifying(), L10n::CloudSettings::verify());
    m_error->setVisible(m_model->errorMessage().has_value());
    m_error->setText(m_model->errorMessage().value_or(QString()));
    CloudSheetParts::fitHeight(this, fixedWidth);
}
