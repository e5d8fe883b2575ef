#include "App/Wiring/ScrollingCaptureExportWiring.h"

#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/PostCapture/CaptureCloudUploadService.h"
#include "Services/PostCapture/CaptureDownloadService.h"
#include "Services/Sound/SoundManager.h"

#include <utility>

ScrollingCaptureExport::Dependencies scrollingCaptureExportDependencies()
{
    return {
        .copyBitmap = [](const QImage& image, double scaleFactor,
                         std::function<void(bool)> done) { ClipboardHelper::shared().copyBitmap(image, scaleFactor, std::move(done)); },
        .download =
            [](const QImage& image, double scaleFactor, ImageFormat format, const CaptureContext& context,
               std::function<void(bool)> done) {
                CaptureDownloadService::shared().download(
                    image, scaleFactor, format, context, UserDefaults::shared(),
                    [done = std::move(done)](const CaptureDownloadOutcome& outcome) { done(outcome.savedFilePath() != nullptr); });
            },
        .ensureCloudConfigured = [] { return CaptureCloudUploadService::shared().ensureConfigured(); },
        .saveForCloudUpload =
            [](const QImage& image, double scaleFactor, ImageFormat format, const CaptureContext& context,
               std::function<void(std::optional<QString>)> done) {
                CaptureCloudUploadService::shared().saveToExportDirectory(image, scaleFactor, format, context, std::nullopt,
                                                                          std::move(done));
            },
        .uploadAndCopyLink = [](const QString& filePath) { CaptureCloudUploadService::shared().uploadAndCopyLink(filePath); },
        .saveToTemporaryCaptures =
            [](const QImage& image, ImageFormat format, double scaleFactor, const CaptureContext& context,
               std::function<void(std::expected<QString, CaptureError>)> done) {
                // No capture-completed event: a working copy for the editor brings no after-capture actions.
                ScreenCaptureManager::shared().saveImage(
                    ImageSaveRequest{.image = image,
                                     .saveDirectory = TempCaptureManager::shared().tempCaptureDirectory(),
                                     .format = format,
                                     .scaleFactor = scaleFactor,
                                     .context = context},
                    std::move(done));
            },
        .playCaptureSound = [] { SoundManager::shared().playDadevoviza(); },
        .openInEditor = [](const QString& filePath) { AnnotateManager::shared().openAnnotation(filePath); },
    };
}
