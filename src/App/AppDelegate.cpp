#include "App/AppDelegate.h"

#include "App/ActionTable.h"
#include "App/AppCoordinator.h"
#include "App/AppEnvironment.h"
#include "App/AppStatusBarController.h"
#include "App/LaunchRecoveryGates.h"
#include "App/TemporaryCaptureUsers.h"
#include "App/Wiring/RecordingWiring.h"
#include "Features/Annotate/Components/AnnotateDragHandleView.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/Preferences/Managers/PreferencesLoginItemManager.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Features/Shortcuts/ShortcutOverlayManager.h"
#include "Features/VideoEditor/Services/VideoEditorExportJournal.h"
#include "Features/VideoEditor/VideoEditorWorkingFolder.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/PrivateTemporaryFolder.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/S3InterruptedUploads.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Shared/Settings/GeneralSettings.h"
#include "Shared/Styles/ThemeManager.h"

#include <QApplication>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <QGuiApplication>
#include <QScreen>

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

AppLaunchPolicy AppLaunchPolicy::current()
{
    return evaluate(QProcessEnvironment::systemEnvironment(), [] { return QGuiApplication::screens().size(); },
                    QGuiApplication::platformName());
}

AppLaunchPolicy AppLaunchPolicy::evaluate(const QProcessEnvironment& environment, const std::function<qsizetype()>& screenCount,
                                          const QString& platformName)
{
    AppLaunchPolicy policy;
    const bool testHost = environment.contains(u"XCTestConfigurationFilePath"_s)
        && environment.value(u"DIDORAZOZAVORU_ALLOW_INTERACTIVE_XCTEST_HOST"_s) != u"1"_s;
    policy.shouldStartInteractiveApplication =
        !testHost && platformName != u"offscreen"_s && platformName != u"minimal"_s && screenCount() > 0;
    return policy;
}

AppDelegateHooks AppDelegateHooks::live()
{
    ShortcutOverlayManager::shared().setOpenShortcutSettings(
        [] { AppStatusBarController::shared().openPreferencesWindow(PreferencesTab::shortcuts); });
    static LiveAppCoordinatorServices services;
    AppDelegateHooks hooks;
    hooks.launchPolicyProvider = [] { return AppLaunchPolicy::current(); };
    hooks.applyAppearance = [] { ThemeManager::shared(); };
    // A copy other than the production install removes an autostart entry that starts it.
    hooks.nonProductionLoginItemCleanup = [] { PreferencesLoginItemManager::shared().cleanupNonProductionRegistrationIfNeeded(); };
    // Other copies are never looked for or ended here: a production start asks the owner of the bus
    // name to make way before the GUI starts (InstanceHandOver::arbitrate).
    hooks.siblingTerminator = [](const QList<qint64>&) {};
    hooks.terminateApplication = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
    // The gates run before the log session begins (the migration merges the old log folder first);
    // what they log is held and written under the session's header.
    static std::vector<std::function<void()>> heldGateEntries;
    const auto gates = [terminate = hooks.terminateApplication] {
        LaunchRecoveryGates::Dependencies d = LaunchRecoveryGates::liveDependencies(terminate);
        d.log = [](DiagnosticLogLevel level, DiagnosticLogCategory category, const QString& message,
                   const DiagnosticContext& context, std::source_location where) {
            heldGateEntries.push_back([=] { DiagnosticLogger::shared().log(level, category, message, context, where); });
        };
        return LaunchRecoveryGates(std::move(d));
    };
    static const auto writeHeldGateEntries = [] {
        for (const auto& entry : std::exchange(heldGateEntries, {}))
            entry();
    };
    // A gate that stops the launch (the user quits) leaves no session to wait for.
    const auto stopping = [](bool proceeds) {
        if (!proceeds)
            writeHeldGateEntries();
        return proceeds;
    };
    hooks.sandboxDataMigrationGate = [gates, stopping] { return stopping(gates().ensureSandboxOffDataMigrationReadyForLaunch()); };
    hooks.databaseGate = [gates, stopping] { return stopping(gates().ensureDatabaseReadyForLaunch()); };
    hooks.startDiagnosticSession = [] {
        beginDiagnosticSession();
        writeHeldGateEntries();
        // The history store observes the database the gate made ready; it logs, so it starts here.
        CaptureHistoryStore::shared();
    };
    hooks.cleanupOrphanedTemporaryCaptures = [] {
        // Recordings an earlier run did not get to stop go to the save folder first, and the
        // videos of GIF conversions it cut get their rows; then the sweep walks off the GUI
        // thread, the files still in use asked for on it.
        recoverInterruptedRecordings([] {
            recoverInterruptedGIFConversions([] {
                TempCaptureManager::shared().cleanupOrphanedFiles(
                    temporaryCaptureSweepSources(CaptureHistoryStore::shared(), TemporaryCaptureUsers::live()));
            });
        });
        // Files of earlier runs' editor drags; the folder holding "AnnotateDrag".
        sweepAnnotateDragFolders(QFileInfo(annotateDragFallbackRootDirectory(AppPaths::shared())).path());
        // What video edits of a run that was killed left: hidden partial exports beside the
        // user's files and the working copies of dropped files; off the GUI thread, as it walks
        // the temporary folder. Then what earlier runs handed over or staged in the user's own
        // temporary folder (shared pictures, the copies of an upload a crash cut).
        (void)QtConcurrent::run([journal = &VideoEditorExportJournal::shared(), temporary = AppPaths::shared().temporary()] {
            if (const int runs = PrivateTemporaryFolder::shared().sweepEndedRuns(); runs > 0)
                DiagnosticLogger::shared().log(DiagnosticLogLevel::info, DiagnosticLogCategory::fileAccess,
                                               u"Removed the temporary files of earlier runs"_s, {{u"runs"_s, qint64(runs)}});
            const int partialExports = journal->sweep();
            const VideoEditorWorkingFolderSweep workingFolders = sweepVideoEditorWorkingFolders(temporary);
            if (partialExports > 0 || workingFolders.removed > 0 || workingFolders.kept > 0)
                DiagnosticLogger::shared().log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor,
                                               u"Removed what interrupted video edits left"_s,
                                               {{u"partialExports"_s, qint64(partialExports)},
                                                {u"workingFolders"_s, qint64(workingFolders.removed)},
                                                {u"workingFoldersKept"_s, qint64(workingFolders.kept)}});
        });
    };
    hooks.abortInterruptedUploads = [] {
        // The storage's keys are read from the keyring only when there is something to abort.
        if (S3InterruptedUploads::shared().hasEntries())
            CloudManager::shared().abortInterruptedUploads();
    };
    hooks.makeCoordinator = [] { return std::make_unique<AppCoordinator>(AppEnvironment::live(), services); };
    hooks.applyActivationPolicy = [] {
        const QVariant stored = UserDefaults::shared().value(GeneralSettingKeys::showDockIcon.name());
        if (!(stored.metaType().id() == QMetaType::Bool && !stored.toBool()))
            ApplicationActivation::shared().setPolicy(ActivationPolicy::regular);
    };
    hooks.openImages = [](const QList<QUrl>& files) {
        QStringList paths;
        for (const QUrl& file : files)
            paths << file.toLocalFile();
        AnnotateManager::shared().openAnnotations(paths);
    };
    hooks.viewModel = [] { return AppStatusBarController::shared().screenCaptureViewModel(); };
    hooks.openPreferences = [](std::optional<PreferencesTab> tab) { AppStatusBarController::shared().openPreferencesWindow(tab); };
    return hooks;
}

AppDelegate::AppDelegate(AppDelegateHooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks)) {}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    const AppLaunchPolicy policy = m_hooks.launchPolicyProvider();
    if (!policy.shouldStartInteractiveApplication)
        return;
    m_hooks.nonProductionLoginItemCleanup();
    if (policy.shouldYieldToRunningProductionInstance) {
        DiagnosticLogger::shared().log(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle,
                                       u"Skipping non-production launch because installed production app is already running"_s,
                                       {{u"bundleID"_s, u"com.vuro.dadevoviza"_s},
                                        {u"bundlePath"_s, QCoreApplication::applicationFilePath()}});
        m_hooks.terminateApplication();
        return;
    }
    m_hooks.siblingTerminator(policy.competingSiblingProcessIdentifiersToTerminate);
    if (!m_hooks.sandboxDataMigrationGate())
        return;
    if (!m_hooks.databaseGate())
        return;
    m_hooks.startDiagnosticSession();
    m_hooks.cleanupOrphanedTemporaryCaptures();
    if (m_hooks.abortInterruptedUploads)
        m_hooks.abortInterruptedUploads();
    if (m_hooks.applyAppearance)
        m_hooks.applyAppearance();
    m_coordinator = m_hooks.makeCoordinator();
    m_hooks.applyActivationPolicy();
    m_coordinator->applicationDidFinishLaunching();
    m_didFinishLaunching = true;
    flushPendingDeepLinks();
    flushPendingOpenFileURLs();
}

void AppDelegate::applicationWillTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    if (m_coordinator)
        m_coordinator->applicationWillTerminate();
}

void AppDelegate::handleGetURLEvent(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.scheme().isEmpty()) {
        DiagnosticLogger::shared().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action, u"Received invalid URL event"_s);
        return;
    }
    if (m_coordinator)
        m_coordinator->handleDeepLink(url);
    else
        m_pendingDeepLinkURLs.append(url);
}

void AppDelegate::flushPendingDeepLinks()
{
    if (!m_coordinator || m_pendingDeepLinkURLs.isEmpty())
        return;
    const QList<QUrl> urls = std::exchange(m_pendingDeepLinkURLs, {});
    for (const QUrl& url : urls)
        m_coordinator->handleDeepLink(url);
}

void AppDelegate::openURLs(const QList<QUrl>& urls)
{
    QList<QUrl> files;
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            files.append(url);
    if (files.isEmpty())
        return;
    DiagnosticLogger::shared().log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Received open-file request"_s,
                                   {{u"count"_s, qint64(files.size())}});
    if (m_didFinishLaunching)
        openImageURLs(files);
    else
        m_pendingOpenFileURLs.append(files);
}

void AppDelegate::flushPendingOpenFileURLs()
{
    if (m_pendingOpenFileURLs.isEmpty())
        return;
    openImageURLs(std::exchange(m_pendingOpenFileURLs, {}));
}

void AppDelegate::openImageURLs(const QList<QUrl>& urls)
{
    m_hooks.openImages(urls);
}

bool AppDelegate::applicationShouldHandleReopen(bool hasVisibleWindows)
{
    if (m_didFinishLaunching && !hasVisibleWindows)
        m_hooks.openPreferences(PreferencesTab::general);
    return true;
}

QList<DockMenuItem> AppDelegate::dockMenu() const
{
    QList<DockMenuItem> items;
    for (const std::optional<Action> action : kDesktopActionOrder) {
        if (!action) {
            items.append({QString(), QString()});
            continue;
        }
        const ActionInfo& info = actionInfo(*action);
        items.append({info.desktopId().toString(), info.title()});
    }
    return items;
}

bool AppDelegate::performDockAction(const QString& actionName, const QList<QUrl>& files)
{
    const std::optional<Action> action = actionForDesktopId(actionName);
    if (!action)
        return false;
    ActionContext context;
    context.files = files;
    context.viewModel = m_hooks.viewModel();
    context.openPreferences = m_hooks.openPreferences;
    runAction(*action, context);
    return true;
}
