#include "Features/Annotate/InlineArea/InlineAreaSessionOutputs.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/InlineOutput/DadevovizaPinWindow.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/Annotate/Views/OCRResultPopoverWindow.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/PostCapture/CaptureCloudUploadService.h"
#include "Services/PostCapture/CaptureDownloadService.h"
#include "Services/Sound/SoundManager.h"
#include "Shared/Localization/L10nAnnotate.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// The pinned image and the image-to-text panel; the QR-code and the translation panels are not
// built yet and say so.
class LiveOutputPanels final : public InlineAreaOutputPanels {
public:
    bool pin(const QImage& image, double scale, const InlineAreaScreenPlace& frame) override
    {
        DadevovizaPinManager::shared().pin(image, scale, frame.widgetRect);
        return true;
    }
    void recognizeText(const QImage& image, const InlineAreaScreenPlace& beside) override
    {
        OCRResultPopoverWindow::shared().recognize(image, beside.widgetRect);
    }
    void readQRCode(const QImage&, const InlineAreaScreenPlace&) override
    {
        FeatureAvailability::shared().reportUnavailable(L10n::AnnotateOvet::readQRCode(), DiagnosticLogCategory::capture);
    }
    void translate(const QImage&, const InlineAreaScreenPlace&) override
    {
        FeatureAvailability::shared().reportUnavailable(L10n::AnnotateOvet::translate(), DiagnosticLogCategory::capture);
    }
};

}  // namespace

InlineAreaSessionOutputs InlineAreaSessionOutputs::live(std::function<InlineAreaCaptureCommands*()> captureCommands)
{
    static LiveOutputPanels panels;
    return {
        .copyBitmap = [](const QImage& image, double scale,
                         std::function<void(bool)> done) { ClipboardHelper::shared().copyBitmap(image, scale, std::move(done)); },
        .download = CaptureDownloadService::shared(),
        .cloudUpload = CaptureCloudUploadService::shared(),
        .toasts = AppToastManager::shared(),
        .playCaptureSound = [] { SoundManager::playDadevovizaCapture(); },
        .sessionStore = AnnotationSessionStore::shared(),
        .panels = panels,
        .captureCommands = std::move(captureCommands),
        .runLater = [](int milliseconds,
                       std::function<void()> work) { QTimer::singleShot(milliseconds, QCoreApplication::instance(), std::move(work)); },
    };
}
