#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"

#include "Features/Annotate/InlineOutput/CaptureOutputPanel.h"

#include <QApplication>

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineArea/InlineAreaOverlayChrome.h"
#include "Platform/InlineSessionPlatform.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionMagnifier.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ApplicationEnd.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

InlineAreaAnnotateCoordinator::InlineAreaAnnotateCoordinator(
    EnvironmentFactory makeEnvironment, std::chrono::milliseconds keepDrawingMemory)
    : m_makeEnvironment(std::move(makeEnvironment))
    , m_keepDrawingMemory(keepDrawingMemory)
{
}

InlineAreaAnnotateCoordinator::~InlineAreaAnnotateCoordinator()
{
    *m_alive = false;
    deleteWindows();
}

void InlineAreaAnnotateCoordinator::deleteWindows()
{
    QList<QPointer<InlineAreaAnnotatePanel>> panels = m_activeWindows + m_closingPanels + m_releasedPanels + m_idlePanels;
    closeActiveWindows();
    m_closingPanels.clear();
    m_releasedPanels.clear();
    m_idlePanels.clear();
    // At once rather than deferred, so no panel (and no session it holds) outlives its owner; after
    // the application object is gone the process is ending and the widgets cannot be deleted.
    if (!QCoreApplication::instance())
        return;
    for (const QPointer<InlineAreaAnnotatePanel>& panel : panels)
        if (panel)
            delete panel.data();
}

InlineAreaAnnotateCoordinator& InlineAreaAnnotateCoordinator::shared()
{
    static InlineAreaAnnotateCoordinator coordinator([] {
        static const std::shared_ptr<InlineSessionPlatform> platform = PlatformServices::shared().makeInlineSession();
        return InlineAreaSessionEnvironment{UserDefaults::shared(), DiagnosticLogger::shared(), platform};
    });
    // Outlives the application object; its panels go while that still exists.
    [[maybe_unused]] static const bool deletedAtEnd = (ApplicationEnd::add([] { coordinator.deleteWindows(); }), true);
    return coordinator;
}

QList<InlineAreaAnnotatePanel*> InlineAreaAnnotateCoordinator::activeWindows() const
{
    QList<InlineAreaAnnotatePanel*> panels;
    for (const QPointer<InlineAreaAnnotatePanel>& panel : m_activeWindows)
        if (panel)
            panels.append(panel);
    return panels;
}

void InlineAreaAnnotateCoordinator::closeActiveWindows()
{
    const QList<QPointer<InlineAreaAnnotatePanel>> panels = std::exchange(m_activeWindows, {});
    for (const QPointer<InlineAreaAnnotatePanel>& panel : panels)
        if (panel)
            InlineAreaAnnotatePanel::closeKeepingNativeWindow(*panel);
    if (m_platform)
        restorePreviouslyActiveWindow(*m_platform);
}

void InlineAreaAnnotateCoordinator::recycle(InlineAreaAnnotatePanel* panel,
                                            const std::weak_ptr<InlineAreaAnnotateSession>& session)
{
    panel->releaseSession(m_keepDrawingMemory);
    m_releasedPanels.append(panel);
    if (!session.expired())
        return;  // another panel, or a running output, still holds the session
    for (const QPointer<InlineAreaAnnotatePanel>& released : std::exchange(m_releasedPanels, {})) {
        if (!released || released->hasSession())
            continue;
        const bool taken = std::ranges::any_of(m_idlePanels, [&](const QPointer<InlineAreaAnnotatePanel>& idle) {
            return idle && idle->geometry() == released->geometry() && idle->screen() == released->screen();
        });
        if (taken)
            released->deleteLater();
        else
            m_idlePanels.append(released);
    }
}

void InlineAreaAnnotateCoordinator::parkPanels(const QList<QScreen*>& screens)
{
    for (QScreen* screen : screens) {
        // The mode bar and the loupe drawn once ahead: the first text laid out in the process loads
        // the font database and the fonts' fallbacks, the first bar drawn its symbols and shadow,
        // the first loupe its fonts' glyphs and its shadow.
        if (screen) {
            InlineAreaModeBar::drawAhead(screen->devicePixelRatio());
            AreaSelectionMagnifier::drawAhead(screen->devicePixelRatio());
        }
        const bool waiting = screen && std::ranges::any_of(m_idlePanels, [screen](const QPointer<InlineAreaAnnotatePanel>& idle) {
            return idle && idle->screen() == screen && idle->geometry() == screen->geometry();
        });
        if (screen && !waiting)
            m_idlePanels.append(new InlineAreaAnnotatePanel(*screen, m_keepDrawingMemory));
    }
}

void InlineAreaAnnotateCoordinator::restoreParkedDrawingMemory(const QList<QScreen*>& screens)
{
    parkPanels(screens);
    for (const QPointer<InlineAreaAnnotatePanel>& idle : m_idlePanels)
        if (idle)
            idle->restoreDrawingMemory();
}

InlineAreaAnnotatePanel* InlineAreaAnnotateCoordinator::takeIdlePanel(const InlineAreaAnnotateDisplay& display)
{
    const QRect geometry = InlineAreaAnnotatePanel::geometryFor(display);
    for (qsizetype i = 0; i < m_idlePanels.size(); ++i) {
        InlineAreaAnnotatePanel* panel = m_idlePanels[i];
        if (panel && panel->geometry() == geometry && (!display.qtScreen || panel->screen() == display.qtScreen)) {
            m_idlePanels.removeAt(i);
            return panel;
        }
    }
    return nullptr;
}

void InlineAreaAnnotateCoordinator::restorePreviouslyActiveWindow(InlineSessionPlatform& platform)
{
    const std::optional<uint32_t> window = std::exchange(m_previouslyActiveWindow, std::nullopt);
    // An output panel the session opened has the keyboard now, and keeps it.
    if (qobject_cast<CaptureOutputPanel*>(QApplication::activeWindow()))
        return;
    if (window)
        platform.activateWindow(*window);
}

void InlineAreaAnnotateCoordinator::start(const InlineAreaAnnotateRequest& request, Completion onComplete)
{
    closeActiveWindows();

    std::vector<InlineAreaScreen> screens;
    for (const InlineAreaScreen& screen : request.screens)
        if (screen.displayID && request.backdrops.contains(*screen.displayID))
            screens.push_back(screen);
    if (screens.empty()) {
        if (onComplete)
            onComplete(CaptureResult::failure(CaptureError::noDisplayFound()));
        return;
    }

    InlineAreaSessionEnvironment environment = m_makeEnvironment();
    m_platform = environment.platform;
    m_previouslyActiveWindow = m_platform->activeWindow();

    // The session's completion gives the focus back while the coordinator lives, then answers.
    std::weak_ptr<bool> alive = m_alive;
    auto completion = [this, alive, platform = m_platform, onComplete = std::move(onComplete)](CaptureResult result) {
        if (!alive.expired())
            restorePreviouslyActiveWindow(*platform);
        if (onComplete)
            onComplete(std::move(result));
    };

    // A display lies where its frozen image was taken (its top-left corner there), at the size Qt
    // gives its screen. Qt keeps each screen's top-left corner in device pixels, so above scale 1
    // its frames leave gaps between neighbours; the frozen frames do not. Where a screen has a
    // scale of its own (QT_SCREEN_SCALE_FACTORS) its size differs from the frozen frame's, which
    // has the one scale of every display.
    const auto frozenFrame = [&request](const InlineAreaScreen& screen) {
        if (request.frozenSession)
            if (const auto it = request.frozenSession->allSnapshots().find(*screen.displayID);
                it != request.frozenSession->allSnapshots().end() && !it->second.screenFrame.isEmpty()) {
                const QRectF& taken = it->second.screenFrame;
                const QSizeF size = screen.frame.isEmpty() ? taken.size() : screen.frame.size();
                // Qt rounds a fractional scale's size in points (1280 px at 1.5 is 853 points, not
                // 853.33): that alone is no scale of its own, and the frame taken stays exact.
                if (InlineAreaAnnotateSession::sameSizeButRounding(size, taken.size()))
                    return taken;
                return QRectF(taken.left(), taken.bottom() - size.height(), size.width(), size.height());
            }
        return screen.frame;
    };
    QList<QRectF> frames;
    for (const InlineAreaScreen& screen : screens)
        frames.append(frozenFrame(screen));
    const QRectF desktop = InlineAreaAnnotateSession::desktopFrameFor(frames);

    QList<InlineAreaAnnotateDisplay> displays;
    for (const InlineAreaScreen& screen : screens) {
        const auto backdrop = request.backdrops.find(*screen.displayID);
        if (backdrop == request.backdrops.end() || backdrop->second.image.isNull())
            continue;
        InlineAreaAnnotateDisplay display;
        display.displayID = *screen.displayID;
        display.screenFrame = frozenFrame(screen);
        display.qtFrame = screen.frame;
        display.localFrame = InlineAreaAnnotateSession::localFrame(display.screenFrame, desktop);
        display.controlInsets = InlineAreaControlInsets(
            display.screenFrame, InlineAreaAnnotateSession::mappedRect(screen.visibleFrame, screen.frame, display.screenFrame));
        // Painted as it is: no copy of the frame per session.
        display.backdropImage = backdrop->second.image;
        display.qtScreen = screen.qtScreen;
        displays.append(display);
    }
    if (displays.isEmpty()) {
        completion(CaptureResult::failure(CaptureError::noDisplayFound()));
        return;
    }

    auto session = std::make_shared<InlineAreaAnnotateSession>(
        std::move(environment), request.primaryDisplayID, desktop, displays, request.frozenSession, request.outputFormat,
        request.context, request.windowSnapshot, request.excludeOwnApplication, std::move(completion));
    m_session = session;

    // Panels still waiting for their old session, and idle ones no display of this session fits,
    // are not kept any longer.
    for (const QPointer<InlineAreaAnnotatePanel>& released : std::exchange(m_releasedPanels, {}))
        if (released)
            released->deleteLater();
    QList<InlineAreaAnnotatePanel*> panels;
    for (const InlineAreaAnnotateDisplay& display : displays) {
        if (InlineAreaAnnotatePanel* idle = takeIdlePanel(display)) {
            idle->reuse(display, session);
            panels.append(idle);
        } else {
            panels.append(new InlineAreaAnnotatePanel(display, session));
        }
    }
    for (const QPointer<InlineAreaAnnotatePanel>& idle : std::exchange(m_idlePanels, {}))
        if (idle)
            idle->deleteLater();
    for (InlineAreaAnnotatePanel* panel : panels)
        m_activeWindows.append(panel);

    bool madeKey = false;
    for (InlineAreaAnnotatePanel* panel : panels) {
        QPointer<InlineAreaAnnotatePanel> weakPanel(panel);
        panel->setOnClose([this, alive, weakPanel, weakSession = std::weak_ptr<InlineAreaAnnotateSession>(session)] {
            if (alive.expired() || !weakPanel)
                return;
            m_activeWindows.removeAll(weakPanel);
            // A closing panel deleted before its turn came never leaves the list by itself.
            m_closingPanels.removeAll(QPointer<InlineAreaAnnotatePanel>());
            m_closingPanels.append(weakPanel);
            // The close runs inside the session's own call stack: the panel lets go of it afterwards.
            QTimer::singleShot(0, weakPanel, [this, alive, weakPanel, weakSession] {
                if (alive.expired())
                    return;
                m_closingPanels.removeAll(weakPanel);
                if (weakPanel && !weakPanel->isVisible() && !m_activeWindows.contains(weakPanel))
                    recycle(weakPanel, weakSession);
            });
        });
        panel->orderFrontRegardless();
        session->attach(panel);
        if (panel->displayID() == request.primaryDisplayID) {
            panel->makeKey();
            madeKey = true;
        }
    }
    if (!madeKey)
        panels.first()->makeKey();
}
