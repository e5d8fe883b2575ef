#include "App/AppCoordinator.h"

#include "App/AppEnvironment.h"
#include "App/AppStatusBarController.h"
#include "App/DeepLink/DidoRazozavoruDeepLinkHandler.h"
#include "App/LiveConfigurationService.h"
#include "App/SettingsStoreReporter.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/FeatureIntro/FeatureIntroManager.h"
#include "Features/FeatureIntro/FeatureIntroSettings.h"
#include "Features/Onboarding/OnboardingSettings.h"
#include "Features/Onboarding/SplashWindowController.h"
#include "Features/Onboarding/VuroOnboardingWindowController.h"
#include "Features/Preferences/Models/OvetDefaultsMigration.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/Core/UserDefaults.h"
#include "Common/Components/AppToastManager.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Configuration/VuroConfigurationSettings.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticError.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/DiagnosticsSettings.h"
#include "Services/Diagnostics/LogCleanupScheduler.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/History/CaptureHistoryRetentionService.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Shared/Settings/HistorySettings.h"
#include "Services/MediaAnalysis/OfflineToolsPreparer.h"
#include "Services/Recording/RecordingMetadataCleanupScheduler.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Update/UpdaterManager.h"
#include "Shared/Localization/Texts/PreferencesAdvanced.h"
#include "Shared/Settings/GeneralSettings.h"
#include "Shared/Styles/AppIcon.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;
using Reason = VuroConfigurationSyncCoordinator::Reason;

namespace {

QString fileOf(const VuroConfigurationAutoImportResult& result)
{
    return result.fileURL;
}

} // namespace

// MARK: - Coordinator

AppCoordinator::AppCoordinator(std::unique_ptr<AppEnvironment> environment, AppCoordinatorServices& services)
    : m_environment(std::move(environment)), m_services(services)
{
}

AppCoordinator::~AppCoordinator()
{
    *m_alive = false;
}

QList<std::pair<QString, QVariant>> AppCoordinator::launchDefaultValues()
{
    return {
        {DiagnosticsSettingKeys::retentionDays.name(), QVariant::fromValue(DiagnosticsSettingKeys::retentionDays.fallback())},
        {GeneralSettingKeys::urlSchemeEnabled.name(), GeneralSettingKeys::urlSchemeEnabled.fallback()},
        {HistorySettingKeys::enabled.name(), HistorySettingKeys::enabled.defaultValue},
        {HistorySettingKeys::retentionDays.name(), QVariant::fromValue<qint64>(HistorySettingKeys::retentionDays.defaultValue)},
        {HistorySettingKeys::maxCount.name(), QVariant::fromValue<qint64>(HistorySettingKeys::maxCount.defaultValue)},
        {HistorySettingKeys::openOnLaunch.name(), HistorySettingKeys::openOnLaunch.defaultValue},
        {HistorySettingKeys::floatingEnabled.name(), HistorySettingKeys::floatingEnabled.defaultValue},
        {HistorySettingKeys::floatingPosition.name(), HistorySettingKeys::floatingPosition.fallback()},
        {HistorySettingKeys::floatingMaxDisplayedItems.name(),
         QVariant::fromValue<qint64>(HistorySettingKeys::floatingMaxDisplayedItems.defaultValue)},
    };
}

void AppCoordinator::log(DiagnosticLogLevel level, DiagnosticLogCategory category, const QString& message,
                         const DiagnosticContext& context, std::source_location where)
{
    m_services.log(level, category, message, context, where);
}

void AppCoordinator::logErrorInfo(DiagnosticLogCategory category, const QString& message, const DiagnosticErrorInfo& error,
                                  std::source_location where)
{
    DiagnosticContext context{{u"domain"_s, error.domain}, {u"code"_s, QString::number(error.code)}};
    if (error.underlying)
        context.insert(u"underlying"_s, *error.underlying);
    log(DiagnosticLogLevel::error, category, message + u": "_s + error.description, context, where);
}

void AppCoordinator::applicationDidFinishLaunching()
{
    m_services.setApplicationIcon();

    const bool previousCrash = m_services.raiseCrashSentinel();
    m_services.startLogSession();
    log(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle, u"App launch sequence started"_s,
        {{u"previousCrash"_s, previousCrash}});

    writeAbsentDefaults();

    const VuroConfigurationAutoImportResult importResult = applyUserConfigurationIfNeeded();

    const LegacyBrandingMigration::Result migration = m_services.runLegacyBrandingMigration();
    if (migration.didMigrate)
        log(DiagnosticLogLevel::info, DiagnosticLogCategory::preferences, u"Legacy capture folder and filename defaults migrated"_s);
    if (migration.error)
        logErrorInfo(DiagnosticLogCategory::fileAccess, u"Legacy capture folder migration failed"_s,
                     diagnosticErrorInfo(*migration.error));

    startConfigurationSync(importResult, migration.didMigrate || m_services.didMigrateDefaultsThisLaunch());

    m_services.startLogCleanup();
    m_services.startRecordingMetadataCleanup();
    m_services.startHistoryRetention();
    log(DiagnosticLogLevel::debug, DiagnosticLogCategory::lifecycle, u"Background schedulers started"_s);

    m_services.startOfflineTools(m_services.interfaceLanguage());

    m_services.setupStatusBar(m_environment ? m_environment->screenCaptureViewModel() : nullptr);
    log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ui, u"Status bar controller configured"_s);
    m_services.startHotKeys();

    std::weak_ptr<bool> alive = m_alive;
    m_services.runAfter(startupPresentationDelay, [this, alive, importResult] {
        if (alive.expired() || m_terminated)
            return;
        const bool settle = m_services.defaults().get(OnboardingSettingKeys::completed);
        m_services.checkPermission(settle, [this, alive, importResult] {
            if (alive.expired() || m_terminated)
                return;
            log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ui, u"Splash presentation scheduled"_s);
            presentStartupExperience(importResult);
        });
    });

    observeNotifications();
}

void AppCoordinator::writeAbsentDefaults()
{
    UserDefaults& defaults = m_services.defaults();
    QList<std::pair<QString, QVariant>> absent;
    for (const auto& [key, value] : launchDefaultValues()) {
        // Another registered value counts as present; the declared default, registered for every
        // key at start-up, does not.
        const QVariant registered = defaults.value(key);
        if (!defaults.hasStoredValue(key) && (!registered.isValid() || registered == value))
            absent.append({key, value});
    }
    // One write of the settings file for all of them.
    defaults.setValues(absent);
}

VuroConfigurationAutoImportResult AppCoordinator::applyUserConfigurationIfNeeded()
{
    VuroConfigurationAutoImportResult result = m_services.importConfiguration();
    const auto counts = [&result] {
        return DiagnosticContext{
            {u"file"_s, fileOf(result)},
            {u"changes"_s, result.appliedChangeCount()},
            {u"warnings"_s, result.warningCount()},
            {u"errors"_s, result.errorCount()},
        };
    };
    const auto category = DiagnosticLogCategory::preferences;
    switch (result.status) {
    case VuroConfigurationAutoImportStatus::applied:
        log(DiagnosticLogLevel::info, category, u"TOML configuration auto-applied"_s, counts());
        break;
    case VuroConfigurationAutoImportStatus::failed: {
        DiagnosticContext context = counts();
        if (result.errorMessage)
            context.insert(u"error"_s, *result.errorMessage);
        log(DiagnosticLogLevel::warning, category, u"TOML configuration auto-apply failed"_s, context);
        if (const std::optional<QString> message = configurationImportFailureMessage(result))
            m_services.showConfigurationImportFailure(*message);
        break;
    }
    case VuroConfigurationAutoImportStatus::skippedMissingFile:
        log(DiagnosticLogLevel::debug, category, u"TOML configuration auto-apply skipped; file missing"_s, {{u"file"_s, fileOf(result)}});
        break;
    case VuroConfigurationAutoImportStatus::skippedPermissionRequired:
        log(DiagnosticLogLevel::debug, category, u"TOML configuration auto-apply skipped; folder access required"_s,
            {{u"file"_s, fileOf(result)}});
        break;
    case VuroConfigurationAutoImportStatus::skippedUnchanged:
        log(DiagnosticLogLevel::debug, category, u"TOML configuration auto-apply skipped; file unchanged"_s, {{u"file"_s, fileOf(result)}});
        break;
    }
    return result;
}

std::optional<QString> AppCoordinator::configurationImportFailureMessage(const VuroConfigurationAutoImportResult& result)
{
    if (result.status != VuroConfigurationAutoImportStatus::failed)
        return std::nullopt;
    if (result.importFailedWithErrors()) {
        QString message = L10n::PreferencesAdvanced::importFailedWithErrors(result.errorCount());
        if (const std::optional<QString> first = result.firstIssueMessage())
            message += u" "_s + *first;
        return message;
    }
    QString message = L10n::PreferencesAdvanced::importFailed();
    if (result.errorMessage)
        message += u" "_s + *result.errorMessage;
    return message;
}

void AppCoordinator::startConfigurationSync(const VuroConfigurationAutoImportResult& result, bool forceSync)
{
    m_services.startConfigurationSync();
    if (forceSync || result.status != VuroConfigurationAutoImportStatus::applied)
        m_services.scheduleConfigurationSync(Reason::appLaunch);
}

bool AppCoordinator::shouldPresentConfigurationAccessOnboarding(const VuroConfigurationAutoImportResult& result,
                                                                UserDefaults& defaults)
{
    return result.status == VuroConfigurationAutoImportStatus::skippedPermissionRequired
        && defaults.get(OnboardingSettingKeys::completed)
        && !defaults.get(ConfigurationSettingKeys::accessOnboardingPrompted);
}

void AppCoordinator::presentStartupExperience(const VuroConfigurationAutoImportResult& result)
{
    UserDefaults& defaults = m_services.defaults();
    if (shouldPresentConfigurationAccessOnboarding(result, defaults)) {
        defaults.set(ConfigurationSettingKeys::accessOnboardingPrompted, true);
        log(DiagnosticLogLevel::info, DiagnosticLogCategory::ui, u"Configuration access onboarding scheduled"_s);
        m_services.showConfigurationAccessOnboarding();
        return;
    }
    m_services.showOnboarding(false);
    std::weak_ptr<bool> alive = m_alive;
    m_services.runAfter(featureIntroDelay, [this, alive] {
        if (alive.expired() || m_terminated)
            return;
        m_services.defaults().remove(FeatureIntroSettingKeys::legacySmartElementIntroSeen);
        if (const auto campaign = m_services.pendingFeatureCampaign())
            m_services.showFeatureCampaign(*campaign);
    });
}

void AppCoordinator::observeNotifications()
{
    std::weak_ptr<bool> alive = m_alive;
    const auto token = m_services.notificationCenter().addObserver(
        QString(AppStatusBarController::showOnboardingNotification), [this, alive](const Notification&) {
            // Observers run on the posting thread; the onboarding opens on the GUI thread.
            QMetaObject::invokeMethod(
                qApp,
                [this, alive] {
                    if (alive.expired() || m_terminated)
                        return;
                    log(DiagnosticLogLevel::info, DiagnosticLogCategory::ui, u"Onboarding requested from notification"_s);
                    m_services.showOnboarding(true);
                },
                Qt::QueuedConnection);
        });
    m_observers.append(token);
    log(DiagnosticLogLevel::debug, DiagnosticLogCategory::lifecycle, u"App notifications observed"_s,
        {{u"observerCount"_s, qint64(m_observers.size())}});
}

void AppCoordinator::flushConfigurationSyncBeforeTermination()
{
    const auto flushed = m_services.flushConfigurationSync(Reason::appTerminate);
    if (!flushed)
        logErrorInfo(DiagnosticLogCategory::preferences, u"TOML configuration sync before termination failed"_s,
                     diagnosticErrorInfo(flushed.error()));
}

void AppCoordinator::applicationWillTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    m_services.keepUnsavedEditingSessions();
    flushConfigurationSyncBeforeTermination();
    m_services.closeApplicationDatabase();
    log(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle, u"App terminated normally"_s);
    m_services.lowerCrashSentinel();
    m_services.stopLogCleanup();
    m_services.stopRecordingMetadataCleanup();
    m_services.stopConfigurationSync();
    for (const auto token : std::as_const(m_observers))
        m_services.notificationCenter().removeObserver(token);
    m_observers.clear();
    m_services.flushLog();
}

void AppCoordinator::handleDeepLink(const QUrl& url)
{
    m_services.handleDeepLink(m_environment ? m_environment->screenCaptureViewModel() : nullptr, url);
}

// MARK: - The process's services

UserDefaults& LiveAppCoordinatorServices::defaults()
{
    return UserDefaults::shared();
}

NotificationCenter& LiveAppCoordinatorServices::notificationCenter()
{
    return NotificationCenter::shared();
}

void LiveAppCoordinatorServices::log(DiagnosticLogLevel level, DiagnosticLogCategory category, const QString& message,
                                     const DiagnosticContext& context, std::source_location where)
{
    DiagnosticLogger::shared().log(level, category, message, context, where);
}

void LiveAppCoordinatorServices::setApplicationIcon()
{
    QApplication::setWindowIcon(AppIcon::icon());
}

bool beginDiagnosticSession()
{
    static const bool previousCrash = [] {
        const bool crashed = CrashSentinel::shared().checkAndReset();
        DiagnosticLogger::shared().startSession();
        // What became of the settings file, and every later failed write, is told from here on.
        SettingsStoreReporter::shared().start();
        return crashed;
    }();
    return previousCrash;
}

// The delegate began the session before anything else could log; these find it begun.
bool LiveAppCoordinatorServices::raiseCrashSentinel()
{
    return beginDiagnosticSession();
}

void LiveAppCoordinatorServices::startLogSession()
{
    beginDiagnosticSession();
}

VuroConfigurationAutoImportResult LiveAppCoordinatorServices::importConfiguration()
{
    VuroConfigurationAutoImportResult result = VuroConfigurationAutoImporter::applyIfNeededOnLaunch(liveConfigurationService());
    // The Advanced pane's status keeps a refused file's failure until the file imports or is written.
    if (result.status == VuroConfigurationAutoImportStatus::failed)
        liveConfigurationSyncCoordinator().setImportFailure(AppCoordinator::configurationImportFailureMessage(result));
    else if (result.status != VuroConfigurationAutoImportStatus::skippedPermissionRequired)
        liveConfigurationSyncCoordinator().setImportFailure(std::nullopt);
    return result;
}

LegacyBrandingMigration::Result LiveAppCoordinatorServices::runLegacyBrandingMigration()
{
    // The Desktop folder the default export folder lies in (xdg-user-dirs).
    const QString desktop = QFileInfo(SandboxFileAccessManager::shared().defaultExportDirectory()).path();
    return LegacyBrandingMigration::run(UserDefaults::shared(), desktop);
}

bool LiveAppCoordinatorServices::didMigrateDefaultsThisLaunch()
{
    return OvetDefaultsMigration::didMigrateThisLaunch();
}

void LiveAppCoordinatorServices::startConfigurationSync()
{
    liveConfigurationSyncCoordinator().start();
}

void LiveAppCoordinatorServices::scheduleConfigurationSync(Reason reason)
{
    liveConfigurationSyncCoordinator().scheduleSync(reason);
}

void LiveAppCoordinatorServices::startLogCleanup()
{
    LogCleanupScheduler::shared().start();
}

void LiveAppCoordinatorServices::startRecordingMetadataCleanup()
{
    RecordingMetadataCleanupScheduler::shared().start();
}

void LiveAppCoordinatorServices::startHistoryRetention()
{
    CaptureHistoryRetentionService::shared().start();
}

QString LiveAppCoordinatorServices::interfaceLanguage()
{
    // The language the program shows, which text recognition's requests use too.
    return AppLanguageManager::shared().activeOCRLanguageIdentifier();
}

void LiveAppCoordinatorServices::startOfflineTools(const QString& languageIdentifier)
{
    OfflineToolsPreparer::shared().start(languageIdentifier);
}

void LiveAppCoordinatorServices::setupStatusBar(ScreenCaptureViewModel* viewModel)
{
    AppStatusBarController::shared().setup(viewModel, UpdaterManager::shared().updater());
}

void LiveAppCoordinatorServices::startHotKeys()
{
    // Building the manager registers the hot keys unless the stored switch is off.
    KeyboardShortcutManager::shared();
}

void LiveAppCoordinatorServices::runAfter(std::chrono::milliseconds delay, std::function<void()> work)
{
    QTimer::singleShot(delay, qApp, std::move(work));
}

void LiveAppCoordinatorServices::checkPermission(bool settleAtStartup, std::function<void()> done)
{
    ScreenCaptureManager::shared().checkPermission(settleAtStartup, std::move(done));
}

void LiveAppCoordinatorServices::showConfigurationAccessOnboarding()
{
    SplashWindowController::shared().showWindow(false, SplashScreen::configAccess, {SplashScreen::configAccess});
}

void LiveAppCoordinatorServices::showConfigurationImportFailure(const QString& message)
{
    AppToastManager::shared().show(message, AppToastStyle::warning, AppToastPosition::bottomCenter, 8.0, AppToastVariant::regular,
                                   AppToastIconMode::symbol);
}

void LiveAppCoordinatorServices::showOnboarding(bool force)
{
    SplashWindowController::shared().show(force);
}

std::optional<FeatureIntroCampaign> LiveAppCoordinatorServices::pendingFeatureCampaign()
{
    return FeatureIntroManager::shared().getPendingCampaign();
}

void LiveAppCoordinatorServices::showFeatureCampaign(const FeatureIntroCampaign& campaign)
{
    // One welcome window at a time: a campaign due while the tour is open waits for it to close.
    VuroOnboardingWindowController& tour = VuroOnboardingWindowController::shared();
    if (tour.window()) {
        // On the output the welcome was on, where the user is looking; not when the user has
        // opened it meanwhile (the tray's "What's New"), which marked it seen.
        QObject::connect(
            &tour, &VuroOnboardingWindowController::closed, &FeatureIntroManager::shared(),
            [id = campaign.id, welcome = QPointer<QWidget>(tour.window())] {
                FeatureIntroManager& intro = FeatureIntroManager::shared();
                if (const auto pending = intro.getPendingCampaign(); pending && pending->id == id)
                    intro.showCampaign(*pending, welcome ? welcome->screen() : nullptr);
            },
            Qt::SingleShotConnection);
        return;
    }
    FeatureIntroManager::shared().showCampaign(campaign);
}

void LiveAppCoordinatorServices::handleDeepLink(ScreenCaptureViewModel* viewModel, const QUrl& url)
{
    DidoRazozavoruDeepLinkHandler(viewModel, DidoRazozavoruDeepLinkHandler::liveDependencies()).handle(url);
}

void LiveAppCoordinatorServices::keepUnsavedEditingSessions()
{
    AnnotateManager::shared().keepUnsavedSessionsForTermination();
}

std::expected<std::optional<VuroConfigurationSyncResult>, VuroConfigurationSyncError>
LiveAppCoordinatorServices::flushConfigurationSync(Reason reason)
{
    return liveConfigurationSyncCoordinator().flushPendingSync(reason);
}

void LiveAppCoordinatorServices::lowerCrashSentinel()
{
    CrashSentinel::shared().markTerminated();
}

void LiveAppCoordinatorServices::closeApplicationDatabase()
{
    CaptureHistoryStore::shared().finishQueuedWrites(true);
    if (const auto folded = DatabaseRegistry::shared().closeOpenDatabase(); !folded)
        DiagnosticLogger::shared().logError(DiagnosticLogCategory::lifecycle, folded.error(),
                                            u"Application database checkpoint at exit failed"_s);
}

void LiveAppCoordinatorServices::stopLogCleanup()
{
    LogCleanupScheduler::shared().stop();
}

void LiveAppCoordinatorServices::stopRecordingMetadataCleanup()
{
    RecordingMetadataCleanupScheduler::shared().stop();
}

void LiveAppCoordinatorServices::stopConfigurationSync()
{
    liveConfigurationSyncCoordinator().stop();
}

void LiveAppCoordinatorServices::flushLog()
{
    DiagnosticLogger::shared().flush();
}
