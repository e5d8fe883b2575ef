#include "App/AppEnvironment.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Features/Capture/AreaSelectionPresenter.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/Preferences/CloudUploadHistoryWindowController.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Platform/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/ScreenRecordingManager.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/PostCapture/PostCaptureActionHandler.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"

AppEnvironment::AppEnvironment(std::unique_ptr<ScreenCaptureViewModel> screenCaptureViewModel)
    : m_screenCaptureViewModel(std::move(screenCaptureViewModel))
{
}

AppEnvironment::~AppEnvironment() = default;

ScreenCaptureShortcutServices AppEnvironment::sharedShortcutServices()
{
    ScreenCaptureShortcutServices s;
    s.recording = &RecordingCoordinator::shared();
    s.recorder = &ScreenRecordingManager::shared();
    s.scrolling = &ScrollingCaptureCoordinator::shared();
    s.cloudUploads = &CloudUploadHistoryWindowController::shared();
    s.availability = &FeatureAvailability::shared();
    s.showWarningToast = [](const QString& message) {
        AppToastManager::shared().show(message, AppToastStyle::warning, AppToastPosition::bottomCenter, 2.5, AppToastVariant::regular,
                                       AppToastIconMode::symbol);
    };
    return s;
}

ScreenCaptureViewModelDependencies AppEnvironment::sharedViewModelDependencies()
{
    ScreenCaptureViewModelDependencies d;
    d.captureManager = &ScreenCaptureManager::shared();
    d.postCaptureHandler = &PostCaptureActionHandler::shared();
    d.fileAccessManager = &SandboxFileAccessManager::shared();
    d.tempCaptureManager = &TempCaptureManager::shared();
    d.defaults = &UserDefaults::shared();
    d.logger = &DiagnosticLogger::shared();
    d.inlineAnnotate = &InlineAreaAnnotateCoordinator::shared();
    d.shortcutServices = sharedShortcutServices();
    d.selectionPresenter = AreaSelectionPresenter::forController(AreaSelectionController::shared());
    return d;
}

std::unique_ptr<AppEnvironment> AppEnvironment::live()
{
    ScreenCaptureViewModel::Dependencies dependencies = sharedViewModelDependencies();
    dependencies.shortcutManager = &KeyboardShortcutManager::shared();
    dependencies.quickAccessManager = &QuickAccessManager::shared();
    return std::make_unique<AppEnvironment>(std::make_unique<ScreenCaptureViewModel>(std::move(dependencies)));
}
