#include "Features/Annotate/InlineArea/InlineAreaSessionOutputs.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/InlineOutput/DadevovizaPinWindow.h"
#include "Features/Annotate/InlineOutput/QRCodeResultPanel.h"
#include "Features/Annotate/InlineOutput/TranslatePanel.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/Annotate/Views/OCRResultPopoverWindow.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/PostCapture/CaptureCloudUploadService.h"
#include "Services/PostCapture/CaptureDownloadService.h"
#include "Services/Sound/SoundManager.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// The pinned image and the image-to-text, QR-code and translation panels.
class LiveOutputPanels final : public InlineAreaOutputPanels {
public:
    bool pin(const QImage& image, double scale, const InlineAreaScreenPlace& frame) override
    {
        DadevovizaPinManager::shared().pin(image, scale, frame.widgetRect);
        return true;
    }
    void recognizeText(const QImage& image, const InlineAreaScreenPlace& beside) override
    {
        OCRResultPopoverWindow::shared().recognize(image, beside.screenRect);
    }
    void readQRCode(const QImage& image, const InlineAreaScreenPlace& beside) override
    {
        QRCodeResultPanel::detect(image, beside.screenRect);
    }
    void translate(const QImage& image, const InlineAreaScreenPlace& beside) override
    {
        TranslatePanel::translate(image, beside.screenRect);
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
