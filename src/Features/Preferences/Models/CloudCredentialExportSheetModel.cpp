#include "Features/Preferences/Models/CloudCredentialExportSheetModel.h"

#include "Services/Cloud/CloudCredentialArchive.h"
#include "Services/Cloud/CloudProviderType.h"
#include "Shared/Localization/Texts/CloudTransfer.h"

#include <QPointer>

CloudCredentialExportSheetModel::CloudCredentialExportSheetModel(CloudCredentialArchive& archive,
                                                                 CloudCredentialTransferPayload payload,
                                                                 DestinationChooser chooseDestination, Callbacks callbacks,
                                                                 QObject* parent)
    : QObject(parent)
    , m_archive(archive)
    , m_payload(std::move(payload))
    , m_chooseDestination(std::move(chooseDestination))
    , m_callbacks(std::move(callbacks))
{
}

QString CloudCredentialExportSheetModel::archiveContentsSummary() const
{
    return L10n::CloudTransfer::archiveContentsSummary(displayName(m_payload.configuration.providerType),
                                                       m_payload.configuration.bucket);
}

QString CloudCredentialExportSheetModel::suggestedFileName() const
{
    return CloudCredentialArchive::suggestedArchiveFileName(m_payload);
}

void CloudCredentialExportSheetModel::setPassphrase(const QString& passphrase)
{
    if (passphrase == m_passphrase)
        return;
    m_passphrase = passphrase;
    emit changed();
}

void CloudCredentialExportSheetModel::setConfirmPassphrase(const QString& passphrase)
{
    if (passphrase == m_confirmPassphrase)
        return;
    m_confirmPassphrase = passphrase;
    emit changed();
}

void CloudCredentialExportSheetModel::exportArchive()
{
    if (!canExport())
        return;
    m_errorMessage.reset();
    if (!CloudCredentialArchive::isLongEnough(m_passphrase))
        return fail(L10n::CloudTransfer::passphraseTooShort(CloudCredentialArchive::minimumPassphraseLength));
    // Canonically equivalent texts match; case matters.
    if (m_passphrase.normalized(QString::NormalizationForm_C) != m_confirmPassphrase.normalized(QString::NormalizationForm_C))
        return fail(L10n::CloudTransfer::passphrasesDoNotMatch());
    emit changed();
    QPointer<CloudCredentialExportSheetModel> self(this);
    const std::optional<QString> destination = m_chooseDestination ? m_chooseDestination(suggestedFileName()) : std::nullopt;
    // The panel turns the event loop: the sheet may have gone or been cancelled meanwhile.
    if (!self || !destination || !canExport())
        return;
    m_isExporting = true;
    emit changed();
    m_archive.exportArchive(m_payload, *destination, m_passphrase,
                            [self, path = *destination](std::expected<void, CloudCredentialTransferError> result) {
                                if (!self || self->isFinished())
                                    return;
                                self->m_isExporting = false;
                                if (result)
                                    return self->m_outcome.report(self->m_callbacks.onExported, path);
                                self->fail(result.error().description());
                            });
}

void CloudCredentialExportSheetModel::cancel()
{
    m_isExporting = false;
    m_outcome.report(m_callbacks.onCancel);
}

void CloudCredentialExportSheetModel::fail(const QString& message)
{
    m_errorMessage = message;
    emit changed();
}
