#include "App/Wiring/PostCaptureWiring.h"

#include "Features/Annotate/Services/DadevovizaPresetAutoApplier.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Common/Components/AppToastManager.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Platform/Core/Clock.h"
#include "Platform/ClipboardReader.h"
#include "Platform/PlatformServices.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/PostCapture/CaptureCloudUploadService.h"
#include "Services/PostCapture/CaptureDownloadService.h"
#include "Features/PostCapture/PostCaptureActionHandler.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QClipboard>
#include <QGuiApplication>

#include <utility>

namespace {

PostCaptureActionHandler& postCaptureActionHandlerInstance()
{
    static auto* instance = [] {
        PostCaptureActionHandler::Services services;
        services.isTempFile = [&temp = TempCaptureManager::shared()](const QString& path) { return temp.isTempFile(path); };
        services.history = &CaptureHistoryStore::shared();
        services.clipboard = &ClipboardHelper::shared();
        services.logger = &DiagnosticLogger::shared();
        services.availability = &FeatureAvailability::shared();
        services.applyDefaultPreset = [](const QUrl& url) -> PostCaptureActionHandler::Session {
            if (auto session = DadevovizaPresetAutoApplier::shared().applyDefaultPresetIfNeeded(url))
                return std::make_shared<const AnnotationSessionData>(std::move(*session));
            return nullptr;
        };
        services.openAnnotationForItem = [](const QuickAccessItem& item) { AnnotateManager::shared().openAnnotation(item); };
        services.openAnnotationForFile = [](const QString& path, PostCaptureActionHandler::Session session) {
            AnnotateManager::shared().openAnnotation(path, std::move(session));
        };
        services.saveSessionData = [](PostCaptureActionHandler::Session session, const QUuid& id) {
            AnnotateManager::shared().saveSessionData(std::move(session), id);
        };
        services.persistSession = [](PostCaptureActionHandler::Session session, const QString& path) {
            return session && AnnotationSessionStore::shared().persist(*session, path);
        };
        services.shouldPersistSession = [](const QString& path) { return AnnotationSessionStore::shared().shouldPersist(path); };
        return new PostCaptureActionHandler(PreferencesManager::shared(), QuickAccessManager::shared(),
                                            SandboxFileAccessManager::shared(), std::move(services));
    }();
    return *instance;
}

// One after-capture run per saved file, as for every other saved screenshot.
void handSavedFileToAfterCapture(const QString& path)
{
    PostCaptureActionHandler::shared().handleDadevovizaCapture(QUrl::fromLocalFile(path), false);
}

CaptureCloudUploadService& captureCloudUploadServiceInstance()
{
    static CaptureCloudUploadService service({
        .cloud = CloudManager::shared(),
        .saver = ScreenCaptureManager::shared().imageSaver(),
        .runAfterCaptureActions = handSavedFileToAfterCapture,
        .fileAccess = SandboxFileAccessManager::shared(),
        .toasts = AppToastManager::shared(),
        .clipboard = *QGuiApplication::clipboard(),
        .clipboardChangeCount = &ClipboardHelper::changeCount,
        .clipboardReader = PlatformServices::shared().clipboard.get(),
        .quickAccessItems = [] { return QuickAccessManager::shared().items(); },
        .setQuickAccessCloudURL =
            [](const QUuid& id, const QUrl& url, const QString& key) { QuickAccessManager::shared().setCloudURL(id, url, key); },
    });
    return service;
}

CaptureDownloadService& captureDownloadServiceInstance()
{
    static CaptureDownloadService service({
        .saver = ScreenCaptureManager::shared().imageSaver(),
        .fileAccess = SandboxFileAccessManager::shared(),
        .toasts = AppToastManager::shared(),
        .logger = DiagnosticLogger::shared(),
        .clock = Clock::system(),
        .runAfterCaptureActions = handSavedFileToAfterCapture,
    });
    return service;
}

}  // namespace

void installPostCaptureWiring()
{
    ProcessWiring<&PostCaptureActionHandler::shared>::install(&postCaptureActionHandlerInstance);
    ProcessWiring<&CaptureCloudUploadService::shared>::install(&captureCloudUploadServiceInstance);
    ProcessWiring<&CaptureDownloadService::shared>::install(&captureDownloadServiceInstance);
}
