#include "Features/History/HistoryFloatingPanelController.h"

#include "Features/History/HistoryFloatingContainerView.h"
#include "Features/History/HistoryFloatingPanel.h"
#include "Features/History/HistoryFloatingPanelGeometry.h"
#include "Platform/CompositorStatus.h"
#include "Platform/Desktop/MotionPreference.h"
#include "Platform/X11/WindowOpacity.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr double kShowSeconds = 0.22, kReducedShowSeconds = 0.18;
constexpr double kHideSeconds = 0.18, kReducedHideSeconds = 0.14;
constexpr double kRelayoutSeconds = 0.18, kRepositionSeconds = 0.25;

}  // namespace

HistoryPanelEnvironment HistoryPanelEnvironment::desktop()
{
    return {
        .screens = [] { return ScreenUtility::currentScreens(); },
        .pointer = [] { return ScreenUtility::pointerLocation(); },
        .reduceMotion = [] { return MotionPreference::shared().reducesMotion(); },
        .compositing = [] { return CompositorStatus::shared().isCompositing(); },
    };
}

HistoryFloatingPanelController::HistoryFloatingPanelController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_d(std::move(dependencies))
{
    if (!m_d.animator)
        m_d.animator = std::make_shared<QtHistoryPanelAnimator>();
}

HistoryFloatingPanelController::~HistoryFloatingPanelController()
{
    if (m_container)
        m_container->takeContent();
    delete m_panel;
    for (const QPointer<HistoryFloatingPanel>& retired : std::as_const(m_retiredPanels))
        delete retired.data();
}

HistoryFloatingPanel* HistoryFloatingPanelController::panel() const
{
    return m_panel;
}

HistoryFloatingContainerView* HistoryFloatingPanelController::containerView() const
{
    return m_container;
}

QRect HistoryFloatingPanelController::targetFrame(QSizeF size, HistoryPanelPosition position) const
{
    const QList<ScreenGeometry> screens = m_d.environment.screens ? m_d.environment.screens() : QList<ScreenGeometry>{};
    const QPoint pointer = m_d.environment.pointer ? m_d.environment.pointer() : QPoint();
    const std::optional<qsizetype> active = ScreenUtility::activeScreenIndex(screens, pointer);
    if (!active)
        return QRectF(QPointF(), size).toRect();
    // Any height flips there and back alike; the primary screen's is the one the spaces share.
    double primaryHeight = screens[*active].frame.height();
    for (const ScreenGeometry& screen : screens)
        if (screen.primary)
            primaryHeight = screen.frame.height();
    return HistoryFloatingPanelGeometry::frame(size, QRectF(screens[*active].visibleFrame), primaryHeight, position).toRect();
}

bool HistoryFloatingPanelController::reduceMotion() const
{
    return m_d.environment.reduceMotion && m_d.environment.reduceMotion();
}

void HistoryFloatingPanelController::animate(const HistoryPanelAnimation& animation, std::function<void()> done)
{
    if (m_panel)
        m_d.animator->animate(*m_panel, animation, std::move(done));
}

void HistoryFloatingPanelController::show(QWidget* content, QSizeF size, HistoryPanelPosition position, double cornerRadius)
{
    requestShow({content, size, position, cornerRadius});
}

void HistoryFloatingPanelController::requestShow(Presentation presentation)
{
    m_pendingHide = false;
    switch (m_state) {
    case State::hidden:
        performShow(presentation);
        break;
    case State::showing:
    case State::hiding:
        m_pendingPresentation = std::move(presentation);
        break;
    case State::visible:
        applyPresentation(presentation, !reduceMotion());
        break;
    }
}

void HistoryFloatingPanelController::hide()
{
    m_pendingPresentation.reset();
    switch (m_state) {
    case State::showing:
        m_pendingHide = true;
        break;
    case State::visible:
        performHide();
        break;
    case State::hidden:
    case State::hiding:
        break;
    }
}

void HistoryFloatingPanelController::performShow(const Presentation& presentation)
{
    m_position = presentation.position;
    const QRect target = targetFrame(presentation.size, m_position);
    const bool translucent = !m_d.environment.compositing || m_d.environment.compositing();
    auto* panel = new HistoryFloatingPanel(target, translucent);
    panel->updateWindowLevel(m_isPinned);
    QPointer<HistoryFloatingPanelController> self(this);
    panel->onDidResignKey = [self, panel] {
        if (self)
            self->handlePanelDidResignKey(panel);
    };
    if (m_d.configurePanel)
        m_d.configurePanel(*panel);
    auto* container = new HistoryFloatingContainerView(m_d.defaults, m_d.theme, translucent);
    panel->setContentView(container);
    container->setContent(presentation.content);
    m_panel = panel;
    m_container = container;
    updatePanelChrome(presentation.cornerRadius);
    m_state = State::showing;

    const bool reduced = reduceMotion();
    WindowOpacity::set(*panel, 0);
    panel->setGeometry(reduced ? target : HistoryFloatingPanelGeometry::transitionFrame(QRectF(target), m_position, true).toRect());
    panel->show();
    panel->raise();
    panel->activateWindow();
    HistoryPanelAnimation animation;
    animation.opacity = 1.0;
    if (reduced) {
        animation.seconds = kReducedShowSeconds;
        animation.easing = HistoryPanelEasing::easeOut();
    } else {
        animation.frame = target;
        animation.seconds = kShowSeconds;
        animation.easing = HistoryPanelEasing::cubicBezier(0.22, 1.0, 0.36, 1.0);
    }
    animate(animation, [self] {
        if (self)
            self->finishShow();
    });
}

void HistoryFloatingPanelController::finishShow()
{
    if (m_state != State::showing)
        return;
    m_state = State::visible;
    if (m_pendingReposition) {
        m_pendingReposition = false;
        repositionPanel();
    }
    if (m_pendingHide) {
        m_pendingHide = false;
        performHide();
    } else if (m_pendingPresentation) {
        Presentation next = std::move(*m_pendingPresentation);
        m_pendingPresentation.reset();
        requestShow(std::move(next));
    }
}

void HistoryFloatingPanelController::performHide()
{
    if (!m_panel) {
        m_state = State::hidden;
        return;
    }
    m_state = State::hiding;
    m_pendingReposition = false;
    const bool reduced = reduceMotion();
    HistoryPanelAnimation animation;
    animation.opacity = 0.0;
    animation.seconds = reduced ? kReducedHideSeconds : kHideSeconds;
    animation.easing = HistoryPanelEasing::easeIn();
    if (!reduced)
        animation.frame = HistoryFloatingPanelGeometry::transitionFrame(QRectF(m_panel->geometry()), m_position, false).toRect();
    QPointer<HistoryFloatingPanelController> self(this);
    animate(animation, [self] {
        if (self)
            self->finishHide();
    });
}

void HistoryFloatingPanelController::finishHide()
{
    if (m_state != State::hiding)
        return;
    if (m_container)
        m_container->takeContent();
    if (HistoryFloatingPanel* panel = m_panel) {
        panel->onDidResignKey = nullptr;
        panel->hide();
        // Not from inside its own animation's end.
        panel->deleteLater();
        m_retiredPanels.removeIf([](const QPointer<HistoryFloatingPanel>& p) { return p.isNull(); });
        m_retiredPanels.append(panel);
    }
    m_panel = nullptr;
    m_container = nullptr;
    m_state = State::hidden;
    if (m_pendingPresentation) {
        Presentation next = std::move(*m_pendingPresentation);
        m_pendingPresentation.reset();
        performShow(next);
    }
}

void HistoryFloatingPanelController::applyPresentation(const Presentation& presentation, bool animated)
{
    if (!m_panel)
        return;
    m_position = presentation.position;
    updatePanelChrome(presentation.cornerRadius);
    const QRect target = targetFrame(presentation.size, m_position);
    if (!animated) {
        m_panel->setGeometry(target);
        return;
    }
    HistoryPanelAnimation animation;
    animation.frame = target;
    animation.seconds = kRelayoutSeconds;
    animation.easing = HistoryPanelEasing::cubicBezier(0.2, 0.9, 0.3, 1.0);
    animate(animation, {});
}

void HistoryFloatingPanelController::updatePosition(HistoryPanelPosition position)
{
    m_position = position;
    repositionPanel();
}

void HistoryFloatingPanelController::repositionPanel()
{
    if (!m_panel || m_state == State::hiding)
        return;
    // The show animation runs to its end first; the move follows it.
    if (m_state == State::showing) {
        m_pendingReposition = true;
        return;
    }
    const QRect target = targetFrame(QSizeF(m_panel->size()), m_position);
    if (reduceMotion()) {
        m_panel->move(target.topLeft());
        return;
    }
    HistoryPanelAnimation animation;
    animation.frame = target;
    animation.seconds = kRepositionSeconds;
    animation.easing = HistoryPanelEasing::easeInEaseOut();
    animate(animation, {});
}

void HistoryFloatingPanelController::updatePinnedState(bool isPinned)
{
    m_isPinned = isPinned;
    if (m_panel)
        m_panel->updateWindowLevel(isPinned);
}

void HistoryFloatingPanelController::focusPanel()
{
    if (!m_panel || m_panel->isActiveWindow())
        return;
    m_panel->raise();
    m_panel->activateWindow();
}

void HistoryFloatingPanelController::updatePanelChrome(double cornerRadius)
{
    if (m_container)
        m_container->setCornerRadius(cornerRadius);
    if (m_panel)
        m_panel->applyCornerRadius(cornerRadius);
}

void HistoryFloatingPanelController::handlePanelDidResignKey(const HistoryFloatingPanel* from)
{
    // A closed panel's late report is not about the panel shown now.
    if (from != m_panel || !isPresenting())
        return;
    if (onPanelDidResignKey)
        onPanelDidResignKey();
}
