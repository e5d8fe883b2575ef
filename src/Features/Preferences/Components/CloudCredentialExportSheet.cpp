#include "Features/Preferences/Components/CloudCredentialExportSheet.h"

#include "Features/Preferences/Components/CloudSheetParts.h"
#include "Features/Preferences/Models/CloudCredentialExportSheetModel.h"
#include "Services/Cloud/CloudCredentialArchive.h"
#include "Shared/Extensions/WindowScreenFit.h"
#include "Shared/Localization/Texts/CloudTransfer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CloudCredentialExportSheet::CloudCredentialExportSheet(CloudCredentialExportSheetModel* model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    m_model->setParent(this);
    setWindowTitle(L10n::CloudTransfer::exportTitle());
    QVBoxLayout* column = CloudSheetParts::frame(this, fixedWidth);
    column->addLayout(CloudSheetParts::header(this, u"square.and.arrow.up.fill"_s, 30, L10n::CloudTransfer::exportTitle(),
                                              L10n::CloudTransfer::exportDescription()));

    auto* content = new QVBoxLayout;
    content->setSpacing(12);
    m_summary = CloudSheetParts::plainLabel(m_model->archiveContentsSummary(), this, 12);
    m_summary->setWordWrap(true);
    CloudSheetParts::captioned(content, L10n::CloudTransfer::archiveContents(), m_summary, 4);
    m_passphrase = CloudSheetParts::passwordField(
        L10n::CloudTransfer::minimumPassphrase(CloudCredentialArchive::minimumPassphraseLength), this);
    CloudSheetParts::captioned(content, L10n::CloudTransfer::archivePassphrase(), m_passphrase, 6);
    m_confirm = CloudSheetParts::passwordField(L10n::CloudTransfer::reenterPassphrase(), this);
    CloudSheetParts::captioned(content, L10n::CloudTransfer::confirmPassphrase(), m_confirm, 6);
    m_errorLine = CloudSheetParts::errorLine(m_error, this);
    content->addWidget(m_errorLine);
    column->addLayout(content);

    m_export = CloudSheetParts::primaryButton(L10n::CloudTransfer::chooseDestination(), this);
    WindowScreenFit::addSheetButtons(*this, CloudSheetParts::buttonRow(this, m_cancel, m_export));

    connect(m_passphrase, &QLineEdit::textEdited, m_model, &CloudCredentialExportSheetModel::setPassphrase);
    connect(m_confirm, &QLineEdit::textEdited, m_model, &CloudCredentialExportSheetModel::setConfirmPassphrase);
    connect(m_export, &QPushButton::clicked, m_model, &CloudCredentialExportSheetModel::exportArchive);
    connect(m_model, &CloudCredentialExportSheetModel::changed, this, &CloudCredentialExportSheet::refresh);
    refresh();
}

void CloudCredentialExportSheet::reject()
{
    m_model->cancel();
}

void CloudCredentialExportSheet::refresh()
{
    m_passphrase->setReadOnly(m_model->isExporting());
    m_confirm->setReadOnly(m_model->isExporting());
    m_export->setEnabled(m_model->canExport());
    CloudSheetParts::setBusy(m_export, m_model->isExporting(), L10n::CloudTransfer::chooseDestination());
    CloudSheetParts::showError(m_errorLine, m_error, m_model->errorMessage());
    CloudSheetParts::fitHeight(this, fixedWidth);
}
