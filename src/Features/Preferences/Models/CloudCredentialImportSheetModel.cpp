#include "Features/Preferences/Models/CloudCredentialImportSheetModel.h"

#include "Services/Cloud/CloudCredentialArchive.h"

#include <QFileInfo>
#include <QPointer>

CloudCredentialImportSheetModel::CloudCredentialImportSheetModel(CloudCredentialArchive& archive, QString filePath,
                                                                 Callbacks callbacks, QObject* parent)
    : QObject(parent), m_archive(archive), m_filePath(std::move(filePath)), m_callbacks(std::move(callbacks))
{
}

QString CloudCredentialImportSheetModel::fileName() const
{
    return QFileInfo(m_filePath).fileName();
}

void CloudCredentialImportSheetModel::setPassphrase(const QString& passphrase)
{
    if (passphrase == m_passphrase || m_isImporting)
        return;
    m_passphrase = passphrase;
    emit changed();
}

void CloudCredentialImportSheetModel::importArchive()
{
    if (!canImport())
        return;
    m_errorMessage.reset();
    m_isImporting = true;
    emit changed();
    QPointer<CloudCredentialImportSheetModel> self(this);
    m_archive.importArchive(
        m_filePath, m_passphrase,
        [self](std::expected<CloudCredentialTransferPayload, CloudCredentialTransferError> result) {
            if (!self || self->isFinished())
                return;
            self->m_isImporting = false;
            if (result)
                return self->m_outcome.report(self->m_callbacks.onImported, *result);
            self->m_errorMessage = result.error().description();
            self->m_passphrase.clear();
            emit self->changed();
        });
}

void CloudCredentialImportSheetModel::cancel()
{
    m_isImporting = false;
    m_outcome.report(m_callbacks.onCancel);
}
