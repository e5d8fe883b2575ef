#pragma once

#include "Services/Configuration/VuroConfigurationAutoImporter.h"
#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"
#include "Services/Diagnostics/DiagnosticContext.h"
#include "Services/Diagnostics/DiagnosticLogCategory.h"
#include "Services/Diagnostics/DiagnosticLogLevel.h"
#include "Services/Migration/LegacyBrandingMigration.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>

class AppEnvironment;
class NotificationCenter;
class ScreenCaptureViewModel;
class UserDefaults;
struct FeatureIntroCampaign;

// Raises the crash flag and starts the log session of this run, once per process; later calls do
// nothing. Answers what the flag was when this run started. GUI thread.
bool beginDiagnosticSession();

// Everything the launch and shutdown sequences reach outside the coordinator. The process uses
// LiveAppCoordinatorServices; tests record the calls.
class AppCoordinatorServices {
public:
    virtual ~AppCoordinatorServices() = default;

    virtual UserDefaults& defaults() = 0;
    virtual NotificationCenter& notificationCenter() = 0;
    virtual void log(DiagnosticLogLevel level, DiagnosticLogCategory category, const QString& message,
                     const DiagnosticContext& context, std::source_location where) = 0;

    virtual void setApplicationIcon() = 0;
    // Reads the flag the previous run left, raises it, and answers what it read.
    virtual bool raiseCrashSentinel() = 0;
    virtual void startLogSession() = 0;
    virtual VuroConfigurationAutoImportResult importConfiguration() = 0;
    virtual LegacyBrandingMigration::Result runLegacyBrandingMigration() = 0;
    virtual bool didMigrateDefaultsThisLaunch() = 0;
    virtual void startConfigurationSync() = 0;
    virtual void scheduleConfigurationSync(VuroConfigurationSyncCoordinator::Reason reason) = 0;
    virtual void startLogCleanup() = 0;
    virtual void startRecordingMetadataCleanup() = 0;
    virtual void startHistoryRetention() = 0;
    virtual QString interfaceLanguage() = 0;
    virtual void startOfflineTools(const QString& languageIdentifier) = 0;
    virtual void setupStatusBar(ScreenCaptureViewModel* viewModel) = 0;
    virtual void startHotKeys() = 0;
    // Runs `work` on the GUI thread after `delay`.
    virtual void runAfter(std::chrono::milliseconds delay, std::function<void()> work) = 0;
    // Settles the screen-capture permission, then calls `done` on the GUI thread.
    virtual void checkPermission(bool settleAtStartup, std::function<void()> done) = 0;
    virtual void showConfigurationAccessOnboarding() = 0;
    // A warning toast: the configuration file was not applied at launch.
    virtual void showConfigurationImportFailure(const QString& message) = 0;
    virtual void showOnboarding(bool force) = 0;
    virtual std::optional<FeatureIntroCampaign> pendingFeatureCampaign() = 0;
    virtual void showFeatureCampaign(const FeatureIntroCampaign& campaign) = 0;
    virtual void handleDeepLink(ScreenCaptureViewModel* viewModel, const QUrl& url) = 0;

    // The open editors' unsaved edits become restorable sessions of their files.
    virtual void keepUnsavedEditingSessions() = 0;
    // The history rows still queued get a last try, then the database's write-ahead log is
    // folded into its file and its connections are closed.
    virtual void closeApplicationDatabase() = 0;
    virtual std::expected<std::optional<VuroConfigurationSyncResult>, VuroConfigurationSyncError>
    flushConfigurationSync(VuroConfigurationSyncCoordinator::Reason reason) = 0;
    virtual void lowerCrashSentinel() = 0;
    virtual void stopLogCleanup() = 0;
    virtual void stopRecordingMetadataCleanup() = 0;
    virtual void stopConfigurationSync() = 0;
    // Writes what the log still has queued.
    virtual void flushLog() = 0;
};

// The process's services: the shared instances.
class LiveAppCoordinatorServices : public AppCoordinatorServices {
public:
    UserDefaults& defaults() override;
    NotificationCenter& notificationCenter() override;
    void log(DiagnosticLogLevel level, DiagnosticLogCategory category, const QString& message,
             const DiagnosticContext& context, std::source_location where) override;
    void setApplicationIcon() override;
    bool raiseCrashSentinel() override;
    void startLogSession() override;
    VuroConfigurationAutoImportResult importConfiguration() override;
    LegacyBrandingMigration::Result runLegacyBrandingMigration() override;
    bool didMigrateDefaultsThisLaunch() override;
    void startConfigurationSync() override;
    void scheduleConfigurationSync(VuroConfigurationSyncCoordinator::Reason reason) override;
    void startLogCleanup() override;
    void startRecordingMetadataCleanup() override;
    void startHistoryRetention() override;
    QString interfaceLanguage() override;
    void startOfflineTools(const QString& languageIdentifier) override;
    void setupStatusBar(ScreenCaptureViewModel* viewModel) override;
    void startHotKeys() override;
    void runAfter(std::chrono::milliseconds delay, std::function<void()> work) override;
    void checkPermission(bool settleAtStartup, std::function<void()> done) override;
    void showConfigurationAccessOnboarding() override;
    void showConfigurationImportFailure(const QString& message) override;
    void showOnboarding(bool force) override;
    std::optional<FeatureIntroCampaign> pendingFeatureCampaign() override;
    void showFeatureCampaign(const FeatureIntroCampaign& campaign) override;
    void handleDeepLink(ScreenCaptureViewModel* viewModel, const QUrl& url) override;
    void keepUnsavedEditingSessions() override;
    void closeApplicationDatabase() override;
    std::expected<std::optional<VuroConfigurationSyncResult>, VuroConfigurationSyncError>
    flushConfigurationSync(VuroConfigurationSyncCoordinator::Reason reason) override;
    void lowerCrashSentinel() override;
    void stopLogCleanup() override;
    void stopRecordingMetadataCleanup() override;
    void stopConfigurationSync() override;
    void flushLog() override;
};

// Runs the program's launch sequence once the delegate has let the launch go on, and its
// shutdown sequence when the program ends. GUI thread only.
class AppCoordinator {
public:
    AppCoordinator(std::unique_ptr<AppEnvironment> environment, AppCoordinatorServices& services);
    ~AppCoordinator();
    AppCoordinator(const AppCoordinator&) = delete;
    AppCoordinator& operator=(const AppCoordinator&) = delete;

    static constexpr std::chrono::milliseconds startupPresentationDelay{300};
    static constexpr std::chrono::milliseconds featureIntroDelay{1500};

    void applicationDidFinishLaunching();
    // Runs once; later calls do nothing.
    void applicationWillTerminate();
    void handleDeepLink(const QUrl& url);

    AppEnvironment& environment() const { return *m_environment; }
    int observerCount() const { return int(m_observers.size()); }
    bool hasTerminated() const { return m_terminated; }

    // The settings written when absent at launch, in the order written.
    static QList<std::pair<QString, QVariant>> launchDefaultValues();

    // What the warning toast says when the launch import did not apply the file: the error count and
    // the first issue, or why the file could not be read; none for the other outcomes.
    static std::optional<QString> configurationImportFailureMessage(const VuroConfigurationAutoImportResult& result);

    static bool shouldPresentConfigurationAccessOnboarding(const VuroConfigurationAutoImportResult& result,
                                                            UserDefaults& defaults);

private:
    void log(DiagnosticLogLevel level, DiagnosticLogCategory category, const QString& message,
             const DiagnosticContext& context = {}, std::source_location where = std::source_location::current());
    void logErrorInfo(DiagnosticLogCategory category, const QString& message, const struct DiagnosticErrorInfo& error,
                      std::source_location where = std::source_location::current());
    void writeAbsentDefaults();
    VuroConfigurationAutoImportResult applyUserConfigurationIfNeeded();
    void startConfigurationSync(const VuroConfigurationAutoImportResult& result, bool forceSync);
    void presentStartupExperience(const VuroConfigurationAutoImportResult& result);
    void observeNotifications();
    void flushConfigurationSyncBeforeTermination();

    std::unique_ptr<AppEnvironment> m_environment;
    AppCoordinatorServices& m_services;
    QList<quint64> m_observers;
    bool m_terminated = false;
    // Deferred work of a finished coordinator does nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
