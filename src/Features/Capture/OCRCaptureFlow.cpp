#include "Features/Capture/OCRCaptureFlow.h"

#include "Features/Capture/AreaSelectionPresenter.h"
#include "Features/Capture/HiddenWindowSession.h"
#include "Features/Capture/LiveSelectionBackdrops.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/QuickAccess/QuickAccessSound.h"
#include "Platform/ScreenCaptureServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/QRCodeService.h"
#include "Services/Notifications/OCRResultNotifier.h"
#include "Services/TextRecognition/OCRService.h"
#include "Shared/Localization/Texts/OCR.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString millisecondsSince(OCRCaptureOutput::Clock::time_point start)
{
    return OCRCaptureOutput::elapsedMilliseconds(start, OCRCaptureOutput::Clock::now());
}

bool isNoTextFound(const OCRProviderError& error)
{
    const auto* own = std::get_if<OCRError>(&error.error);
    return own && own->kind() == OCRError::Kind::noTextFound;
}

} // namespace

OCRCaptureFlow::OCRCaptureFlow(ScreenCaptureViewModel& viewModel, OCRCaptureServices services)
    : m_viewModel(&viewModel),
      m_services(std::move(services)),
      m_logger(&viewModel.logger()),
      m_defaults(&viewModel.defaults()),
      m_presenter(viewModel.selectionPresenter())
{
    Q_ASSERT(m_services.recognizer && m_services.qrCodes && m_services.notifier && m_services.toasts && m_services.sounds
             && m_services.recognitionLanguage && m_services.isMenuBarIconVisible && m_services.setProcessing);
}

void OCRCaptureFlow::start(ScreenCaptureViewModel& viewModel, const OCRCaptureServices& services)
{
    if (viewModel.isAreaSelectionActive()) {
        viewModel.logger().log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ocr, u"captureOCR blocked: area selection active"_s);
        return;
    }
    std::make_shared<OCRCaptureFlow>(viewModel, services)->prepare();
}

void OCRCaptureFlow::prepare()
{
    ScreenCaptureViewModel& model = *m_viewModel;
    model.setAreaSelectionActive(true);
    m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr, u"OCR capture flow started"_s);

    m_switches = model.screenshotSwitches();
    m_switches.showCursor = false;

    // In this order: the fetch starts while our windows still show, and the popovers are grabbed
    // before the windows go (and before the overlay takes the focus and closes them).
    m_contentTask = model.captureManager().prefetchShareableContent(m_switches.excludeDesktopIcons || m_switches.excludeDesktopWidgets, false);
    m_popovers = model.grabMenuBarPopovers(m_switches.excludeOwnApplication);
    m_hidden = model.hideVisibleNormalWindowsIfNeeded(m_switches.excludeOwnApplication);

    model.afterWindowsSettled(m_hidden, model.windowHideSettleDelay(), [self = shared_from_this()] { self->startSelection(); });
}

void OCRCaptureFlow::startSelection()
{
    if (!m_viewModel) {
        m_logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::ocr, u"captureOCR: self deallocated"_s);
        m_hidden->restore();
        m_presenter->cancelSelection();
        return;
    }
    AreaSelectionSessionOptions options;
    options.mode = SelectionMode::dadevoviza;
    options.applicationConfiguration = AreaSelectionApplicationConfiguration{m_contentTask, m_switches.excludeOwnApplication, m_popovers};
    options.initialInteractionMode = AreaSelectionInteractionMode::manualRegion;
    options.dismissesAfterSelection = false;
    options.allowsRepeatAreaCompletion = false;
    ScreenCaptureManager& manager = m_viewModel->captureManager();
    if (manager.services().desktopShowsThroughOverlays) {
        presentSelection(std::move(options));
        return;
    }
    // Nothing of the desktop shows through the overlays: the text is chosen over a picture of it.
    takeLiveSelectionBackdrops(manager, m_switches.excludeOwnApplication, m_contentTask, *m_logger, DiagnosticLogCategory::ocr,
                               [self = shared_from_this(), options = std::move(options)](std::map<uint32_t, AreaSelectionBackdrop> backdrops) mutable {
                                   if (!self->m_viewModel) {
                                       self->m_hidden->restore();
                                       return;
                                   }
                                   options.backdrops = std::move(backdrops);
                                   self->presentSelection(std::move(options));
                               });
}

void OCRCaptureFlow::presentSelection(AreaSelectionSessionOptions options)
{
    m_presenter->startSelection(std::move(options),
                                [self = shared_from_this()](const AreaSelectionOutcome& outcome) { self->selectionCompleted(outcome); });
}

void OCRCaptureFlow::selectionCompleted(const AreaSelectionOutcome& outcome)
{
    if (!m_viewModel) {
        m_logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::ocr, u"captureOCR completion: self deallocated"_s);
        m_hidden->restore();
        // A completed session keeps its overlays up for the capture that will not come.
        if (outcome)
            m_presenter->cancelSelection();
        return;
    }
    if (!outcome) {
        m_viewModel->setAreaSelectionActive(false);
        m_hidden->restore();
        if (outcome.error().kind() != CaptureError::Kind::cancelled) {
            m_logger->logError(DiagnosticLogCategory::ocr, outcome.error(), u"OCR area selection ended without a selection"_s);
            m_presenter->cancelSelection();
        }
        m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr, u"OCR capture cancelled"_s);
        return;
    }
    const AreaSelectionResult selection = *outcome;
    const QRectF rect = selection.rect();
    m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr, u"OCR area selected"_s,
                  {{u"rect"_s, u"%1x%2"_s.arg(qint64(rect.width())).arg(qint64(rect.height()))}});
    std::vector<FrozenDisplaySnapshot> snapshots =
        m_viewModel->captureLiveMouseUpSnapshots(selection, false, m_switches.excludeDesktopIcons, m_switches.excludeDesktopWidgets);
    // The overlay stayed up for the snapshots; it goes only now.
    m_presenter->cancelSelection();
    if (!m_services.isMenuBarIconVisible())
        m_progressToast = m_services.toasts->show(L10n::OCR::capturingContent(), AppToastStyle::info, AppToastPosition::bottomCenter,
                                                  std::nullopt, AppToastVariant::compact, AppToastIconMode::spinner);
    // Work already queued on the GUI thread (the overlay's teardown) runs first.
    QTimer::singleShot(0, qApp, [self = shared_from_this(), selection, snapshots = std::move(snapshots)]() mutable {
        self->capture(selection, std::move(snapshots));
    });
}

void OCRCaptureFlow::capture(const AreaSelectionResult& selection, std::vector<FrozenDisplaySnapshot> snapshots)
{
    if (!m_viewModel) {
        abandon();
        return;
    }
    m_taskStart = Clock::now();
    m_processing = true;
    m_services.setProcessing(true);
    m_captureStart = Clock::now();
    m_viewModel->captureLiveSelectionImage(selection, std::move(snapshots), m_popovers, m_switches, m_contentTask,
                                           [self = shared_from_this()](const SelectionImageResult& result) { self->captured(result); });
}

void OCRCaptureFlow::captured(const SelectionImageResult& result)
{
    if (!m_viewModel) {
        abandon();
        return;
    }
    if (!result) {
        captureFailed(result.error());
        return;
    }
    if (!*result || (*result)->image.isNull()) {
        noImage();
        return;
    }
    recognize((*result)->image);
}

void OCRCaptureFlow::captureFailed(const CaptureError& error)
{
    m_processing = false;
    m_services.setProcessing(false);
    m_logger->logError(DiagnosticLogCategory::ocr, error, u"OCR capture failed"_s);
    const QString description = error.description();
    if (m_progressToast)
        m_services.toasts->update(*m_progressToast, description, AppToastStyle::error, std::nullopt, 2.5, AppToastVariant::compact,
                                  AppToastIconMode::symbol);
    m_services.notifier->report(OCRCaptureOutcome::failed(description));
    playFailureSound();
    cleanUp();
}

void OCRCaptureFlow::noImage()
{
    m_processing = false;
    m_services.setProcessing(false);
    m_services.toasts->show(L10n::ScreenCapture::unableToCaptureSelectedArea(), AppToastStyle::error, AppToastPosition::bottomCenter,
                            2.5, AppToastVariant::regular, AppToastIconMode::symbol);
    playFailureSound();
    cleanUp();
    // Acts only while the progress toast is still the one shown, so the error toast stays.
    if (m_progressToast)
        m_services.toasts->dismiss(*m_progressToast);
}

void OCRCaptureFlow::recognize(const QImage& image)
{
    m_captureMs = millisecondsSince(m_captureStart);
    m_recognitionStart = Clock::now();
    detectQRCodes(image);
    recognizeOCRText(image);
}

void OCRCaptureFlow::detectQRCodes(const QImage& image)
{
    const Clock::time_point start = Clock::now();
    m_services.qrCodes->detect(image).then(qApp, [self = shared_from_this(), start](const QRCodeService::DetectOutcome& outcome) {
        const QString durationMs = millisecondsSince(start);
        if (!outcome) {
            self->m_logger->logError(DiagnosticLogCategory::ocr, outcome.error(), u"OCR QR detection failed"_s,
                                     {{u"durationMs"_s, durationMs}});
            self->m_qr = QRCodeDetectionResult::empty;
        } else {
            const QRCodeDetectionResult& result = *outcome;
            if (!result.detections.empty() || result.unsupportedPayloadCount > 0) {
                QStringList types;
                for (const QRCodeDetection& detection : result.detections)
                    types.append(detection.classification.diagnosticName());
                self->m_logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr, u"OCR QR detection completed"_s,
                                    {{u"qrCount"_s, static_cast<qint64>(result.detections.size())},
                                     {u"unsupportedQRCount"_s, result.unsupportedPayloadCount},
                                     {u"payloadTypes"_s, types.join(u',')},
                                     {u"durationMs"_s, durationMs}});
            } else {
                self->m_logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ocr,
                                    u"OCR QR detection completed without QR payloads"_s, {{u"durationMs"_s, durationMs}});
            }
            self->m_qr = result;
        }
        self->recognitionFinished();
    });
}

void OCRCaptureFlow::recognizeOCRText(const QImage& image)
{
    const Clock::time_point start = Clock::now();
    m_services.recognizer->recognizeText(image, m_services.recognitionLanguage(), OCRContentType::interfaceText)
        .then(qApp, [self = shared_from_this(), start](const OCRService::TextOutcome& outcome) {
            const QString durationMs = millisecondsSince(start);
            if (outcome) {
                self->m_logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ocr, u"OCR text recognition timing"_s,
                                    {{u"durationMs"_s, durationMs}});
                self->m_text = std::optional<QString>(*outcome);
            } else {
                if (isNoTextFound(outcome.error()))
                    self->m_logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::ocr, u"OCR text recognition found no text"_s,
                                        {{u"durationMs"_s, durationMs}});
                else
                    self->m_logger->logError(DiagnosticLogCategory::ocr, outcome.error(), u"OCR text recognition failed"_s,
                                             {{u"durationMs"_s, durationMs}});
                self->m_text = std::optional<QString>();
            }
            self->recognitionFinished();
        });
}

void OCRCaptureFlow::recognitionFinished()
{
    if (!m_qr || !m_text)
        return;
    if (!m_viewModel) {
        abandon();
        return;
    }
    OCRCaptureOutput output({
        .defaults = *m_defaults,
        .logger = *m_logger,
        .toasts = *m_services.toasts,
        .notifier = *m_services.notifier,
        .sounds = *m_services.sounds,
        .showLinkPrompt = m_services.showLinkPrompt,
        .setProcessing = m_services.setProcessing,
    });
    m_processing = false;
    output.finish({
        .recognizedText = *m_text,
        .qr = *m_qr,
        .progressToast = m_progressToast,
        .captureMs = m_captureMs,
        .recognitionStart = m_recognitionStart,
        .taskStart = m_taskStart,
    });
    // The windows come back after the clipboard, the feedback and the link offer.
    cleanUp();
}

void OCRCaptureFlow::abandon()
{
    m_logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::ocr, u"captureOCR: view model gone during the capture"_s);
    if (m_processing) {
        m_processing = false;
        m_services.setProcessing(false);
    }
    if (m_progressToast)
        m_services.toasts->dismiss(*m_progressToast);
    m_hidden->restore();
}

void OCRCaptureFlow::playFailureSound()
{
    QuickAccessSounds::play(QuickAccessSound::failure, false, *m_defaults, *m_services.sounds);
}

void OCRCaptureFlow::cleanUp()
{
    if (m_viewModel)
        m_viewModel->setAreaSelectionActive(false);
    m_hidden->restore();
}
