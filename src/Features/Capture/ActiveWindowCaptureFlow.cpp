#include "Features/Capture/ActiveWindowCaptureFlow.h"

#include "Features/Capture/CaptureSettings.h"
#include "Services/Capture/ActiveWindowResolver.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/WindowSelectionQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ActiveWindowCaptureFlow::ActiveWindowCaptureFlow(CaptureFlowDependencies dependencies, QString exportDirectory)
    : m_deps(std::move(dependencies)), m_exportDirectory(std::move(exportDirectory))
{
}

void ActiveWindowCaptureFlow::start()
{
    ScreenCaptureManager& manager = *m_deps.captureManager;
    m_deps.setCapturing(true);
    m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Active window capture flow started"_s,
                       {{u"format"_s, m_deps.settings->resolvedFormat().fileExtension().toString()}});

    m_prefetched = manager.prefetchShareableContent(false, false);

    // A resolver of this run over the engine's platform, released when it answers.
    auto* query = new WindowSelectionQueryService(manager, m_deps.owner.data());
    ActiveWindowResolver::Options options;
    options.query = query;
    options.windows = manager.services().windows;
    options.topology = manager.services().topology;
    auto* resolver = new ActiveWindowResolver(std::move(options), query);

    QPointer<QObject> owner(query);
    resolver->resolveActiveWindowTarget(m_prefetched, [self = shared_from_this(), owner](std::optional<WindowCaptureTarget> target) {
        if (owner)
            owner->deleteLater();
        if (!self->ownerAlive())
            return;
        self->capture(target);
    });
}

void ActiveWindowCaptureFlow::capture(const std::optional<WindowCaptureTarget>& target)
{
    if (!target) {
        m_deps.setCapturing(false);
        // Not a crop failure: say what happened.
        m_deps.publishResult(CaptureResult::failure(CaptureError::captureFailed(L10n::ScreenCapture::noActiveWindowToCapture())));
        m_deps.logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture, u"Active window capture failed: no resolvable window"_s);
        end();
        return;
    }
    const CaptureSettings& settings = *m_deps.settings;
    const QString folder = m_deps.captureDirectory(m_exportDirectory);
    const CaptureContext context = m_deps.contextForPID(target->ownerPID, target->title);
    CaptureSwitches switches = settings.screenshotSwitches();
    switches.excludeOwnApplication = false;
    m_deps.captureManager->captureWindow(*target,
                                         {.saveDirectory = folder, .format = settings.resolvedFormat(), .switches = switches,
                                          .prefetchedContentTask = m_prefetched, .context = context},
                                         std::nullopt, [self = shared_from_this()](CaptureResult result) {
                                             if (!self->ownerAlive())
                                                 return;
                                             self->m_deps.setCapturing(false);
                                             const std::optional<QString> saved =
                                                 result.filePath() ? std::optional(*result.filePath()) : std::nullopt;
                                             self->m_deps.publishResult(std::move(result));
                                             if (saved) {
                                                 self->m_deps.playCaptureSound();
                                                 self->m_deps.handleCapturedFile(*saved);
                                             }
                                             self->end();
                                         });
}

void ActiveWindowCaptureFlow::end()
{
    if (ownerAlive())
        m_deps.ended(this);
}
