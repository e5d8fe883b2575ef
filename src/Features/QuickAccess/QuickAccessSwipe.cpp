#include "Features/QuickAccess/QuickAccessSwipe.h"

#include "Features/QuickAccess/QuickAccessLogging.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

bool QuickAccessCardDragPolicy::isPrimaryScrollGesture(double dx, double dy, std::optional<QuickAccessDragScrollAxis> reservedAxis)
{
    if (!std::isfinite(dx) || !std::isfinite(dy) || !reservedAxis)
        return false;
    if (dx * dx + dy * dy < dragOnlyStartDistanceSquared)
        return false;
    if (*reservedAxis == QuickAccessDragScrollAxis::vertical)
        return std::abs(dx) * axisDominanceRatio < std::abs(dy);
    return std::abs(dy) * axisDominanceRatio < std::abs(dx);
}

bool QuickAccessCardDragPolicy::shouldBeginDirectDrag(double dx, double dy, std::optional<QuickAccessDragScrollAxis> reservedAxis)
{
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return false;
    if (dx * dx + dy * dy < dragOnlyStartDistanceSquared)
        return false;
    return !isPrimaryScrollGesture(dx, dy, reservedAxis);
}

QuickAccessCardDragIntent QuickAccessCardDragPolicy::intent(double dx) const
{
    // A NaN compares false everywhere, so it must not fall through to a decision.
    if (!std::isfinite(dx) || std::abs(dx) <= decisionDistance)
        return QuickAccessCardDragIntent::undetermined;
    return dx * dismissDirection > 0 ? QuickAccessCardDragIntent::swipeToDismiss : QuickAccessCardDragIntent::dragToApp;
}

std::optional<double> QuickAccessTrackpadSwipeHelpers::horizontalDelta(double dx, double dy, bool precise, double sensitivity)
{
    if (!precise || !std::isfinite(dx) || !std::isfinite(dy))
        return std::nullopt;
    if (std::abs(dx) < minimumStep || std::abs(dy) * QuickAccessCardDragPolicy::axisDominanceRatio >= std::abs(dx))
        return std::nullopt;
    return dx * sensitivity;
}

bool QuickAccessTrackpadSwipeHelpers::shouldDismiss(double translation, double velocity)
{
    return std::abs(translation) > dismissTranslation || std::abs(velocity) > dismissVelocity;
}

namespace {

// The velocity between the last two samples; kept when the time did not advance.
void updateVelocity(std::optional<std::pair<double, double>>& sample, double& velocity, double translation, double timestamp)
{
    if (sample && timestamp > sample->first)
        velocity = (translation - sample->second) / (timestamp - sample->first);
    sample = std::pair{timestamp, translation};
}

// The drag operation's number as the log has always carried it: copy 1, link 2, move 16.
int loggedOperation(int dropAction)
{
    switch (dropAction) {
    case Qt::CopyAction: return 1;
    case Qt::LinkAction: return 2;
    case Qt::MoveAction: return 16;
    default: return 0;
    }
}

} // namespace

QuickAccessDragMonitor::QuickAccessDragMonitor(DiagnosticLogger& logger, QuickAccessDragMonitorSettings settings,
                                               QuickAccessDragMonitorCallbacks callbacks, QObject* parent)
    : QObject(parent), m_logger(logger), m_settings(std::move(settings)), m_callbacks(std::move(callbacks))
{
    m_scrollEnd.setSingleShot(true);
    m_scrollEnd.setInterval(scrollEndDelayMs);
    connect(&m_scrollEnd, &QTimer::timeout, this, &QuickAccessDragMonitor::scrollPaused);
}

void QuickAccessDragMonitor::update(QuickAccessDragMonitorSettings settings, QuickAccessDragMonitorCallbacks callbacks)
{
    m_settings = std::move(settings);
    m_callbacks = std::move(callbacks);
}

void QuickAccessDragMonitor::press(QPointF position, double timestamp, bool controlHeld, bool inside)
{
    // A control-click is a context click.
    if (controlHeld) {
        resetTracking();
        return;
    }
    if (!inside)
        return;
    m_pressLocation = position;
    m_intent = QuickAccessCardDragIntent::undetermined;
    m_latestVelocity = 0;
    m_lastDragSample = std::pair{timestamp, 0.0};
}

void QuickAccessDragMonitor::move(QPointF position, double timestamp)
{
    if (!m_pressLocation || m_isDragging)
        return;
    const double dx = position.x() - m_pressLocation->x();
    const double dy = position.y() - m_pressLocation->y();
    updateVelocity(m_lastDragSample, m_latestVelocity, dx, timestamp);
    if (m_intent == QuickAccessCardDragIntent::undetermined) {
        if (m_settings.dragOnly) {
            if (!m_settings.dragDropEnabled)
                return;
            if (QuickAccessCardDragPolicy::isPrimaryScrollGesture(dx, dy, m_settings.reservedScrollAxis)) {
                m_intent = QuickAccessCardDragIntent::reservedForScroll;
                return;
            }
            if (QuickAccessCardDragPolicy::shouldBeginDirectDrag(dx, dy, m_settings.reservedScrollAxis)) {
                m_intent = QuickAccessCardDragIntent::dragToApp;
                beginFileDrag();
            }
            return;
        }
        m_intent = QuickAccessCardDragPolicy{m_settings.dismissDirection}.intent(dx);
        if (m_intent == QuickAccessCardDragIntent::dragToApp) {
            if (m_settings.dragDropEnabled)
                beginFileDrag();
            return;
        }
    }
    if (m_intent == QuickAccessCardDragIntent::swipeToDismiss && m_callbacks.onSwipeChanged)
        m_callbacks.onSwipeChanged(dx);
}

void QuickAccessDragMonitor::release(QPointF position)
{
    if (m_pressLocation && m_intent == QuickAccessCardDragIntent::swipeToDismiss && m_callbacks.onSwipeEnded)
        m_callbacks.onSwipeEnded(position.x() - m_pressLocation->x(), m_latestVelocity);
    resetTracking();
}

void QuickAccessDragMonitor::resetTracking()
{
    m_pressLocation.reset();
    m_intent = QuickAccessCardDragIntent::undetermined;
    m_lastDragSample.reset();
    m_latestVelocity = 0;
}

void QuickAccessDragMonitor::beginFileDrag()
{
    if (m_isDragging || m_settings.filePath.isEmpty() || !m_pressLocation)
        return;
    if (!QFileInfo(m_settings.filePath).isFile()) {
        resetTracking();
        return;
    }
    m_isDragging = true;
    if (m_callbacks.onDragStarted)
        m_callbacks.onDragStarted();
    // Logged before the session runs: on X11 QDrag::exec returns only when the drop is over.
    if (m_logger.isEnabled())
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Native file drag started"_s,
                     {{u"fileName"_s, QuickAccessLog::fileName(m_settings.filePath)}});
    const QPointF pressPoint = *m_pressLocation;
    if (m_callbacks.startFileDrag)
        m_callbacks.startFileDrag(m_settings.filePath, pressPoint);
    else
        fileDragEnded(Qt::IgnoreAction);
}

void QuickAccessDragMonitor::fileDragEnded(int operation)
{
    if (!m_isDragging)
        return;
    m_isDragging = false;
    resetTracking();
    const int logged = loggedOperation(operation);
    if (m_logger.isEnabled())
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Native file drag ended"_s,
                     {{u"operation"_s, QString::number(logged)}, {u"success"_s, logged != 0 ? u"true"_s : u"false"_s}});
    if (m_callbacks.onDragEnded)
        m_callbacks.onDragEnded(logged != 0);
}

void QuickAccessDragMonitor::scroll(const QuickAccessScrollSample& sample)
{
    m_scrollEnd.stop();
    if (!sample.inside || !m_settings.twoFingerSwipeToDismissEnabled || m_isDragging || sample.modifierHeld) {
        finishTrackpadSwipe(true);
        return;
    }
    if (sample.momentum) {
        finishTrackpadSwipe(false);
        return;
    }
    if (sample.began)
        resetTrackpadSwipe();
    if (auto step = QuickAccessTrackpadSwipeHelpers::horizontalDelta(sample.dx, sample.dy, sample.precise,
                                                                     m_settings.swipeSensitivity)) {
        *step *= translationMultiplier(m_settings.swipeMode);
        if (!m_trackpadTracking) {
            m_trackpadTracking = true;
            m_accumulatedTrackpadX = 0;
            m_latestTrackpadVelocity = 0;
            m_lastTrackpadSample = std::pair{sample.timestamp, 0.0};
        }
        m_accumulatedTrackpadX += *step;
        updateVelocity(m_lastTrackpadSample, m_latestTrackpadVelocity, m_accumulatedTrackpadX, sample.timestamp);
        if (m_callbacks.onSwipeChanged)
            m_callbacks.onSwipeChanged(m_accumulatedTrackpadX);
    }
    if (sample.ended || sample.cancelled) {
        finishTrackpadSwipe(sample.cancelled);
        return;
    }
    if (m_trackpadTracking)
        m_scrollEnd.start();
}

void QuickAccessDragMonitor::scrollPaused()
{
    m_scrollEnd.stop();
    finishTrackpadSwipe(false);
}

void QuickAccessDragMonitor::resetTrackpadSwipe()
{
    m_trackpadTracking = false;
    m_accumulatedTrackpadX = 0;
    m_lastTrackpadSample.reset();
    m_latestTrackpadVelocity = 0;
}

void QuickAccessDragMonitor::finishTrackpadSwipe(bool cancelled)
{
    if (m_trackpadTracking && m_callbacks.onSwipeEnded) {
        const double translation = m_accumulatedTrackpadX;
        const double velocity = m_latestTrackpadVelocity;
        resetTrackpadSwipe();
        if (!cancelled && QuickAccessTrackpadSwipeHelpers::shouldDismiss(translation, velocity))
            m_callbacks.onSwipeEnded(translation, velocity);
        else
            m_callbacks.onSwipeEnded(0, 0);
        return;
    }
    resetTrackpadSwipe();
}
