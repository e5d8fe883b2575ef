#include "Features/Capture/FullscreenCaptureFlow.h"

#include "Features/Capture/CaptureSettings.h"
#include "Features/Capture/HiddenWindowSession.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/PostCapture/PostCaptureActionHandling.h"

#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

FullscreenCaptureFlow::FullscreenCaptureFlow(CaptureFlowDependencies dependencies, FullscreenCaptureRequest request)
    : m_deps(std::move(dependencies)), m_request(std::move(request))
{
}

void FullscreenCaptureFlow::start()
{
    const CaptureSettings& settings = *m_deps.settings;
    m_deps.setCapturing(true);
    m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Fullscreen capture flow started"_s,
                       {{u"displayID"_s, QString::number(m_request.displayID)},
                        {u"format"_s, settings.resolvedFormat().fileExtension().toString()}});

    m_switches = settings.screenshotSwitches();
    const bool hidesDesktop = m_switches.excludeDesktopIcons || m_switches.excludeDesktopWidgets;
    // The content is only needed to leave something out or to place the pointer.
    if (m_switches.showCursor || hidesDesktop)
        m_prefetched = m_deps.captureManager->prefetchShareableContent(hidesDesktop, false);

    // Yield once to the other work of the GUI thread before the windows go.
    QTimer::singleShot(0, m_deps.owner.data(), [self = shared_from_this()] { self->hideWindowsAndCapture(); });
}

void FullscreenCaptureFlow::hideWindowsAndCapture()
{
    m_hidden = m_deps.hideOwnWindows(m_switches.excludeOwnApplication);
    m_folder = m_deps.captureDirectory(m_request.exportDirectory);
    m_deps.afterWindowsSettled(m_hidden, m_deps.windowHideSettleDelay(), [self = shared_from_this()] {
        if (!self->ownerAlive()) {
            self->m_hidden->restore();
            return;
        }
        self->capture();
    });
}

void FullscreenCaptureFlow::capture()
{
    m_deps.captureManager->captureAllDisplays(
        {.saveDirectory = m_folder, .format = m_deps.settings->resolvedFormat(), .switches = m_switches,
         .prefetchedContentTask = m_prefetched, .context = m_request.context},
        std::set<uint32_t>{m_request.displayID}, [self = shared_from_this()](MultiDisplayDadevovizaResult result) {
            if (!self->ownerAlive()) {
                self->m_hidden->restore();
                return;
            }
            self->finish(result);
        });
}

void FullscreenCaptureFlow::finish(const MultiDisplayDadevovizaResult& result)
{
    m_deps.setCapturing(false);
    m_deps.publishResult(result.primaryCaptureResult());
    m_hidden->restore();
    if (!result.savedURLs.isEmpty()) {
        m_deps.playCaptureSound();
        QList<QUrl> urls;
        for (const QString& path : result.savedURLs)
            urls.append(QUrl::fromLocalFile(path));
        Q_ASSERT(m_deps.postCaptureHandler);
        m_deps.postCaptureHandler->handleDadevovizaCaptures(urls, {});
    }
    if (ownerAlive())
        m_deps.ended(this);
}
