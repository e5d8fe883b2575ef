#include "Features/QuickAccess/QuickAccessPanelController.h"

#include "Features/QuickAccess/QuickAccessPanel.h"
#include "Platform/CompositorStatus.h"
#include "Platform/Desktop/MotionPreference.h"
#include "Platform/X11/WindowOpacity.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ScreenUtility.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QParallelAnimationGroup>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFallbackSlackMs = 500;

QVariantAnimation* propertyAnimation(QWidget* target, const QByteArray& property, const QVariant& to,
                                     const QuickAccessPanelGeometry::Transition& timing, QObject* parent)
{
    // The window's opacity only where the platform applies it.
    QVariantAnimation* animation = property == "windowOpacity" ? WindowOpacity::animation(target, parent)
                                                               : new QPropertyAnimation(target, property, parent);
    animation->setEndValue(to);
    animation->setDuration(timing.durationMs);
    animation->setEasingCurve(timing.curve);
    return animation;
}

}  // namespace

QuickAccessPanelEnvironment QuickAccessPanelEnvironment::defaultEnvironment()
{
    return {
        .screens =
            [] {
                QList<QuickAccessPanelScreen> screens;
                const QScreen* primary = QGuiApplication::primaryScreen();
                for (const QScreen* s : QGuiApplication::screens())
                    screens.append({ScreenUtility::displayID(s), s->geometry(), s->availableGeometry(), s == primary});
                return screens;
            },
        .pointer = &ScreenUtility::pointerLocation,
        .reduceMotion = [] { return MotionPreference::shared().reducesMotion(); },
        .compositing = [] { return CompositorStatus::shared().isCompositing(); },
    };
}

QuickAccessPanelController::QuickAccessPanelController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_d(std::move(dependencies))
{
}

QuickAccessPanelController::~QuickAccessPanelController()
{
    delete m_panel.data();
}

void QuickAccessPanelController::deleteWindows()
{
    ++m_transitionToken;
    m_activeTransition.reset();
    delete m_panel.data();
}

// ---- Screens ----

std::optional<QuickAccessPanelScreen> QuickAccessPanelController::activeScreen() const
{
    const QList<QuickAccessPanelScreen> screens = m_d.environment.screens ? m_d.environment.screens() : QList<QuickAccessPanelScreen>{};
    QList<ScreenGeometry> geometry;
    for (const QuickAccessPanelScreen& s : screens)
        geometry.append({s.frame, s.visibleFrame, s.primary});
    const QPoint pointer = m_d.environment.pointer ? m_d.environment.pointer() : QPoint();
    const auto index = ScreenUtility::activeScreenIndex(geometry, pointer);
    if (!index)
        return std::nullopt;
    return screens[*index];
}

std::optional<QuickAccessPanelScreen> QuickAccessPanelController::anchoredScreen() const
{
    if (m_anchoredDisplay && m_d.environment.screens)
        for (const QuickAccessPanelScreen& s : m_d.environment.screens())
            if (s.id == *m_anchoredDisplay)
                return s;
    return activeScreen();
}

QRectF QuickAccessPanelController::primaryFrame() const
{
    const QList<QuickAccessPanelScreen> screens = m_d.environment.screens ? m_d.environment.screens() : QList<QuickAccessPanelScreen>{};
    for (const QuickAccessPanelScreen& s : screens)
        if (s.primary)
            return s.frame;
    return screens.isEmpty() ? QRectF() : QRectF(screens.first().frame);
}

QuickAccessPanelGeometry::Placement QuickAccessPanelController::placementOn(const QuickAccessPanelScreen& screen, QSizeF size) const
{
    return QuickAccessPanelGeometry::placement(m_position, size, screen.visibleFrame, primaryFrame());
}

bool QuickAccessPanelController::reduceMotion() const
{
    return m_d.environment.reduceMotion && m_d.environment.reduceMotion();
}

std::optional<QRect> QuickAccessPanelController::restingFrame() const
{
    if (!m_panel)
        return std::nullopt;
    const auto screen = anchoredScreen();
    if (!screen)
        return std::nullopt;
    return placementOn(*screen, m_size).target.toRect();
}

// ---- Transitions ----

void QuickAccessPanelController::runTransition(Phase phase, const QuickAccessPanelGeometry::Transition& timing,
                                               QAbstractAnimation* animation, std::function<void()> done)
{
    m_activeTransition = phase;
    const uint64_t token = ++m_transitionToken;
    auto finish = [self = QPointer(this), token, done = std::move(done)] {
        if (!self || self->m_transitionToken != token)
            return;
        ++self->m_transitionToken;
        self->m_activeTransition.reset();
        if (done)
            done();
    };
    connect(animation, &QAbstractAnimation::finished, this, finish);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    QTimer::singleShot(timing.nominalMs + kFallbackSlackMs, this, finish);
}

void QuickAccessPanelController::slideIn(const QuickAccessPanelScreen& screen, QSizeF size)
{
    const auto place = placementOn(screen, size);
    const auto timing = QuickAccessPanelGeometry::transition(QuickAccessPanelGeometry::Movement::show, false);
    m_panel->setGeometry(place.offscreen.toRect());
    WindowOpacity::set(*m_panel, 1);
    m_panel->show();
    m_panel->raise();
    auto* slide = propertyAnimation(m_panel, "pos", place.target.toRect().topLeft(), timing, m_panel);
    runTransition(Phase::entering, timing, slide, [this] { handMetrics(); });
}

void QuickAccessPanelController::closePanel(QuickAccessPanel* panel)
{
    if (!panel)
        return;
    panel->close();
    panel->deleteLater();
}

void QuickAccessPanelController::forceClosePanel(const QString& reason)
{
    ++m_transitionToken;
    m_activeTransition.reset();
    if (m_panel) {
        closePanel(m_panel);
        m_panel = nullptr;
    }
    m_d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::ui, u"Quick access panel force-closed"_s,
                   {{u"reason"_s, reason}});
}

void QuickAccessPanelController::handMetrics()
{
    // A panel shortened to its screen takes clicks only over the cards it has room for.
    if (m_panel)
        m_panel->updatePassthroughRegion(
            QuickAccessPanelGeometry::cardsThatFit(m_visibleItemCount, m_overlayScale, m_panel->height()), m_overlayScale);
}

// ---- Operations ----

void QuickAccessPanelController::show(QSizeF size, int visibleItemCount, double scale)
{
    if (m_panel || m_activeTransition)
        forceClosePanel(u"show superseded existing panel or transition"_s);
    m_visibleItemCount = visibleItemCount;
    m_overlayScale = scale;
    const auto screen = activeScreen();
    if (!screen)
        return;
    m_anchoredDisplay = screen->id;
    m_size = size;
    const auto place = placementOn(*screen, size);
    const bool compositing = !m_d.environment.compositing || m_d.environment.compositing();
    m_panel = new QuickAccessPanel(place.target.toRect(), !compositing);
    if (m_d.makeContent)
        m_panel->setContent(m_d.makeContent(m_panel));
    handMetrics();
    if (reduceMotion()) {
        const auto timing = QuickAccessPanelGeometry::transition(QuickAccessPanelGeometry::Movement::show, true);
        WindowOpacity::set(*m_panel, 0);
        m_panel->show();
        m_panel->raise();
        propertyAnimation(m_panel, "windowOpacity", 1.0, timing, m_panel)->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        slideIn(*screen, size);
    }
}

void QuickAccessPanelController::hide()
{
    if (!m_panel) {
        m_activeTransition.reset();
        return;
    }
    if (m_activeTransition == Phase::entering) {
        forceClosePanel(u"hide interrupted enter transition"_s);
        return;
    }
    if (m_activeTransition == Phase::exiting)
        return;
    const bool reduced = reduceMotion();
    const auto timing = QuickAccessPanelGeometry::transition(QuickAccessPanelGeometry::Movement::hide, reduced);
    QPointer<QuickAccessPanel> panel = m_panel;
    auto* group = new QParallelAnimationGroup(panel);
    group->addAnimation(propertyAnimation(panel, "windowOpacity", timing.endOpacity, timing, group));
    if (!reduced)
        if (const auto screen = anchoredScreen())
            group->addAnimation(propertyAnimation(panel, "pos", placementOn(*screen, m_size).offscreen.toRect().topLeft(), timing, group));
    runTransition(Phase::exiting, timing, group, [this, panel] {
        closePanel(panel);
        if (m_panel == panel)
            m_panel = nullptr;
    });
}

void QuickAccessPanelController::moveToActiveScreenIfNeeded()
{
    if (!m_panel || m_activeTransition == Phase::exiting)
        return;
    const auto screen = activeScreen();
    if (!screen || m_anchoredDisplay == screen->id)
        return;
    m_anchoredDisplay = screen->id;
    ++m_transitionToken;
    m_activeTransition.reset();
    if (reduceMotion()) {
        m_panel->setGeometry(placementOn(*screen, m_size).target.toRect());
        handMetrics();
    } else {
        slideIn(*screen, m_size);
    }
}

void QuickAccessPanelController::updatePosition(QuickAccessPosition position)
{
    m_position = position;
    if (!m_panel || m_activeTransition)
        return;
    const auto screen = anchoredScreen();
    if (!screen)
        return;
    const QPoint target = placementOn(*screen, m_size).target.toRect().topLeft();
    if (reduceMotion()) {
        m_panel->move(target);
        handMetrics();
        return;
    }
    const auto timing = QuickAccessPanelGeometry::transition(QuickAccessPanelGeometry::Movement::cornerChange, false);
    auto* move = propertyAnimation(m_panel, "pos", target, timing, m_panel);
    connect(move, &QAbstractAnimation::finished, this, [this] { handMetrics(); });
    move->start(QAbstractAnimation::DeleteWhenStopped);
}

void QuickAccessPanelController::updateSize(QSizeF size)
{
    if (!m_panel || m_activeTransition)
        return;
    const auto screen = anchoredScreen();
    if (!screen)
        return;
    m_size = size;
    m_panel->setGeometry(placementOn(*screen, size).target.toRect());
    handMetrics();
}

void QuickAccessPanelController::updateInteractionMetrics(int visibleItemCount, double scale)
{
    m_visibleItemCount = visibleItemCount;
    m_overlayScale = scale;
    handMetrics();
}

void QuickAccessPanelController::suspendMouseMonitors()
{
    if (m_panel)
        m_panel->suspendMouseMonitors();
}

void QuickAccessPanelController::resumeMouseMonitors()
{
    if (m_panel)
        m_panel->resumeMouseMonitors();
}

void QuickAccessPanelController::reinstallMouseMonitors()
{
    if (m_panel)
        m_panel->reinstallMouseMonitors();
}
