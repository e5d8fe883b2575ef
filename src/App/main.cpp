#include "App/ActionTable.h"
#include "App/AppDelegate.h"
#include "App/AppStatusBarController.h"
#include "App/ApplicationRelaunch.h"
#include "App/DisplayConnectionLoss.h"
#include "App/LaunchCheckedMark.h"
#include "App/LaunchHandOver.h"
#include "App/LaunchInstanceClaim.h"
#include "App/ProgramEnd.h"
#include "App/SettingsCatalogue.h"
#include "App/TerminationSignalWatcher.h"
#include "App/ToolkitArguments.h"
#include "Platform/Core/PrivateTemporaryFolder.h"
#include "App/Wiring/OnboardingStepsWiring.h"
#include "App/Wiring/ProcessWiringInstall.h"
#include "App/Wiring/RecordingWiring.h"
#include "App/Wiring/SplashWindowWiring.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Features/Preferences/Models/OvetDefaultsMigration.h"
#include "Features/Splash/SplashOnboardingRootView.h"
#include "Platform/Desktop/ApplicationInstance.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/DisplayServerPresence.h"
#include "Platform/PlatformBackend.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/ProcessMemory.h"
#include "Platform/ScreenCaptureServices.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/InstallHealth/AppIdentityManager.h"
#include "Services/Localization/AppLanguageManager.h"
#include "App/Wiring/NotificationsWiring.h"
#include "Common/Components/AppToastManager.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "Shared/Extensions/ApplicationEnd.h"
#include "Shared/Localization/L10nCore.h"
#include "Shared/Localization/Texts/Common.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QProcessEnvironment>
#include <QSessionManager>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Links of the program's scheme go to the delegate as written (one that does not parse is dropped
// there, never taken for a file); everything else to the file opener.
void deliver(AppDelegate& delegate, const QStringList& uris)
{
    QList<QUrl> others;
    for (const QString& uri : uris) {
        if (uri.startsWith(QString(AppDelegate::urlScheme) + u':', Qt::CaseInsensitive))
            delegate.handleGetURLEvent(uri);
        else
            others.append(QUrl(uri));
    }
    if (!others.isEmpty())
        delegate.openURLs(others);
}

// The arguments after the program's name, as Qt will read them.
QStringList toolkitArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// An action with the links and files its start gave (a second start's among them): a row that
// opens files in its own window takes the files, and they open nowhere else; links, and the files
// of any other row, are delivered as given alone.
void performAction(AppDelegate& delegate, const QString& actionName, const QStringList& uris = {})
{
    const std::optional<Action> action = actionForDesktopId(actionName).or_else([&] { return requestedAction(actionName); });
    QStringList delivered = uris;
    QList<QUrl> files;
    if (action && actionInfo(*action).takesLaunchFiles) {
        delivered.clear();
        for (const QString& uri : uris) {
            const QUrl url(uri);
            if (url.isLocalFile())
                files.append(url);
            else
                delivered.append(uri);
        }
    }
    deliver(delegate, delivered);
    if (delegate.performDockAction(actionName, files))
        return;
    if (AppStatusBarController::shared().performMenuAction(actionName, files))
        return;
    DiagnosticLogger::shared().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action, u"Unknown action requested"_s,
                                   {{u"action"_s, actionName}});
    // A mistyped name is the user's to know of.
    AppToastManager::shared().show(L10n::Common::unknownAction(actionName), AppToastStyle::warning,
                                   AppToastPosition::bottomCenter, 2.5, AppToastVariant::regular, AppToastIconMode::symbol);
}

// The language the user chose in the program, else the system's, before any text is read.
void installInterfaceLanguage()
{
    const QString chosen = AppLanguageManager::currentOverrideIdentifier(UserDefaults::shared());
    L10n::installPreferredLanguage(chosen.isEmpty() ? QLocale::system().uiLanguages() : QStringList{chosen});
}

// A new instance replaces this one once this one has ended; its start waits for this process's
// lock, so the descriptor is left open on purpose.
std::expected<void, AppRelaunchError> relaunch(AppRelaunchReopening reopening)
{
    // The lock file is the user's alone: in a shared folder another account could plant its name.
    const QString folder = PrivateTemporaryFolder::shared().root().value_or(QString());
    const auto started = ApplicationRelaunch{QCoreApplication::applicationFilePath(), folder, relaunchArguments(reopening)}
                             .startAfterThisProcessEnds();
    if (!started)
        return std::unexpected(started.error());
    QCoreApplication::exit(0);
    return {};
}

// By then the tray icon is up and the launch's own work is done.
constexpr std::chrono::milliseconds kStartSettled {3000};
// The in-place session's panels are made this long after the launch: before a user's first
// capture, which can come long before the start has settled.
constexpr std::chrono::milliseconds kInPlacePanelsAhead {1000};

// The in-place session's panels made ahead of its first session (their native windows, without
// drawing memory, and the mode bar's fonts loaded).
void parkInPlacePanels()
{
    InlineAreaAnnotateCoordinator::shared().parkPanels(QGuiApplication::screens());
}

// Once the start has settled: the heaps' memory the launch's work freed given back (a few
// megabytes to trim, so on the GUI thread).
void afterStartSettled()
{
    releaseFreedHeapMemory();
    DiagnosticLogger::shared().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::lifecycle, u"Released the start's memory"_s);
}

} // namespace

int main(int argc, char** argv)
{
    // Before any allocation of size, so freed frames go back to the system.
    configureProcessAllocator();
    // A start through the launcher has just asked the bus; a start of this program itself asks below.
    const bool handOverChecked = LaunchCheckedMark::take();
    installProcessWiring();

    // A copy started by the permission probe answers before any other start-up work.
    {
        const QStringList arguments = toolkitArgumentsOf(argc, argv);
        if (arguments.contains(kCheckScreenCaptureGrantedArgument)) {
            // Asked of the desktop the program would run on. The portal's answer comes over Qt's
            // D-Bus, which needs an application object; no display is opened for it.
            if (PlatformBackends::selected() == PlatformBackend::wayland) {
                QCoreApplication core(argc, argv);
                return *screenCaptureGrantedCheckExitCode(arguments, *ScreenCaptureServices::createWayland().permission);
            }
            return *screenCaptureGrantedCheckExitCode(arguments, *ScreenCaptureServices::create().permission);
        }
    }
    // A second start hands over here and ends, before any display is opened; the first owns the
    // instance before its GUI starts.
    const LaunchInstanceClaim launch = LaunchInstanceClaim::beforeStart(argc, argv, handOverChecked);
    if (launch.exitStatus)
        return *launch.exitStatus;
    // Qt's platform plugin ends the process (a core dump) when its display does not answer; a
    // start with no display declines instead.
    if (!toolkitFindsItsDisplay(toolkitArgumentsOf(argc, argv), QProcessEnvironment::systemEnvironment(),
                                {.xServerAnswers = DisplayServerPresence::xServerAnswers,
                                 .waylandCompositorAnswers = DisplayServerPresence::waylandCompositorAnswers})) {
        launch.instance->release();
        std::fputs("dezavovuru: no display to start on: neither DISPLAY nor WAYLAND_DISPLAY names one that answers\n", stderr);
        return 1;
    }

    QApplication app(argc, argv);
    endAtOnceOnLostDisplay([] {
        DiagnosticLogger::shared().log(DiagnosticLogLevel::error, DiagnosticLogCategory::lifecycle,
                                       u"Display connection lost; ending"_s);
        DiagnosticLogger::shared().flush();
    });
    QApplication::setApplicationName(QStringLiteral("Dezavovuru V"));
    QApplication::setApplicationVersion(BuildInfo::version());
    QApplication::setDesktopFileName(QStringLiteral("com.vuro.dadevoviza"));
    QApplication::setQuitOnLastWindowClosed(false);
    // The launch's background sweeps run on the shared pool; its threads end soon after them, so the
    // resident program keeps none idle.
    QThreadPool::globalInstance()->setExpiryTimeout(2000);
    // Every platform service, once, for the display the application now runs on.
    PlatformServices::shared();
    installInterfaceLanguage();

    // Qt has taken its own options ("-platform xcb" …) out of the arguments by now.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const LaunchRequest request = LaunchRequest::fromArguments(arguments, QDir::currentPath());
    ApplicationInstance& bus = *launch.instance;
    const ApplicationInstance::Claim claim = launch.claim;
    // Before the delegate's own end: a quitting program takes no more starts.
    if (claim == ApplicationInstance::Claim::primary)
        bus.releaseWhileQuitting();
    // Only the instance that owns the name changes the settings; before anything reads these keys.
    SettingsCatalogue::registerDefaults(UserDefaults::shared());
    OvetDefaultsMigration::run(UserDefaults::shared());
    AppLanguageManager::installRelauncher(relaunch);
    installSplashWindow(OnboardingStepsWiring::splashSteps());
    AppIdentityManager::shared().refresh();

    AppDelegate delegate;
    ProgramEnd::setShutdown([&delegate] { delegate.applicationWillTerminate(); });
    // A start from the moment an end is asked for becomes the instance rather than hand its
    // request to this ending one.
    ProgramEnd::setOnRequest([&bus] { bus.releaseForTheEnd(); });
    TerminationSignalWatcher terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignalWatcher::terminationRequested, &delegate,
                     [] { ProgramEnd::request(); });
    QObject::connect(&bus, &ApplicationInstance::activateRequested, &delegate,
                     [&delegate] { delegate.applicationShouldHandleReopen(hasVisibleApplicationWindows()); });
    QObject::connect(&bus, &ApplicationInstance::openRequested, &delegate,
                     [&delegate](const QStringList& uris) { deliver(delegate, uris); });
    // An installed production start asked this development copy to make way; the name is gone.
    QObject::connect(&bus, &ApplicationInstance::yieldRequested, &delegate, [&delegate, &bus] {
        DiagnosticLogger::shared().log(DiagnosticLogLevel::info, DiagnosticLogCategory::lifecycle,
                                       u"Quitting non-production instance for the installed production app"_s,
                                       {{u"bundleID"_s, u"com.vuro.dadevoviza"_s}, {u"bundlePath"_s, QCoreApplication::applicationFilePath()}});
        ProgramEnd::request();
    });
    QObject::connect(&bus, &ApplicationInstance::actionRequested, &delegate,
                     [&delegate](const QString& name, const QStringList& uris) { performAction(delegate, name, uris); });
    QObject::connect(&bus, &ApplicationInstance::callerRefused, &delegate, [](const QString& sender) {
        DiagnosticLogger::shared().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::system,
                                       u"Refused a request from another user's connection"_s, {{u"sender"_s, sender}});
    });
    // A notification's chosen action names one of the same actions, never anything else.
    SystemNotificationService::shared().setRouteRunner([&delegate](const QString& route) { performAction(delegate, route); });
    showUndeliveredNotificationsAsToasts(SystemNotificationService::shared());
    // The end of the desktop session is a normal end, not a crash.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate,
                     [](QSessionManager&) { ProgramEnd::request(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, [&delegate] { delegate.applicationWillTerminate(); });

    // This start's own links and files wait in the delegate's queues like forwarded ones; with an
    // action they go with it, once the launch has finished.
    if (!request.action)
        deliver(delegate, request.uris());
    QTimer::singleShot(0, &delegate, [&delegate, &request, claim] {
        delegate.applicationDidFinishLaunching();
        // What QApplication::exec() does first, done once the tray icon is up: setting up the
        // accessibility bridge waits on the accessibility bus.
        QAccessible::setRootObject(qApp);
        if (claim == ApplicationInstance::Claim::unavailable)
            DiagnosticLogger::shared().log(DiagnosticLogLevel::warning, DiagnosticLogCategory::lifecycle,
                                           u"Session bus unavailable; a second start cannot hand over to this one"_s);
        if (request.action && delegate.didFinishLaunching())
            performAction(delegate, *request.action, request.uris());
        QTimer::singleShot(kInPlacePanelsAhead, &delegate, parkInPlacePanels);
        QTimer::singleShot(kStartSettled, &delegate, afterStartSettled);
    });
    const int status = QCoreApplication::exec();
    ProgramEnd::setShutdown({});
    ProgramEnd::setOnRequest({});
    bus.release();
    // A recording's writer still finishing its file would hold up the end; the next start
    // finishes the file instead.
    if (recordingStopOutlivedItsCap()) {
        DiagnosticLogger::shared().flush();
        std::_Exit(status);
    }
    // The windows of owners that outlive the application object (process singletons, objects
    // parented to it) go now, while it still exists, with what their deletion posted.
    ApplicationEnd::finish();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
