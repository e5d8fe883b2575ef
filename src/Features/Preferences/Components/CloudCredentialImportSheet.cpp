#include "Features/Preferences/Components/CloudCredentialImportSheet.h"

#include "Features/Preferences/Components/CloudSheetParts.h"
#include "Features/Preferences/Models/CloudCredentialImportSheetModel.h"
#include "Shared/Extensions/WindowScreenFit.h"
#include "Shared/Localization/Texts/CloudTransfer.h"
#include "Shared/Localization/Texts/Common.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CloudCredentialImportSheet::CloudCredentialImportSheet(CloudCredentialImportSheetModel* model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    m_model->setParent(this);
    setWindowTitle(L10n::CloudTransfer::importTitle());
    QVBoxLayout* column = CloudSheetParts::frame(this, fixedWidth);
    column->addLayout(CloudSheetParts::header(this, u"square.and.arrow.down.fill"_s, 30, L10n::CloudTransfer::importTitle(),
                                              L10n::CloudTransfer::importDescription()));

    auto* content = new QVBoxLayout;
    content->setSpacing(12);
    // The name as it is, wrapped anywhere and cut off after two lines; selectable for copying.
    m_fileName = new QPlainTextEdit(this);
    m_fileName->setPlainText(m_model->fileName());
    m_fileName->setReadOnly(true);
    m_fileName->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_fileName->setFrameShape(QFrame::NoFrame);
    m_fileName->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_fileName->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fileName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_fileName->setFont(CloudSheetParts::font(m_fileName, 12));
    m_fileName->document()->setDocumentMargin(0);
    m_fileName->setFixedHeight(2 * m_fileName->fontMetrics().lineSpacing() + 2);
    m_fileName->viewport()->setAutoFillBackground(false);
    m_fileName->setFocusPolicy(Qt::ClickFocus);
    CloudSheetParts::captioned(content, L10n::CloudTransfer::selectedArchive(), m_fileName, 4);
    m_passphrase = CloudSheetParts::passwordField(L10n::CloudTransfer::enterArchivePassphrase(), this);
    CloudSheetParts::captioned(content, L10n::CloudTransfer::archivePassphrase(), m_passphrase, 6);
    m_errorLine = CloudSheetParts::errorLine(m_error, this);
    content->addWidget(m_errorLine);
    column->addLayout(content);

    m_import = CloudSheetParts::primaryButton(L10n::Common::importAction(), this);
    WindowScreenFit::addSheetButtons(*this, CloudSheetParts::buttonRow(this, m_cancel, m_import));

    connect(m_passphrase, &QLineEdit::textEdited, m_model, &CloudCredentialImportSheetModel::setPassphrase);
    connect(m_import, &QPushButton::clicked, m_model, &CloudCredentialImportSheetModel::importArchive);
    connect(m_model, &CloudCredentialImportSheetModel::changed, this, &CloudCredentialImportSheet::refresh);
    refresh();
}

void CloudCredentialImportSheet::reject()
{
    m_model->cancel();
}

void CloudCredentialImportSheet::refresh()
{
    if (m_passphrase->text() != m_model->passphrase())
        m_passphrase->setText(m_model->passphrase());
    m_passphrase->setReadOnly(m_model->isImporting());
    m_import->setEnabled(m_model->canImport());
    CloudSheetParts::setBusy(m_import, m_model->isImporting(), L10n::Common::importAction());
    CloudSheetParts::showError(m_errorLine, m_error, m_model->errorMessage());
    CloudSheetParts::fitHeight(this, fixedWidth);
}
