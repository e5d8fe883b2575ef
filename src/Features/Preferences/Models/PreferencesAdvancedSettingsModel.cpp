#include "Features/Preferences/Models/PreferencesAdvancedSettingsModel.h"

#include "Features/Preferences/Components/PreferencesAdvancedSettingsTable.h"
#include "Platform/Core/Clock.h"
#include "Platform/Desktop/FileManagerFolderReveal.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/ScopedAccess.h"
#include "Shared/Localization/Texts/PreferencesAdvanced.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;
using SyncKind = VuroConfigurationSyncCoordinator::Status::Kind;
using Reason = VuroConfigurationSyncCoordinator::Reason;
namespace Texts = L10n::PreferencesAdvanced;

namespace {

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

} // namespace

PreferencesAdvancedSettingsModel::PreferencesAdvancedSettingsModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_logSizeText(Texts::calculating())
{
    if (!m_deps.grantConfigAccess)
        m_deps.grantConfigAccess = [&service = m_deps.service] { return VuroConfigurationAccessGranting::grantSuggestedConfigAccess(service); };
    if (!m_deps.showNotice)
        m_deps.showNotice = [](const AdvancedNotice& notice) {
            AppToastManager::shared().show(notice.message, notice.style, AppToastPosition::bottomCenter, notice.duration(),
                                           AppToastVariant::regular, AppToastIconMode::symbol);
        };
    if (!m_deps.openFile)
        m_deps.openFile = [](const QString& path) { return UrlOpener::shared().open(QUrl::fromLocalFile(path)); };
    if (!m_deps.showFolder)
        m_deps.showFolder = [](const QString& folder) { FileManagerFolderReveal::shared().showFolder(folder); };
    m_needsConfigAccess = m_deps.service.needsUserSelectedConfigAccess();
    connect(&m_deps.coordinator, &VuroConfigurationSyncCoordinator::statusChanged, this, &PreferencesAdvancedSettingsModel::changed);
    connect(&m_deps.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        for (const auto& row : kPreferencesAdvancedSettingRows) {
            if (key == row.key()) {
                emit changed();
                return;
            }
        }
    });
}

void PreferencesAdvancedSettingsModel::appear()
{
    refreshConfigAccessState();
    updateLogSize();
}

// MARK: Backup

QString PreferencesAdvancedSettingsModel::disabledBackupActionHelp() const
{
    return m_needsConfigAccess ? Texts::configAccessRequiredToast() : QString();
}

QString PreferencesAdvancedSettingsModel::configAccessWarningDescription() const
{
    return Texts::configAccessWarningDescription(m_deps.service.suggestedConfigDirectoryURL());
}

VuroConfigurationSyncCoordinator::Status PreferencesAdvancedSettingsModel::effectiveConfigSyncStatus() const
{
    if (m_needsConfigAccess) {
        VuroConfigurationSyncCoordinator::Status status;
        status.kind = SyncKind::needsPermission;
        return status;
    }
    return m_deps.coordinator.status();
}

bool PreferencesAdvancedSettingsModel::isConfigSyncing() const { return effectiveConfigSyncStatus().kind == SyncKind::syncing; }

void PreferencesAdvancedSettingsModel::refreshConfigAccessState()
{
    const bool needs = m_deps.service.needsUserSelectedConfigAccess();
    if (needs == m_needsConfigAccess)
        return;
    m_needsConfigAccess = needs;
    emit changed();
}

bool PreferencesAdvancedSettingsModel::backupActionsAreAvailable(bool showNotice)
{
    refreshConfigAccessState();
    if (m_needsConfigAccess && showNotice)
        show({Texts::configAccessRequiredToast(), AppToastStyle::warning});
    return canUseBackupActions();
}

void PreferencesAdvancedSettingsModel::importConfig()
{
    if (!backupActionsAreAvailable(true))
        return;
    const std::optional<QString> file = m_deps.chooseImportFile(Texts::importPanelTitle());
    if (!file || file->isEmpty())
        return;
    const auto result = m_deps.service.importBackupReplacingManagedConfig(*file);
    if (!result) {
        showImportFailure(notice(result.error().description(), Texts::importFailed(), AppToastStyle::error));
        return;
    }
    if (result->hasErrors()) {
        showImportFailure(importNotice(*result));
        return;
    }
    m_deps.coordinator.setImportFailure(std::nullopt);
    show(importNotice(*result));
}

void PreferencesAdvancedSettingsModel::showImportFailure(const AdvancedNotice& failure)
{
    show(failure);
    m_deps.coordinator.setImportFailure(failure.message);
}

QString PreferencesAdvancedSettingsModel::proposedBackupFileName() const
{
    return u"vuro-screenshot-config-"_s + QLocale::c().toString(m_deps.clock.now().toLocalTime(), u"yyyyMMdd-HHmmss"_s) + u".toml"_s;
}

void PreferencesAdvancedSettingsModel::exportConfig()
{
    if (!backupActionsAreAvailable(true))
        return;
    const std::optional<QString> file =
        m_deps.chooseExportFile(Texts::exportPanelTitle(), m_deps.backupExportDirectory, proposedBackupFileName());
    if (!file || file->isEmpty())
        return;
    if (const auto written = m_deps.service.exportTo(*file); !written) {
        show(notice(written.error().description(), Texts::exportFailed(), AppToastStyle::error));
        return;
    }
    if (m_deps.service.isSuggestedConfigFile(*file))
        (void)m_deps.service.rememberConfigFileAccess(*file);
    refreshConfigAccessState();
    show({Texts::exportSucceeded(), AppToastStyle::success});
}

void PreferencesAdvancedSettingsModel::requestRestoreDefaults()
{
    if (!backupActionsAreAvailable(true))
        return;
    m_isRestoreConfirmationPresented = true;
    emit restoreConfirmationRequested();
}

void PreferencesAdvancedSettingsModel::cancelRestoreDefaults() { m_isRestoreConfirmationPresented = false; }

void PreferencesAdvancedSettingsModel::performRestoreDefaults()
{
    m_isRestoreConfirmationPresented = false;
    if (!backupActionsAreAvailable(true))
        return;
    const auto result = m_deps.service.restoreDefaultsReplacingManagedConfig();
    if (!result) {
        show(notice(result.error().description(), Texts::restoreDefaultsFailed(), AppToastStyle::error));
        return;
    }
    if (!result->hasErrors())
        m_deps.coordinator.setImportFailure(std::nullopt);
    show(restoreNotice(*result));
}

void PreferencesAdvancedSettingsModel::syncConfigNow() { syncAndHandle(Reason::manual, u"Manual config.toml sync failed"_s, false); }

void PreferencesAdvancedSettingsModel::openConfigFile() { syncAndHandle(Reason::openConfig, u"Open config.toml sync failed"_s, true); }

void PreferencesAdvancedSettingsModel::syncAndHandle(VuroConfigurationSyncCoordinator::Reason reason, const QString& failureMessage, bool opens)
{
    if (!backupActionsAreAvailable(false))
        return;
    const auto result = m_deps.coordinator.syncNow(reason);
    if (!result) {
        m_deps.logger.logError(DiagnosticLogCategory::preferences, result.error(), failureMessage);
        return;
    }
    handleSyncResult(*result, opens);
}

void PreferencesAdvancedSettingsModel::handleSyncResult(const VuroConfigurationSyncResult& result, bool opens)
{
    switch (result.status) {
    case VuroConfigurationSyncStatus::needsConfirmation:
        m_pendingConfigSyncURL = result.fileURL;
        m_pendingConfigSyncSignature = result.observedFileSignature;
        m_isConfigSyncConfirmationPresented = true;
        emit configSyncConfirmationRequested();
        return;
    case VuroConfigurationSyncStatus::alreadyCurrent:
    case VuroConfigurationSyncStatus::synced:
        if (opens)
            openConfigFile(result.fileURL);
        return;
    case VuroConfigurationSyncStatus::permissionRequired:
        return;
    }
}

void PreferencesAdvancedSettingsModel::clearPendingConfigSync()
{
    m_pendingConfigSyncURL.reset();
    m_pendingConfigSyncSignature.reset();
    m_isConfigSyncConfirmationPresented = false;
}

void PreferencesAdvancedSettingsModel::cancelPendingConfigSync() { clearPendingConfigSync(); }

void PreferencesAdvancedSettingsModel::openPendingConfigWithoutSync()
{
    const std::optional<QString> url = m_pendingConfigSyncURL;
    clearPendingConfigSync();
    if (!url || url->isEmpty())
        return;
    openConfigFile(*url);
}

void PreferencesAdvancedSettingsModel::syncPendingConfigAndOpen()
{
    const std::optional<QString> url = m_pendingConfigSyncURL;
    const std::optional<QString> signature = m_pendingConfigSyncSignature;
    clearPendingConfigSync();
    if (!url || url->isEmpty())
        return;
    const auto written = m_deps.coordinator.syncCurrentSettingsAfterConfirmation(url, signature);
    if (!written) {
        m_deps.logger.logError(DiagnosticLogCategory::preferences, written.error(), u"Confirmed config.toml sync failed"_s);
        return;
    }
    openConfigFile(*written);
}

void PreferencesAdvancedSettingsModel::openConfigFile(const QString& path)
{
    ScopedAccess access = m_deps.service.beginAccessingConfigFile(path);
    const bool opened = m_deps.openFile(path);
    access.stop();
    if (opened)
        show({Texts::openConfigSucceeded(), AppToastStyle::success});
    else
        show({Texts::openConfigUnavailable(), AppToastStyle::error});
}

void PreferencesAdvancedSettingsModel::grantConfigAccess()
{
    const GrantOutcome outcome = m_deps.grantConfigAccess();
    if (!outcome) {
        show(notice(outcome.error().description(), Texts::openConfigUnavailable(), AppToastStyle::error));
        return;
    }
    if (!*outcome)
        return;
    refreshConfigAccessState();
    const AdvancedNotice shown = grantNotice(**outcome);
    // The import the grant let run: its failure stays in the status, as one at launch does.
    const VuroConfigurationAutoImportStatus imported = (*outcome)->autoImportResult.status;
    if (imported == VuroConfigurationAutoImportStatus::failed)
        m_deps.coordinator.setImportFailure(shown.message);
    else if (imported != VuroConfigurationAutoImportStatus::skippedPermissionRequired)
        m_deps.coordinator.setImportFailure(std::nullopt);
    show(shown);
}

// MARK: Integration and diagnostics

bool PreferencesAdvancedSettingsModel::urlSchemeEnabled() const
{
    return m_deps.defaults.get(GeneralSettingKeys::urlSchemeEnabled);
}

void PreferencesAdvancedSettingsModel::setUrlSchemeEnabled(bool enabled) { m_deps.defaults.set(GeneralSettingKeys::urlSchemeEnabled, enabled); }

bool PreferencesAdvancedSettingsModel::diagnosticsEnabled() const
{
    return m_deps.defaults.get(DiagnosticsSettingKeys::enabled);
}

void PreferencesAdvancedSettingsModel::setDiagnosticsEnabled(bool enabled) { m_deps.defaults.set(DiagnosticsSettingKeys::enabled, enabled); }

int PreferencesAdvancedSettingsModel::retentionDays() const
{
    const qint64 stored = m_deps.defaults.get(DiagnosticsSettingKeys::retentionDays);
    return int(std::clamp<qint64>(stored, minimumRetentionDays, maximumRetentionDays));
}

void PreferencesAdvancedSettingsModel::setRetentionDays(int days)
{
    const int clamped = std::clamp(days, minimumRetentionDays, maximumRetentionDays);
    if (clamped == retentionDays() && m_deps.defaults.integer(DiagnosticsSettingKeys::retentionDays.name()) == clamped)
        return;
    m_deps.defaults.set(DiagnosticsSettingKeys::retentionDays, qint64(clamped));
    if (m_deps.performLogCleanup)
        m_deps.performLogCleanup();
    updateLogSize();
}

QString PreferencesAdvancedSettingsModel::retentionDescription() const
{
    return L10n::PreferencesGeneral::logRetentionDescription(retentionDays());
}

void PreferencesAdvancedSettingsModel::updateLogSize()
{
    const QString text = logSizeText(logFolderBytes(m_deps.logDirectory));
    if (text == m_logSizeText)
        return;
    m_logSizeText = text;
    emit changed();
}

void PreferencesAdvancedSettingsModel::revealLogFolder()
{
    if (!QFileInfo::exists(m_deps.logDirectory))
        QDir().mkpath(m_deps.logDirectory);
    m_deps.showFolder(m_deps.logDirectory);
}

void PreferencesAdvancedSettingsModel::show(const AdvancedNotice& notice)
{
    if (m_deps.showNotice)
        m_deps.showNotice(notice);
}

// MARK: Pure parts

AdvancedSyncBadge PreferencesAdvancedSettingsModel::badge(const VuroConfigurationSyncCoordinator::Status& status)
{
    using Tint = AdvancedSyncBadge::Tint;
    switch (status.kind) {
    case SyncKind::idle:
    case SyncKind::upToDate:
    case SyncKind::synced:
        return {Texts::configSyncBadgeSynced(), u"checkmark.circle.fill"_s, Tint::green, false};
    case SyncKind::scheduled:
        return {Texts::configSyncBadgeQueued(), u"clock.fill"_s, Tint::blue, false};
    case SyncKind::syncing:
        return {Texts::configSyncBadgeSyncing(), QString(), Tint::blue, true};
    case SyncKind::conflict:
        return {Texts::configSyncBadgeReviewNeeded(), u"exclamationmark.triangle.fill"_s, Tint::orange, false};
    case SyncKind::needsPermission:
        return {Texts::configSyncBadgeAccessNeeded(), u"lock.fill"_s, Tint::orange, false};
    case SyncKind::failed:
        return {Texts::configSyncBadgeFailed(), u"xmark.octagon.fill"_s, Tint::red, false};
    }
    return {};
}

QString PreferencesAdvancedSettingsModel::description(const VuroConfigurationSyncCoordinator::Status& status)
{
    switch (status.kind) {
    case SyncKind::idle:
        return Texts::configSyncIdleDescription();
    case SyncKind::scheduled:
        return Texts::configSyncQueuedDescription();
    case SyncKind::syncing:
        return Texts::configSyncWritingDescription();
    case SyncKind::upToDate:
        return Texts::configSyncUpToDateDescription(configSyncTimeText(status.date));
    case SyncKind::synced:
        return Texts::configSyncSyncedDescription(configSyncTimeText(status.date));
    case SyncKind::conflict:
        return Texts::configSyncNeedsConfirmation();
    case SyncKind::needsPermission:
        return Texts::configAccessRequiredToast();
    case SyncKind::failed:
        return isBlank(status.message) ? Texts::openConfigUnavailable() : status.message;
    }
    return {};
}

QString PreferencesAdvancedSettingsModel::configSyncTimeText(const QDateTime& date)
{
    return QLocale().toString(date.toLocalTime().time(), QLocale::ShortFormat);
}

AppToastStyle PreferencesAdvancedSettingsModel::noticeStyle(const QList<VuroConfigurationIssue>& issues)
{
    const auto has = [&](VuroConfigurationIssueSeverity severity) {
        return std::ranges::any_of(issues, [severity](const VuroConfigurationIssue& issue) { return issue.severity == severity; });
    };
    if (has(VuroConfigurationIssueSeverity::error))
        return AppToastStyle::error;
    if (has(VuroConfigurationIssueSeverity::warning))
        return AppToastStyle::warning;
    return AppToastStyle::success;
}

QString PreferencesAdvancedSettingsModel::noticeSummary(const VuroConfigurationImportResult& result, const QString& successMessage)
{
    if (result.hasErrors()) {
        const auto first = std::ranges::find(result.issues, VuroConfigurationIssueSeverity::error, &VuroConfigurationIssue::severity);
        const QString firstMessage = first->message.trimmed();
        return Texts::importFailedWithErrors(result.errorCount()) + (firstMessage.isEmpty() ? QString() : u" "_s + firstMessage);
    }
    if (result.warningCount() > 0)
        return Texts::importedWithWarnings(result.appliedChangeCount, result.warningCount());
    return successMessage;
}

QList<VuroConfigurationIssue> PreferencesAdvancedSettingsModel::issues(const VuroConfigurationAutoImportResult& result)
{
    if (result.importResult)
        return result.importResult->issues;
    if (result.status == VuroConfigurationAutoImportStatus::failed && result.errorMessage)
        return {VuroConfigurationIssue::error(*result.errorMessage)};
    return {};
}

AdvancedNotice PreferencesAdvancedSettingsModel::notice(const QString& message, const std::optional<QString>& fallback, AppToastStyle style)
{
    if (!isBlank(message))
        return {message, style};
    return {fallback.value_or(Texts::operationFinished()), style};
}

AdvancedNotice PreferencesAdvancedSettingsModel::importNotice(const VuroConfigurationImportResult& result)
{
    return notice(noticeSummary(result, Texts::importSucceeded()), std::nullopt, noticeStyle(result.issues));
}

AdvancedNotice PreferencesAdvancedSettingsModel::restoreNotice(const VuroConfigurationImportResult& result)
{
    if (result.hasErrors())
        return importNotice(result);
    return notice(noticeSummary(result, Texts::restoreDefaultsSucceeded()), std::nullopt, noticeStyle(result.issues));
}

AdvancedNotice PreferencesAdvancedSettingsModel::grantNotice(const VuroConfigurationAccessGrantResult& result)
{
    const VuroConfigurationAutoImportResult& autoImport = result.autoImportResult;
    const QList<VuroConfigurationIssue> found = issues(autoImport);
    const AppToastStyle style = noticeStyle(found);
    if (autoImport.importResult)
        return notice(noticeSummary(*autoImport.importResult, Texts::configAccessReady()), std::nullopt, style);
    if (autoImport.status == VuroConfigurationAutoImportStatus::failed)
        return notice(found.isEmpty() ? Texts::openConfigUnavailable() : found.first().message, std::nullopt, style);
    return notice(Texts::configAccessReady(), std::nullopt, style);
}

std::optional<qint64> PreferencesAdvancedSettingsModel::logFolderBytes(const QString& folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !QFileInfo(folder).isReadable())
        return std::nullopt;
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    qint64 total = 0;
    bool collected = false;
    for (const QString& name : names) {
        // Only the folder's own regular files: a link is not followed and a subfolder's size is
        // that of its directory entry, not of any log.
        const QFileInfo info(dir.filePath(name));
        if (info.isSymLink() || !info.isFile() || !info.exists())
            continue;
        total += info.size();
        collected = true;
    }
    if (!collected)
        return qint64(0);
    return total;
}

QString PreferencesAdvancedSettingsModel::logSizeText(const std::optional<qint64>& bytes)
{
    if (!bytes || *bytes <= 0)
        return Texts::noLogs();
    return formatByteCount(*bytes);
}

QString PreferencesAdvancedSettingsModel::formatByteCount(qint64 bytes)
{
    const QLocale locale;
    if (bytes < 1000)
        return bytes == 1 ? u"1 byte"_s : u"%1 bytes"_s.arg(locale.toString(bytes));
    static constexpr std::array<QStringView, 5> units{u"KB", u"MB", u"GB", u"TB", u"PB"};
    const auto decimalsOf = [](std::size_t unit) { return unit == 0 ? 0 : unit == 1 ? 1 : 2; };
    const auto roundedTo = [](double value, int decimals) {
        const double scale = std::pow(10.0, decimals);
        return std::round(value * scale) / scale;
    };
    double value = double(bytes) / 1000.0;
    std::size_t unit = 0;
    // Rounding may carry into the next unit ("999.6 KB" reads "1 MB").
    while (unit + 1 < units.size() && roundedTo(value, decimalsOf(unit)) >= 1000.0) {
        value /= 1000.0;
        ++unit;
    }
    const double rounded = roundedTo(value, decimalsOf(unit));
    QString number = locale.toString(rounded, 'f', decimalsOf(unit));
    // Trailing zeros go: "1.50 GB" reads "1.5 GB", "2.0 MB" reads "2 MB".
    const QString point = locale.decimalPoint();
    if (number.contains(point)) {
        while (number.endsWith(u'0'))
            number.chop(1);
        if (number.endsWith(point))
            number.chop(point.size());
    }
    return number + u' ' + units[unit].toString();
}
