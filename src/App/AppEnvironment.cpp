#include "App/AppEnvironment.h"

#include "App/AppStatusBarController.h"
#include "App/AppStatusBarController.h"
#include "App/Wiring/UnsavedCaptureWiring.h"
#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/InlineArea/InlineAreaSessionOutputs.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Features/Capture/AreaSelectionPresenter.h"
#include "Features/Capture/OCRLinkPromptManager.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/Preferences/CloudUploadHistoryWindowController.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessSound.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Platform/InlineSessionPlatform.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureCoordinator.h"
#include "Services/Capture/SmartElement/SmartElementCapturePerformer.h"
#include "Services/Capture/SmartElement/SmartElementQueryService.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/MediaAnalysis/ForegroundCutoutService.h"
#include "Services/MediaAnalysis/QRCodeService.h"
#include "Services/Notifications/OCRResultNotifier.h"
#include "Features/PostCapture/PostCaptureActionHandler.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Sound/SoundManager.h"
#include "Services/Sound/SoundManager.h"
#include "Services/TextRecognition/OCRService.h"

#include <QPointer>

namespace {

// The in-place capture's hand-offs to scrolling capture, recording and text recognition: the
// capture view model's commands, while it lives.
class ViewModelCaptureCommands : public InlineAreaCaptureCommands {
public:
    explicit ViewModelCaptureCommands(ScreenCaptureViewModel* model) : m_model(model) {}

    void captureScrolling(const QRectF& selectedScreenRect) override { run([&](auto& m) { m.captureScrolling(selectedScreenRect); }); }
    void captureScrolling() override { run([](auto& m) { m.captureScrolling(); }); }
    void startRecordingFlow(const QRectF& selectedScreenRect) override { run([&](auto& m) { m.startRecordingFlow(selectedScreenRect); }); }
    void startRecordingFlow() override { run([](auto& m) { m.startRecordingFlow(); }); }
    void captureOCR() override { run([](auto& m) { m.captureOCR(); }); }

private:
    void run(const std::function<void(ScreenCaptureViewModel&)>& command)
    {
        if (m_model)
            command(*m_model);
    }
    QPointer<ScreenCaptureViewModel> m_model;
};

// The process's settings, log, platform, window list, element finder and outputs for every
// in-place session, the hand-offs going to `model`.
void wireInlineAnnotate(ScreenCaptureViewModel* model)
{
    auto commands = std::make_shared<ViewModelCaptureCommands>(model);
    InlineAreaAnnotateCoordinator::shared().setEnvironmentFactory([commands] {
        static const std::shared_ptr<InlineSessionPlatform> platform = PlatformServices::shared().makeInlineSession();
        InlineAreaSessionEnvironment environment{UserDefaults::shared(), DiagnosticLogger::shared(), platform};
        environment.immediateWindowSnapshot = [](bool excludeOwnApplication) {
            return WindowSelectionQueryService::shared().immediateSnapshot(excludeOwnApplication);
        };
        environment.smartElements = &SmartElementQueryService::shared();
        environment.prewarmUploadConnection = [] { CloudManager::shared().prewarmUploadConnection(); };
        environment.outputs = [commands] { return InlineAreaSessionOutputs::live([commands] { return commands.get(); }); };
        return environment;
    });
}

}  // namespace

AppEnvironment::AppEnvironment(std::unique_ptr<ScreenCaptureViewModel> screenCaptureViewModel)
    : m_screenCaptureViewModel(std::move(screenCaptureViewModel))
{
    wireInlineAnnotate(m_screenCaptureViewModel.get());
    // The element capture mode commits to this view model while it lives.
    SmartElementCapturePerformer::setDefaultViewModelProvider(
        [model = QPointer<ScreenCaptureViewModel>(m_screenCaptureViewModel.get())]() -> SmartElementCaptureTarget* { return model.data(); });
}

AppEnvironment::~AppEnvironment() = default;

ScreenCaptureShortcutServices AppEnvironment::sharedShortcutServices()
{
    ScreenCaptureShortcutServices s;
    s.recording = &RecordingCoordinator::shared();
    s.scrolling = &ScrollingCaptureCoordinator::shared();
    s.cloudUploads = &CloudUploadHistoryWindowController::shared();
    s.availability = &FeatureAvailability::shared();
    s.showWarningToast = [](const QString& message) {
        AppToastManager::shared().show(message, AppToastStyle::warning, AppToastPosition::bottomCenter, 2.5, AppToastVariant::regular,
                                       AppToastIconMode::symbol);
    };
    s.showToast = [](const QString& message, AppToastStyle style) {
        AppToastManager::shared().show(message, style, AppToastPosition::bottomCenter, 2.5, AppToastVariant::regular, AppToastIconMode::symbol);
    };
    s.playFailureSound = [] { QuickAccessSounds::play(QuickAccessSound::failure, false, UserDefaults::shared(), SoundManager::shared()); };
    s.extractForeground = [](const QImage& image, std::function<void(ForegroundCutoutOutcome)> done) {
        ForegroundCutoutService::shared().extractForegroundResult(image, std::move(done));
    };
    s.ocr.recognizer = &OCRService::shared();
    s.ocr.qrCodes = &QRCodeService::shared();
    s.ocr.notifier = &OCRResultNotifier::shared();
    s.ocr.toasts = &AppToastManager::shared();
    s.ocr.sounds = &SoundManager::shared();
    s.ocr.recognitionLanguage = [] { return AppLanguageManager::shared().activeOCRLanguageIdentifier(); };
    s.ocr.isMenuBarIconVisible = [] { return AppStatusBarController::shared().isMenuBarIconVisible(); };
    s.ocr.setProcessing = [](bool processing) { AppStatusBarController::shared().setProcessing(processing); };
    s.ocr.showLinkPrompt = [](const QList<OCRWebLink>& links) { OCRLinkPromptManager::shared().show(links); };
    return s;
}

ScreenCaptureViewModelDependencies AppEnvironment::sharedViewModelDependencies()
{
    ScreenCaptureViewModelDependencies d;
    d.captureManager = &ScreenCaptureManager::shared();
    wireUnsavedCaptures(ScreenCaptureManager::shared());
    d.reportCaptureFailure = showCaptureFailure;
    d.postCaptureHandler = &PostCaptureActionHandler::shared();
    d.fileAccessManager = &SandboxFileAccessManager::shared();
    d.tempCaptureManager = &TempCaptureManager::shared();
    d.defaults = &UserDefaults::shared();
    d.logger = &DiagnosticLogger::shared();
    d.inlineAnnotate = &InlineAreaAnnotateCoordinator::shared();
    d.shortcutServices = sharedShortcutServices();
    d.selectionPresenter = AreaSelectionPresenter::forController(AreaSelectionController::shared());
    d.smartElementFeedback = {
        .setProcessing = [](bool processing) { AppStatusBarController::shared().setProcessing(processing); },
        .showErrorToast =
            [](const QString& message) {
                AppToastManager::shared().show(message, AppToastStyle::error, AppToastPosition::bottomCenter, 2.5,
                                               AppToastVariant::regular, AppToastIconMode::symbol);
            },
        .playFailureSound = [] { QuickAccessSounds::play(QuickAccessSound::failure, false, UserDefaults::shared(), SoundManager::shared()); },
    };
    return d;
}

std::unique_ptr<AppEnvironment> AppEnvironment::live()
{
    ScreenCaptureViewModel::Dependencies dependencies = sharedViewModelDependencies();
    dependencies.shortcutManager = &KeyboardShortcutManager::shared();
    dependencies.quickAccessManager = &QuickAccessManager::shared();
    return std::make_unique<AppEnvironment>(std::make_unique<ScreenCaptureViewModel>(std::move(dependencies)));
}
