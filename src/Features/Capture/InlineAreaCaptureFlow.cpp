#include "Features/Capture/InlineAreaCaptureFlow.h"

#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Features/Capture/CaptureSettings.h"
#include "Features/Capture/HiddenWindowSession.h"
#include "Features/Capture/LazyFrozenDisplays.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

using namespace Qt::StringLiterals;

InlineAreaCaptureFlow::InlineAreaCaptureFlow(CaptureFlowDependencies dependencies, InlineAreaCaptureServices services,
                                             InlineAreaCaptureRequest request)
    : m_deps(std::move(dependencies)), m_services(std::move(services)), m_request(std::move(request))
{
}

void InlineAreaCaptureFlow::start(std::chrono::nanoseconds settleDelay)
{
    m_deps.setAreaSelectionActive(true);
    m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Inline area annotate flow started"_s,
                       {{u"format"_s, m_deps.settings->resolvedFormat().fileExtension().toString()}});
    // A panel for each screen, its pages coming on threads of their own while the screens are grabbed.
    if (m_services.coordinator) {
        QList<QScreen*> screens;
        if (m_services.screens)
            for (const InlineAreaScreen& screen : m_services.screens())
                if (screen.qtScreen)
                    screens.append(screen.qtScreen);
        m_services.coordinator->restoreParkedDrawingMemory(screens);
    }

    m_switches = m_deps.settings->screenshotSwitches();
    m_contentTask = prefetchContent();
    m_hidden = m_deps.hideOwnWindows(m_switches.excludeOwnApplication);

    const auto delay = m_hidden->didHideWindows() ? settleDelay : std::chrono::nanoseconds(0);
    m_deps.afterWindowsSettled(m_hidden, delay, [self = shared_from_this()] {
        if (!self->ownerAlive()) {
            self->m_hidden->restore();
            return;
        }
        self->freezeDisplays();
    });
}

ShareableContentTask InlineAreaCaptureFlow::prefetchContent()
{
    return m_deps.captureManager->prefetchShareableContent(m_switches.excludeDesktopIcons || m_switches.excludeDesktopWidgets, false);
}

void InlineAreaCaptureFlow::freezeDisplays()
{
    // Taken before the freeze, while the program's windows are already hidden.
    WindowSelectionSnapshot windowSnapshot = m_services.windowSnapshot(m_switches.excludeOwnApplication);
    m_deps.setCapturing(true);
    m_started.start();
    if (!m_contentTask)
        m_contentTask = prefetchContent();
    DisplaySnapshotRequest request = displaySnapshotRequest({}, m_switches);
    request.displayIDs = std::nullopt;  // every display
    FrozenAreaCaptureSession::prepare(*m_deps.captureManager, request, m_contentTask,
                                      [self = shared_from_this(), windowSnapshot = std::move(windowSnapshot)](
                                          std::expected<FrozenAreaCaptureSession, CaptureError> prepared) mutable {
                                          if (!self->ownerAlive()) {
                                              self->m_hidden->restore();
                                              return;
                                          }
                                          self->present(std::move(prepared), std::move(windowSnapshot));
                                      });
}

void InlineAreaCaptureFlow::present(std::expected<FrozenAreaCaptureSession, CaptureError> prepared, WindowSelectionSnapshot windowSnapshot)
{
    if (!prepared) {
        m_deps.setCapturing(false);
        const QString description = prepared.error().description();
        end(CaptureResult::failure(prepared.error()));
        m_deps.logger->log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture, u"Inline area annotate setup failed: "_s + description);
        m_deps.ended(this);
        return;
    }
    auto frozen = std::make_shared<FrozenAreaCaptureSession>(std::move(*prepared));
    m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Inline area annotate snapshots prepared"_s,
                       {{u"displayCount"_s, QString::number(frozen->allSnapshots().size())},
                        {u"duration_ms"_s, QString::number(m_started.elapsed())},
                        {u"mode"_s, u"screencapturekit-all"_s}});
    m_deps.setCapturing(false);

    std::vector<InlineAreaScreen> screens;
    for (const InlineAreaScreen& screen : m_services.screens())
        if (screen.displayID && frozen->containsSnapshot(*screen.displayID))
            screens.push_back(screen);
    if (screens.empty()) {
        end(CaptureResult::failure(CaptureError::noDisplayFound()));
        frozen->invalidate();
        m_deps.ended(this);
        return;
    }
    uint32_t primary = m_request.activeDisplayID;
    if (!frozen->containsSnapshot(primary))
        primary = *screens.front().displayID;

    InlineAreaAnnotateRequest inlineRequest;
    inlineRequest.screens = std::move(screens);
    inlineRequest.primaryDisplayID = primary;
    inlineRequest.backdrops = frozen->backdrops();
    inlineRequest.frozenSession = frozen;
    inlineRequest.outputFormat = m_deps.settings->resolvedFormat();
    inlineRequest.context = m_request.context;
    inlineRequest.windowSnapshot = std::move(windowSnapshot);
    inlineRequest.excludeOwnApplication = m_switches.excludeOwnApplication;
    m_services.coordinator->start(inlineRequest, [self = shared_from_this()](CaptureResult result) {
        if (!self->ownerAlive()) {
            self->m_hidden->restore();
            return;
        }
        self->finish(std::move(result));
    });
}

void InlineAreaCaptureFlow::finish(CaptureResult result)
{
    // The session hands its saved files to the after-capture actions itself; here only its end is recorded.
    const CaptureResult published = result;
    end(std::move(result));
    if (const CaptureError* error = published.error())
        m_deps.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Inline area annotate ended"_s,
                           {{u"result"_s, error->description()}});
    m_deps.ended(this);
}

void InlineAreaCaptureFlow::end(CaptureResult result)
{
    m_deps.setAreaSelectionActive(false);
    m_services.recordResult(std::move(result));
    m_hidden->restore();
}
