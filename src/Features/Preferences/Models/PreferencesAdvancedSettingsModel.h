#pragma once

#include "Common/Components/AppToastManager.h"
#include "Platform/Core/SettingLatin1Key.h"
#include "Services/Configuration/VuroConfigurationAccessGranting.h"
#include "Services/Configuration/VuroConfigurationResults.h"
#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"
#include "Services/Diagnostics/DiagnosticsSettings.h"
#include "Shared/Settings/GeneralSettings.h"

#include <QObject>
#include <QString>

#include <expected>
#include <functional>
#include <optional>

class Clock;
class DiagnosticLogger;
class UserDefaults;
class VuroConfigurationService;

// The sync status badge: label, symbol (empty: none), tint and whether a spinner stands in for the symbol.
struct AdvancedSyncBadge {
    enum class Tint { green, blue, orange, red };
    QString label;
    QString symbol;
    Tint tint = Tint::green;
    bool showsProgress = false;
    bool operator==(const AdvancedSyncBadge&) const = default;
};

// One toast of the pane: shown at the bottom centre, 2.4 s for success and 4 s otherwise.
struct AdvancedNotice {
    QString message;
    AppToastStyle style = AppToastStyle::info;
    double duration() const { return style == AppToastStyle::success ? 2.4 : 4.0; }
    bool operator==(const AdvancedNotice&) const = default;
};

// The advanced pane's state and actions: the configuration file backup (import, export, restore,
// sync, open, folder grant) and the integration and diagnostics settings. Dialogs, the desktop
// and the toasts come in as functions, so the whole pane runs without widgets. GUI thread.
class PreferencesAdvancedSettingsModel : public QObject {
    Q_OBJECT
public:
    static constexpr QLatin1StringView diagnosticsEnabledKey = latin1Key<DiagnosticsSettingKeys::enabled>;
    static constexpr QLatin1StringView retentionDaysKey = latin1Key<DiagnosticsSettingKeys::retentionDays>;
    static constexpr QLatin1StringView urlSchemeEnabledKey = latin1Key<GeneralSettingKeys::urlSchemeEnabled>;
    static constexpr int minimumRetentionDays = int(DiagnosticsSettingKeys::retentionDays.range.lower);
    static constexpr int maximumRetentionDays = int(DiagnosticsSettingKeys::retentionDays.range.upper);

    using GrantOutcome = std::expected<std::optional<VuroConfigurationAccessGrantResult>, VuroConfigurationAccessGrantError>;

    struct Dependencies {
        UserDefaults& defaults;
        VuroConfigurationService& service;
        VuroConfigurationSyncCoordinator& coordinator;
        DiagnosticLogger& logger;
        // Dates the name the backup export proposes.
        const Clock& clock;
        QString logDirectory;
        // Where the backup export's save panel opens (the user's documents folder).
        QString backupExportDirectory;
        // Empty: AppToastManager at the bottom centre.
        std::function<void(const AdvancedNotice&)> showNotice;
        // A modal open panel for one ".toml" file: the path, none when cancelled.
        std::function<std::optional<QString>(const QString& title)> chooseImportFile;
        // A modal save panel in `directory` proposing `name`: the path, none when cancelled.
        std::function<std::optional<QString>(const QString& title, const QString& directory, const QString& name)> chooseExportFile;
        // The folder grant with its chooser; empty: VuroConfigurationAccessGranting.
        std::function<GrantOutcome()> grantConfigAccess = {};
        // Opens a file in the user's default application: false when nothing took it. Empty: UrlOpener.
        std::function<bool(const QString& path)> openFile;
        // Shows a folder in the file manager. Empty: FileManagerFolderReveal.
        std::function<void(const QString& folder)> showFolder;
        // One cleanup pass with the current retention, off the GUI thread.
        std::function<void()> performLogCleanup;
    };

    explicit PreferencesAdvancedSettingsModel(Dependencies dependencies, QObject* parent = nullptr);

    // What showing the pane runs: the access state, then the log size.
    void appear();

    // MARK: Backup
    bool needsConfigAccess() const { return m_needsConfigAccess; }
    bool canUseBackupActions() const { return !m_needsConfigAccess; }
    QString disabledBackupActionHelp() const;
    QString configAccessWarningDescription() const;
    VuroConfigurationSyncCoordinator::Status effectiveConfigSyncStatus() const;
    bool isConfigSyncing() const;
    AdvancedSyncBadge configSyncBadge() const { return badge(effectiveConfigSyncStatus()); }
    QString configSyncStatusDescription() const { return description(effectiveConfigSyncStatus()); }
    bool isRestoreConfirmationPresented() const { return m_isRestoreConfirmationPresented; }
    bool isConfigSyncConfirmationPresented() const { return m_isConfigSyncConfirmationPresented; }
    std::optional<QString> pendingConfigSyncURL() const { return m_pendingConfigSyncURL; }

    void refreshConfigAccessState();
    bool backupActionsAreAvailable(bool showNotice);
    // A failure shows its toast and also stands in the sync status (badge Failed, the toast's text
    // as description) until the coordinator publishes its next status.
    void importConfig();
    // Proposes "vuro-screenshot-config-<yyyyMMdd-HHmmss>.toml" in backupExportDirectory.
    void exportConfig();
    QString proposedBackupFileName() const;
    void requestRestoreDefaults();
    void cancelRestoreDefaults();
    void performRestoreDefaults();
    void syncConfigNow();
    void openConfigFile();
    void cancelPendingConfigSync();
    void openPendingConfigWithoutSync();
    void syncPendingConfigAndOpen();
    void grantConfigAccess();

    // MARK: Integration and diagnostics
    bool urlSchemeEnabled() const;
    void setUrlSchemeEnabled(bool enabled);
    bool diagnosticsEnabled() const;
    void setDiagnosticsEnabled(bool enabled);
    int retentionDays() const;
    // Clamped to 1…30; a change starts a cleanup pass and recomputes the size at once.
    void setRetentionDays(int days);
    QString retentionValueText() const { return QString::number(retentionDays()) + u'd'; }
    QString retentionDescription() const;
    QString logSizeText() const { return m_logSizeText; }
    void updateLogSize();
    void revealLogFolder();

    // MARK: Pure parts
    static AdvancedSyncBadge badge(const VuroConfigurationSyncCoordinator::Status& status);
    static QString description(const VuroConfigurationSyncCoordinator::Status& status);
    static QString configSyncTimeText(const QDateTime& date);
    static AppToastStyle noticeStyle(const QList<VuroConfigurationIssue>& issues);
    // With errors: the failure count and the first error's message.
    static QString noticeSummary(const VuroConfigurationImportResult& result, const QString& successMessage);
    static QList<VuroConfigurationIssue> issues(const VuroConfigurationAutoImportResult& result);
    // The message, else the fallback, else "Done.", with the style.
    static AdvancedNotice notice(const QString& message, const std::optional<QString>& fallback, AppToastStyle style);
    static AdvancedNotice importNotice(const VuroConfigurationImportResult& result);
    static AdvancedNotice restoreNotice(const VuroConfigurationImportResult& result);
    static AdvancedNotice grantNotice(const VuroConfigurationAccessGrantResult& result);
    // The bytes of the folder's regular files (links and subfolders not counted); none when the
    // folder cannot be listed.
    static std::optional<qint64> logFolderBytes(const QString& folder);
    // "No logs" for none or zero, else the byte count.
    static QString logSizeText(const std::optional<qint64>& bytes);
    // 1000-based, as a file size: "999 bytes", "12 KB", "1.5 MB", "2.25 GB".
    static QString formatByteCount(qint64 bytes);

signals:
    // Any state the pane shows changed.
    void changed();
    void restoreConfirmationRequested();
    void configSyncConfirmationRequested();

private:
    void show(const AdvancedNotice& notice);
    void showImportFailure(const AdvancedNotice& notice);
    // Sync Now and Open config.toml: the sync, its failure logged, then the result handled.
    void syncAndHandle(VuroConfigurationSyncCoordinator::Reason reason, const QString& failureMessage, bool opens);
    void handleSyncResult(const VuroConfigurationSyncResult& result, bool opens);
    void openConfigFile(const QString& path);
    void clearPendingConfigSync();

    Dependencies m_deps;
    bool m_needsConfigAccess = false;
    bool m_isRestoreConfirmationPresented = false;
    bool m_isConfigSyncConfirmationPresented = false;
    std::optional<QString> m_pendingConfigSyncURL;
    std::optional<QString> m_pendingConfigSyncSignature;
    QString m_logSizeText;
};
