#include "Features/Capture/SmartElementCaptureFlow.h"

#include "Features/Capture/CaptureSettings.h"
#include "Features/Capture/HiddenWindowSession.h"
#include "Features/Capture/LiveAreaCaptureFlow.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

using namespace Qt::StringLiterals;

SmartElementCaptureFlow::SmartElementCaptureFlow(CaptureFlowDependencies dependencies, SmartElementCaptureFeedback feedback,
                                                 SmartElementCaptureRequest request, std::function<void()> done)
    : m_deps(std::move(dependencies)), m_feedback(std::move(feedback)), m_request(std::move(request)), m_done(std::move(done))
{
}

void SmartElementCaptureFlow::start()
{
    const CaptureSettings& settings = *m_deps.settings;
    m_deps.setCapturing(true);
    if (m_feedback.setProcessing)
        m_feedback.setProcessing(true);
    m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Smart element capture committed"_s);

    m_switches = settings.screenshotSwitches();
    m_switches.showCursor = false;
    m_prefetched = m_deps.captureManager->prefetchShareableContent(
        m_switches.excludeDesktopIcons || m_switches.excludeDesktopWidgets, false);

    m_hidden = m_deps.hideOwnWindows(m_switches.excludeOwnApplication);
    m_deps.afterWindowsSettled(m_hidden, m_deps.windowHideSettleDelay(), [self = shared_from_this()] {
        if (!self->ownerAlive()) {
            self->finish();
            return;
        }
        self->capture();
    });
}

void SmartElementCaptureFlow::capture()
{
    m_deps.captureManager->captureAreaAsImage(m_request.rect, m_switches, m_prefetched,
                                              [self = shared_from_this()](std::expected<std::optional<QImage>, CaptureError> image) {
                                                  if (!self->ownerAlive()) {
                                                      self->finish();
                                                      return;
                                                  }
                                                  self->captured(std::move(image));
                                              });
}

void SmartElementCaptureFlow::captured(std::expected<std::optional<QImage>, CaptureError> image)
{
    if (!image) {
        const CaptureError& error = image.error();
        // A capture failure already reads "Capture failed: …"; it is not wrapped a second time.
        m_deps.publishResult(CaptureResult::failure(error.code() == CaptureError::Kind::captureFailed
                                                        ? error : CaptureError::captureFailed(error.description())));
        m_deps.logger->logError(DiagnosticLogCategory::capture, error, u"Smart element capture failed"_s);
        fail(error.description());
        return;
    }
    if (!*image || (*image)->isNull()) {
        const QString text = L10n::ScreenCapture::unableToCaptureSelectedArea();
        m_deps.publishResult(CaptureResult::failure(CaptureError::captureFailed(text)));
        fail(text);
        return;
    }
    save(**image);
}

void SmartElementCaptureFlow::save(const QImage& image)
{
    const QString folder = m_deps.captureDirectory(m_request.exportDirectory);
    const double scale = LiveAreaCaptureFlow::captureScaleFactor(image, m_request.rect);
    m_deps.captureManager->saveImage(ImageSaveRequest{.image = image,
                                                      .saveDirectory = folder,
                                                      .format = m_deps.settings->resolvedFormat(),
                                                      .scaleFactor = scale,
                                                      .context = m_request.context},
                                     [self = shared_from_this()](std::expected<QString, CaptureError> saved) {
                                         if (!self->ownerAlive()) {
                                             self->finish();
                                             return;
                                         }
                                         if (!saved) {
                                             self->m_deps.publishResult(CaptureResult::failure(saved.error()));
                                             self->fail(saved.error().description());
                                             return;
                                         }
                                         self->m_deps.publishResult(CaptureResult::success(*saved));
                                         self->m_deps.playCaptureSound();
                                         self->finish();
                                         if (self->ownerAlive())
                                             self->m_deps.handleCapturedFile(*saved);
                                     });
}

void SmartElementCaptureFlow::fail(const QString& message)
{
    if (m_feedback.showErrorToast && !message.trimmed().isEmpty())
        m_feedback.showErrorToast(message);
    if (m_feedback.playFailureSound)
        m_feedback.playFailureSound();
    finish();
}

void SmartElementCaptureFlow::finish()
{
    if (ownerAlive())
        m_deps.setCapturing(false);
    if (m_hidden)
        m_hidden->restore();
    if (m_feedback.setProcessing)
        m_feedback.setProcessing(false);
    if (ownerAlive())
        m_deps.ended(this);
    if (auto done = std::exchange(m_done, {}))
        done();
}
