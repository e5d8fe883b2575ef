#include "Features/Preferences/Models/PreferencesCloudSettingsModel.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Preferences/Models/CloudSettingsSheets.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudPasswordService.h"
#include "Services/Cloud/CloudUsageService.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "Shared/Localization/Texts/CloudTransfer.h"
#include "Shared/Localization/Texts/Common.h"

#include <QTimer>

using namespace Qt::StringLiterals;

PreferencesCloudSettingsModel::PreferencesCloudSettingsModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_d(std::move(dependencies))
{
    CloudManagerState* state = &m_d.state;
    connect(state, &CloudManagerState::storageModeChanged, this, [this] {
        emit changed();
        runStorageModeTask();
    });
    for (auto signal : {&CloudManagerState::isCustomStorageConfiguredChanged, &CloudManagerState::cachedConfigurationChanged,
                        &CloudManagerState::cachedMaskedAccessKeyChanged, &CloudManagerState::vuroCloudExpireTimeChanged})
        connect(state, signal, this, &PreferencesCloudSettingsModel::changed);
    CloudUsageService* usage = &m_d.usage;
    for (auto signal : {&CloudUsageService::usageInfoChanged, &CloudUsageService::isLoadingChanged, &CloudUsageService::errorChanged,
                        &CloudUsageService::vuroCloudUsageChanged, &CloudUsageService::vuroCloudUsageFetchedAtChanged,
                        &CloudUsageService::isLoadingVuroCloudUsageChanged, &CloudUsageService::vuroCloudUsageErrorChanged})
        connect(usage, signal, this, &PreferencesCloudSettingsModel::changed);
    // A reset while configured brings the empty form at once.
    connect(state, &CloudManagerState::isCustomStorageConfiguredChanged, this, [this] { ++m_formGeneration; });
}

PreferencesCloudSettingsModel::~PreferencesCloudSettingsModel() = default;

void PreferencesCloudSettingsModel::appear()
{
    m_d.state.refreshCloudSummaryForDisplay();
    m_d.usage.hydrateCachedUsageIfAvailable();
    m_appeared = true;
    runStorageModeTask();
}

void PreferencesCloudSettingsModel::runStorageModeTask()
{
    if (m_appeared && m_d.state.storageMode() == CloudStorageMode::vuroCloud)
        m_d.usage.fetchVuroCloudUsage();
}

CloudStorageMode PreferencesCloudSettingsModel::storageMode() const
{
    return m_d.state.storageMode();
}

QList<CloudStorageMode> PreferencesCloudSettingsModel::offeredStorageModes() const
{
    if (!m_d.state.isHostedServiceAvailable())
        return {CloudStorageMode::custom};
    return {CloudStorageMode::vuroCloud, CloudStorageMode::custom};
}

void PreferencesCloudSettingsModel::setStorageMode(CloudStorageMode mode)
{
    m_d.state.setStorageMode(mode);
}

CloudUploadFloatingPosition PreferencesCloudSettingsModel::uploadsWindowPosition() const
{
    return CloudUploadFloatingPositions::stored(m_d.defaults);
}

void PreferencesCloudSettingsModel::setUploadsWindowPosition(CloudUploadFloatingPosition position)
{
    if (position == uploadsWindowPosition())
        return;
    m_d.defaults.set(CloudSettingKeys::uploadsFloatingPosition, toRaw(position));
    if (m_d.updateUploadsWindowPosition)
        m_d.updateUploadsWindowPosition(position);
    emit changed();
}

CloudExpireTime PreferencesCloudSettingsModel::vuroCloudExpireTime() const
{
    return m_d.state.vuroCloudExpireTime();
}

void PreferencesCloudSettingsModel::setVuroCloudExpireTime(CloudExpireTime time)
{
    m_d.state.setVuroCloudExpireTime(time);
}

PreferencesCloudSettingsModel::Content PreferencesCloudSettingsModel::content() const
{
    if (m_d.state.storageMode() == CloudStorageMode::vuroCloud)
        return Content::hostedSections;
    return !m_d.state.isCustomStorageConfigured() || m_isEditing ? Content::credentialForm : Content::summary;
}

std::optional<QString> PreferencesCloudSettingsModel::importArchivePath() const
{
    return m_importSelection ? std::optional(m_importSelection->filePath) : std::nullopt;
}

QString PreferencesCloudSettingsModel::passwordPrompt(ProtectedAction action)
{
    switch (action) {
    case ProtectedAction::editCredentials: return L10n::CloudSettings::editCredentialsPasswordPrompt();
    case ProtectedAction::importCredentials: return L10n::CloudSettings::importCredentialsPasswordPrompt();
    case ProtectedAction::exportCredentials: return L10n::CloudSettings::exportCredentialsPasswordPrompt();
    }
    return {};
}

// MARK: protected actions

void PreferencesCloudSettingsModel::handleEditTapped()
{
    beginProtectedAction(ProtectedAction::editCredentials);
}

void PreferencesCloudSettingsModel::handleImportTapped()
{
    if (!m_d.state.isCustomStorageConfigured())
        return beginImportFlow();
    beginProtectedAction(ProtectedAction::importCredentials);
}

void PreferencesCloudSettingsModel::handleExportTapped()
{
    beginProtectedAction(ProtectedAction::exportCredentials);
}

void PreferencesCloudSettingsModel::requestReset()
{
    m_showResetConfirmation = true;
    emit changed();
    presentResetConfirmation();
}

void PreferencesCloudSettingsModel::beginProtectedAction(ProtectedAction action)
{
    // One action at a time: the keyring's answer or a sheet is still awaited.
    if (m_checkingPassword || m_showPasswordGate || m_preparingExport)
        return;
    m_pendingAction = action;
    m_checkingPassword = true;
    emit changed();
    m_d.passwords.shouldRequirePasswordForEdit([self = QPointer(this), action](bool required) {
        if (!self)
            return;
        self->m_checkingPassword = false;
        if (required)
            self->presentPasswordGate();
        else
            self->performProtectedAction(action);
    });
}

void PreferencesCloudSettingsModel::presentPasswordGate()
{
    m_showPasswordGate = true;
    emit changed();
    const QPointer self(this);
    m_d.sheets.showPasswordGate(
        m_window, passwordPrompt(m_pendingAction.value_or(ProtectedAction::editCredentials)),
        [self] {
            if (!self)
                return;
            self->m_showPasswordGate = false;
            self->performPendingProtectedAction();
            emit self->changed();
        },
        [self] {
            if (!self)
                return;
            self->m_showPasswordGate = false;
            self->m_pendingAction.reset();
            self->requestReset();
        },
        [self] {
            if (!self)
                return;
            self->m_showPasswordGate = false;
            self->m_pendingAction.reset();
            emit self->changed();
        });
}

void PreferencesCloudSettingsModel::performPendingProtectedAction()
{
    if (m_pendingAction)
        performProtectedAction(*m_pendingAction);
}

void PreferencesCloudSettingsModel::performProtectedAction(ProtectedAction action)
{
    m_pendingAction.reset();
    switch (action) {
    case ProtectedAction::editCredentials:
        clearImportedDraft();
        m_isEditing = true;
        rebuildForm();
        break;
    case ProtectedAction::importCredentials:
        m_showImportReplaceConfirmation = true;
        emit changed();
        presentImportReplaceConfirmation();
        break;
    case ProtectedAction::exportCredentials:
        if (!m_d.exportPayload) {
            emit changed();
            return presentTransferAlert(CloudError::notConfigured().description());
        }
        m_preparingExport = true;
        emit changed();
        m_d.exportPayload([self = QPointer(this)](PayloadResult result) {
            if (!self)
                return;
            self->m_preparingExport = false;
            if (result)
                self->presentExportSheet(*result);
            else
                self->presentTransferAlert(result.error().description());
        });
        break;
    }
}

void PreferencesCloudSettingsModel::presentExportSheet(const CloudCredentialTransferPayload& payload)
{
    m_exportPayload = payload;
    m_showExportSheet = true;
    emit changed();
    const QPointer self(this);
    m_d.sheets.showExportSheet(
        m_window, payload,
        [self](const QString& filePath) {
            if (!self)
                return;
            self->m_showExportSheet = false;
            self->m_exportPayload.reset();
            self->presentTransferAlert(L10n::CloudTransfer::archiveSaved(filePath));
        },
        [self] {
            if (!self)
                return;
            self->m_showExportSheet = false;
            self->m_exportPayload.reset();
            emit self->changed();
        });
}

void PreferencesCloudSettingsModel::clearImportedDraft()
{
    m_importedPayload.reset();
    m_importNotice.reset();
}

void PreferencesCloudSettingsModel::formFinished()
{
    clearImportedDraft();
    m_isEditing = false;
    rebuildForm();
}

void PreferencesCloudSettingsModel::rebuildForm()
{
    ++m_formGeneration;
    emit changed();
}

// MARK: import

void PreferencesCloudSettingsModel::beginImportFlow()
{
    if (m_importSelection)
        return;
    const QPointer self(this);
    const QStringList chosen = m_d.dialogs.runOpenPanel(
        m_window, AnnotateOpenPanelRequest {L10n::CloudTransfer::importTitle(), QString(), {archiveExtension.toString()}, false, QString(),
                                           L10n::CloudTransfer::chooserMessage()});
    if (!self || chosen.isEmpty() || chosen.first().isEmpty() || m_importSelection)
        return;
    m_importSelection = ArchiveSelection {QUuid::createUuid(), chosen.first()};
    emit changed();
    const QUuid id = m_importSelection->id;
    const auto current = [self, id] { return self && self->m_importSelection && self->m_importSelection->id == id; };
    m_d.sheets.showImportSheet(
        m_window, m_importSelection->filePath,
        [self, current](const CloudCredentialTransferPayload& payload) {
            if (current())
                self->handleImportedPayload(payload);
        },
        [self, current] {
            if (!current())
                return;
            self->m_importSelection.reset();
            emit self->changed();
        });
}

void PreferencesCloudSettingsModel::handleImportedPayload(const CloudCredentialTransferPayload& payload)
{
    m_importSelection.reset();
    m_importedPayload = payload;
    m_importNotice = L10n::CloudTransfer::importedCredentialsLoaded();
    if (m_d.state.isCustomStorageConfigured())
        m_isEditing = true;
    rebuildForm();
}

// MARK: alerts

void PreferencesCloudSettingsModel::later(std::function<void()> work)
{
    QTimer::singleShot(0, this, std::move(work));
}

// A choice that cannot be taken back (a reset, an import over the saved setup): its button is
// drawn as such, and Return and Escape take Cancel.
void PreferencesCloudSettingsModel::confirm(const QString& title, const QString& message, const QString& confirmLabel,
                                            bool PreferencesCloudSettingsModel::*shown, void (PreferencesCloudSettingsModel::*confirmed)())
{
    later([this, title, message, confirmLabel, shown, confirmed] {
        const QPointer self(this);
        const AnnotateAlertAnswer answer = m_d.dialogs.runAlert(
            m_window, AnnotateAlertRequest {AnnotateAlertRequest::Style::warning, title, message, {confirmLabel, L10n::Common::cancel()},
                                            std::nullopt, 1, 1, 0});
        if (!self)
            return;
        this->*shown = false;
        emit changed();
        if (answer.button == 0)
            (this->*confirmed)();
    });
}

void PreferencesCloudSettingsModel::presentResetConfirmation()
{
    confirm(L10n::CloudSettings::resetConfigurationTitle(), L10n::CloudSettings::resetConfigurationMessage(),
            L10n::CloudSettings::reset(), &PreferencesCloudSettingsModel::m_showResetConfirmation,
            &PreferencesCloudSettingsModel::clearConfiguration);
}

void PreferencesCloudSettingsModel::clearConfiguration()
{
    m_d.state.clearConfiguration();
}

void PreferencesCloudSettingsModel::presentImportReplaceConfirmation()
{
    confirm(L10n::CloudSettings::importCredentialsTitle(), L10n::CloudSettings::importCredentialsMessage(),
            L10n::Common::importAction(), &PreferencesCloudSettingsModel::m_showImportReplaceConfirmation,
            &PreferencesCloudSettingsModel::beginImportFlow);
}

void PreferencesCloudSettingsModel::presentTransferAlert(const QString& message)
{
    m_transferAlertMessage = message;
    emit changed();
    later([this, message] {
        const QPointer self(this);
        m_d.dialogs.runAlert(m_window, AnnotateAlertRequest {AnnotateAlertRequest::Style::informational,
                                                             L10n::CloudSettings::transferAlertTitle(), message,
                                                             {L10n::Common::ok()}, std::nullopt, 0, 0});
        if (!self)
            return;
        m_transferAlertMessage.reset();
        emit changed();
    });
}

// MARK: usage

HostedUsageContent PreferencesCloudSettingsModel::hostedUsage() const
{
    return hostedUsageContent(m_d.usage.vuroCloudUsage(), m_d.usage.isLoadingVuroCloudUsage(), m_d.usage.vuroCloudUsageError(),
                              m_d.usage.vuroCloudUsageFetchedAt());
}

CloudStatsContent PreferencesCloudSettingsModel::statistics() const
{
    return cloudStatsContent(m_d.usage.usageInfo(), m_d.usage.isLoading(), m_d.usage.error(), m_d.usage.estimatedMonthlyCost());
}

bool PreferencesCloudSettingsModel::showsStatistics() const
{
    return showsCloudStatistics(m_d.state.cachedConfiguration());
}

QList<CloudSummaryRow> PreferencesCloudSettingsModel::summaryRows() const
{
    const std::optional<CloudConfiguration>& config = m_d.state.cachedConfiguration();
    if (!config)
        return {};
    return cloudSummaryRows(*config, m_d.state.cachedMaskedAccessKey(), m_d.state.maskedEndpoint(), m_d.usage.usageInfo());
}

void PreferencesCloudSettingsModel::refreshHostedUsage()
{
    m_d.usage.fetchVuroCloudUsage();
}

void PreferencesCloudSettingsModel::refreshOwnUsage()
{
    if (m_d.refreshUsage)
        m_d.refreshUsage();
    else
        m_d.usage.fetchUsage(true);
}
