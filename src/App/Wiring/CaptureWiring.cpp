#include "App/Wiring/CaptureWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/CompositorStatus.h"
#include "Platform/EscapeKeyGrab.h"
#include "Platform/InlineSessionPlatform.h"
#include "Platform/PlatformServices.h"
#include "Platform/ScreenCaptureServices.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ActiveWindowResolver.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/AreaSelection/AreaSelectionPlatformDependencies.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/SmartElement/SmartElementCaptureController.h"
#include "Services/Capture/SmartElement/SmartElementCapturePerformer.h"
#include "Services/Capture/SmartElement/SmartElementQueryService.h"
#include "Services/Capture/SmartElement/SmartElementWindowOwnerResolver.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Recording/RecordingMetadataStore.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/InstallHealth/AppIdentityManager.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The process's capture manager, with the real services; its warnings show as toasts.
ScreenCaptureManager& screenCaptureManagerInstance()
{
    static ScreenCaptureManager* manager = [] {
        ScreenCaptureManager::Options options;
        options.services = ScreenCaptureServices::shared();
        options.defaults = &UserDefaults::shared();
        options.logger = &DiagnosticLogger::shared();
        options.installHealth = [] {
            AppIdentityManager& identity = AppIdentityManager::shared();
            identity.refresh();
            InstallHealth health;
            for (const AppIdentityIssue& issue : identity.health().issues)
                health.issues << issue.description();
            return health;
        };
        options.grabImmediateWindows = [] {
            return ScreenCaptureManager::quickLookPainter(WindowSelectionQueryService::shared().captureImmediateQuickLookCaptures());
        };
        options.showWarning = [](const QString& message) {
            if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
                AppToastManager::shared().show(message, AppToastStyle::warning, AppToastPosition::bottomCenter, 5.0,
                                               AppToastVariant::regular, AppToastIconMode::symbol);
        };
        return new ScreenCaptureManager(std::move(options));
    }();
    return *manager;
}

WindowSelectionQueryService& windowSelectionQueryServiceInstance()
{
    static auto* service = new WindowSelectionQueryService(ScreenCaptureManager::shared());
    return *service;
}

ActiveWindowResolver& activeWindowResolverInstance()
{
    static auto* resolver = new ActiveWindowResolver(ActiveWindowResolver::Options{
        &WindowSelectionQueryService::shared(), ScreenCaptureServices::shared().windows, ScreenCaptureServices::shared().topology});
    return *resolver;
}

std::vector<SmartElementScreen> smartElementQtScreens()
{
    std::vector<SmartElementScreen> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (QScreen* screen : QGuiApplication::screens())
        screens.push_back({AreaSelectionWindow::displayID(*screen), AreaSelectionWindow::screenFrame(*screen), screen == primary, screen});
    return screens;
}

SmartElementCaptureController& smartElementCaptureControllerInstance()
{
    static SmartElementCaptureController* controller = [] {
        const ScreenCaptureServices& services = ScreenCaptureServices::shared();
        std::shared_ptr<SmartElementWindowOwnerResolving> resolver;
        if (services.windows) {
            auto windows = services.windows;
            auto topology = services.topology;
            // The resolver keeps a reference to the list; the deleter keeps the list.
            resolver = std::shared_ptr<SmartElementWindowOwnerResolver>(
                new SmartElementWindowOwnerResolver({
                    .windows = *windows,
                    .screens = [topology] { return topology ? topology->currentTopology().value_or(ScreenTopology()) : ScreenTopology(); },
                    .ownPid = int32_t(QCoreApplication::applicationPid()),
                }),
                [windows](SmartElementWindowOwnerResolver* r) { delete r; });
        }
        return new SmartElementCaptureController({
            .queries = SmartElementQueryService::shared(),
            .logger = DiagnosticLogger::shared(),
            .warningToast =
                [](const QString& message) {
                    AppToastManager::shared().show(message, AppToastStyle::warning, AppToastPosition::bottomCenter, 3.0,
                                                   AppToastVariant::regular, AppToastIconMode::symbol);
                },
            .ownerResolver = std::move(resolver),
            .capturePerformer = std::make_shared<SmartElementCapturePerformer>(nullptr, DiagnosticLogger::shared()),
            .windowFactory = SmartElementCaptureController::defaultWindowFactory(),
            .screens = smartElementQtScreens,
            .platform = PlatformServices::shared().makeInlineSession(),
            .escapeKey = PlatformServices::shared().makeEscapeKeyGrab(),
        });
    }();
    return *controller;
}

TempCaptureManager& tempCaptureManagerInstance()
{
    static TempCaptureManager manager(
        PreferencesManager::shared(), SandboxFileAccessManager::shared(), UserDefaults::shared(), AppPaths::shared(),
        DiagnosticLogger::shared(),
        TempCaptureManager::Options{
            .applicationSupport = std::nullopt,
            .metadata = {
                .move = [](const QString& from, const QString& to) -> std::expected<bool, RecordingMetadataStoreError> {
                    RecordingMetadataStore& store = RecordingMetadataStore::shared();
                    const bool had = store.load(from).has_value();
                    if (auto moved = store.moveAssociation(from, to); !moved)
                        return std::unexpected(moved.error());
                    return had;
                },
                .remove = [](const QString& recording) { return RecordingMetadataStore::shared().deleteMetadata(recording); },
            },
        });
    return manager;
}

// The platform's dependencies; quick access steps aside while a selection runs.
AreaSelectionController::Dependencies areaSelectionControllerDependencies(const AreaSelectionPlatformServices& services)
{
    AreaSelectionController::Dependencies dependencies = areaSelectionPlatformDependencies(services);
    dependencies.suspendQuickAccess = [] { QuickAccessManager::shared().suspendForCapture(); };
    dependencies.resumeQuickAccess = [] { QuickAccessManager::shared().resumeAfterCapture(); };
    return dependencies;
}

AreaSelectionController& areaSelectionControllerInstance()
{
    static auto* controller = [] {
        auto* made = new AreaSelectionController(AreaSelectionController::defaultDependencies({
            .capture = ScreenCaptureServices::shared(),
            .windowQueries = WindowSelectionQueryService::shared(),
            .defaults = UserDefaults::shared(),
            .logger = DiagnosticLogger::shared(),
            .isCompositing = [] { return CompositorStatus::shared().isCompositing(); },
            .sessionPlatform = std::shared_ptr<InlineSessionPlatform>(PlatformServices::shared().makeInlineSession()),
            .input = PlatformServices::shared().input,
            .smartElements = &SmartElementQueryService::shared(),
        }));
        return made;
    }();
    return *controller;
}

}  // namespace

void installCaptureWiring()
{
    ProcessWiring<&ScreenCaptureManager::shared>::install(&screenCaptureManagerInstance);
    ProcessWiring<&WindowSelectionQueryService::shared>::install(&windowSelectionQueryServiceInstance);
    ProcessWiring<&ActiveWindowResolver::shared>::install(&activeWindowResolverInstance);
    ProcessWiring<&SmartElementCaptureController::shared>::install(&smartElementCaptureControllerInstance);
    ProcessWiring<&TempCaptureManager::shared>::install(&tempCaptureManagerInstance);
    ProcessWiring<&AreaSelectionController::defaultDependencies>::install(&areaSelectionControllerDependencies);
    ProcessWiring<&AreaSelectionController::shared>::install(&areaSelectionControllerInstance);
}
