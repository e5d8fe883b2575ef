#include "App/Wiring/OnboardingStepsWiring.h"

#include "App/LiveConfigurationService.h"
#include "Features/Onboarding/Components/ConfigAccessView.h"
#include "Features/Onboarding/Components/DiagnosticsOptInView.h"
#include "Features/Onboarding/Components/PermissionsView.h"
#include "Features/Onboarding/Components/ShortcutsView.h"
#include "Features/Preferences/Components/PreferencesPermissionsSettingsModel.h"
#include "Features/Splash/SplashOnboardingRootView.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/InstallHealth/AppIdentityManager.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/SystemDadevovizaShortcutManager.h"

namespace OnboardingStepsWiring {

namespace {

PermissionsStepModel::Dependencies permissions()
{
    // The Permissions pane's desktop probes and settings programs.
    PreferencesPermissionsSettingsModel::Dependencies desktop;
    PreferencesPermissionsSettingsModel::addDesktopProbes(desktop);

    PermissionsStepModel::Dependencies d;
    d.screenRecordingStatus = [] { return ScreenCaptureManager::shared().permissionStatus(); };
    d.hasScreenRecordingPermission = [] { return ScreenCaptureManager::shared().hasPermission(); };
    d.checkScreenRecording = [](std::function<void()> done) { ScreenCaptureManager::shared().checkPermission(false, std::move(done)); };
    d.requestScreenRecording = [](std::function<void()> done) {
        ScreenCaptureManager::shared().requestPermission([done = std::move(done)](bool) { done(); });
    };
    d.refreshIdentity = [] { AppIdentityManager::shared().refresh(); };
    d.identityIssues = [] { return AppIdentityManager::shared().health().issues; };
    d.ensureExportLocationInitialized = [] { SandboxFileAccessManager::shared().ensureExportLocationInitialized(); };
    d.exportFolder = [] { return SandboxFileAccessManager::shared().exportLocationPath(); };
    d.hasPersistedExportPermission = [] { return SandboxFileAccessManager::shared().hasPersistedExportPermission(); };
    d.chooseExportFolder = [](const QString& message, const QString& prompt) {
        SandboxFileAccessManager& files = SandboxFileAccessManager::shared();
        files.chooseExportDirectory(message, prompt, files.defaultExportDirectory());
    };
    d.isFolderWritableOrCreatable = desktop.isFolderWritableOrCreatable;
    d.hasMicrophone = desktop.hasMicrophone;
    d.isAccessibilityEnabled = desktop.isAccessibilityEnabled;
    d.openAccessibilitySettings = [settingsCommand = desktop.settingsCommand, start = desktop.startDetached] {
        if (const auto argv = settingsCommand(PreferencesPermissionsSettingsModel::Permission::accessibility))
            start(*argv);
    };
    d.notificationAuthorization = [](std::function<void(SystemNotificationAuthorization)> done) {
        SystemNotificationService::shared().authorizationStatus(std::move(done));
    };
    d.requestNotificationAuthorization = [](std::function<void(bool)> done) {
        SystemNotificationService::shared().requestAuthorization(std::move(done));
    };
    d.openNotificationSettings = [] { SystemNotificationService::shared().openSystemSettings(); };
    return d;
}

ConfigAccessStepModel::Dependencies configAccess(VuroConfigurationService& service)
{
    ConfigAccessStepModel::Dependencies d;
    d.needsUserSelectedConfigAccess = [&service] { return service.needsUserSelectedConfigAccess(); };
    d.suggestedConfigDirectory = service.suggestedConfigDirectoryURL();
    d.grant = [&service](const QString& message) {
        return VuroConfigurationAccessGranting::grantSuggestedConfigAccess(service, std::nullopt, message, std::nullopt);
    };
    return d;
}

ShortcutsStepModel::Dependencies shortcuts()
{
    SystemDadevovizaShortcutManager& system = SystemDadevovizaShortcutManager::shared();
    return {
        .scheduler = DelayScheduler::system(),
        .keyCaps = [](GlobalShortcutKind kind) { return ShortcutsStepModel::keyCaps(KeyboardShortcutManager::shared(), kind); },
        .desktopBoundKey = [](GlobalShortcutKind kind) {
            return ShortcutsStepModel::desktopBoundKey(KeyboardShortcutManager::shared(), kind);
        },
        // Reads only the desktop's settings: safe on the worker.
        .readSystemShortcuts = [&system] { return system.readSystemShortcuts(); },
        .check = [&system](const std::optional<SystemShortcutSnapshot>& reading) { return system.checkSystemShortcuts(reading); },
        .openKeyboardSettings = [&system] { system.openSystemDadevovizaSettings(); },
    };
}

} // namespace

PermissionsView* makePermissionsView(OnboardingLocalizationController& localization, std::function<void()> onBack,
                                     std::function<void()> onNext, QWidget* parent)
{
    auto* view = new PermissionsView(permissions(), localization, std::move(onBack), std::move(onNext), parent);
    QObject::connect(&ScreenCaptureManager::shared(), &ScreenCaptureManager::permissionStatusChanged, view, &PermissionsView::republish);
    QObject::connect(&ScreenCaptureManager::shared(), &ScreenCaptureManager::hasPermissionChanged, view, &PermissionsView::republish);
    QObject::connect(&AppIdentityManager::shared(), &AppIdentityManager::healthChanged, view, &PermissionsView::republish);
    return view;
}

ConfigAccessView* makeConfigAccessView(OnboardingLocalizationController& localization, std::function<void()> onBack,
                                       std::function<void()> onComplete, std::function<void()> onSkip, QWidget* parent)
{
    return new ConfigAccessView(configAccess(liveConfigurationService()), localization, std::move(onBack), std::move(onComplete),
                                std::move(onSkip), parent);
}

ShortcutsView* makeShortcutsView(OnboardingLocalizationController& localization, std::function<void()> onBack,
                                 std::function<void()> onDecline, std::function<void()> onAccept, QWidget* parent)
{
    auto* view = new ShortcutsView(shortcuts(), localization, std::move(onBack), std::move(onDecline), std::move(onAccept), parent);
    QObject::connect(&KeyboardShortcutManager::shared(), &KeyboardShortcutManager::registrationChanged, view, &ShortcutsView::republish);
    return view;
}

DiagnosticsOptInView* makeDiagnosticsOptInView(OnboardingLocalizationController& localization, std::function<void()> onBack,
                                               std::function<void()> onNext, QWidget* parent)
{
    return new DiagnosticsOptInView(UserDefaults::shared(), localization, std::move(onBack), std::move(onNext), parent);
}

SplashStepFactories splashSteps()
{
    return {
        .permissions = [](auto& localization, auto onBack, auto onNext) -> QWidget* {
            return makePermissionsView(localization, std::move(onBack), std::move(onNext));
        },
        .configAccess = [](auto& localization, auto onBack, auto onComplete, auto onSkip) -> QWidget* {
            return makeConfigAccessView(localization, std::move(onBack), std::move(onComplete), std::move(onSkip));
        },
        .shortcuts = [](auto& localization, auto onBack, auto onDecline, auto onAccept) -> QWidget* {
            return makeShortcutsView(localization, std::move(onBack), std::move(onDecline), std::move(onAccept));
        },
        .diagnostics = [](auto& localization, auto onBack, auto onNext) -> QWidget* {
            return makeDiagnosticsOptInView(localization, std::move(onBack), std::move(onNext));
        },
    };
}

} // namespace OnboardingStepsWiring
