#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"

#include "Features/Annotate/InlineArea/InlineAreaMagnifierHostView.h"
#include "Features/Annotate/InlineArea/InlineAreaOverlayChrome.h"
#include "Services/Capture/SmartElement/SmartElementQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/CaptureMagnifier.h"

#include <QCoreApplication>
#include <QCursor>

using namespace Qt::StringLiterals;

// Hover detection: while selecting and between drags, what a plain click would take: the window
// candidate under the pointer (from the snapshot taken at the start, so it matches the frozen
// picture), the UI element under it in element mode, else the display. Also the pointer state
// the magnifier and the cursor hiding follow.

namespace {

bool sameWindow(const std::optional<WindowSelectionCandidate>& a, const std::optional<WindowSelectionCandidate>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || a->target.windowID == b->target.windowID;
}

}  // namespace

void InlineAreaAnnotateSession::subscribeToSmartElementHighlights()
{
    QObject::disconnect(m_smartElementSubscription);
    m_smartElementSubscription = {};
    if (!m_env.smartElements)
        return;
    // The service serves other capture modes too: only answers for this session's element mode count.
    m_smartElementSubscription = connect(m_env.smartElements, &SmartElementQueryService::elementDetected, this,
                                         [this](const std::optional<QRectF>& frame) {
                                             if (m_phase != InlineAreaAnnotatePhase::selecting
                                                 || m_detectionMode != InlineAreaDetectionMode::element)
                                                 return;
                                             m_hoveredSmartElementRect = frame;
                                             refreshHoverHighlight();
                                         });
}

void InlineAreaAnnotateSession::cancelSmartElementQueries()
{
    // Once per session: a session released after a newer one started leaves that one's queries alone.
    if (!m_smartElementSubscription)
        return;
    QObject::disconnect(m_smartElementSubscription);
    m_smartElementSubscription = {};
    m_env.smartElements->cancelPendingQueries();
}

void InlineAreaAnnotateSession::updatePointer(QPointF desktopPoint)
{
    if (m_phase != InlineAreaAnnotatePhase::selecting)
        return;
    setSelectionPointerLocation(desktopPoint);
    if (const std::optional<uint32_t> id = displayIDContainingDesktopPoint(desktopPoint); id && id != m_pointerDisplayID)
        setPointerDisplayID(id);
    // The hover target stays put during a drag and while the pointer is over the mode bar. The
    // session has a move before the bar does, so the bars' places decide at once.
    if (m_selectionStartPoint)
        return;
    if (const std::optional<bool> over = isOverModeBar(desktopPoint))
        setPointerOverChrome(*over);
    if (!m_isPointerOverChrome)
        updateHover(desktopPoint);
}

void InlineAreaAnnotateSession::registerModeBar(InlineAreaModeBar& bar, uint32_t displayID)
{
    m_modeBars[displayID] = &bar;
}

std::optional<bool> InlineAreaAnnotateSession::isOverModeBar(QPointF desktopPoint) const
{
    bool known = false;
    for (const auto& [displayID, bar] : m_modeBars) {
        const InlineAreaAnnotateDisplay* onDisplay = display(displayID);
        if (!bar || !onDisplay)
            continue;
        known = true;
        // The bar's frame is in its display's view space.
        if (!bar->isHidden() && bar->frame().contains(desktopPoint - onDisplay->localFrame.topLeft()))
            return true;
    }
    return known ? std::optional<bool>(false) : std::nullopt;
}

void InlineAreaAnnotateSession::pointerExited(const QRectF& displayLocalFrame)
{
    if (m_phase != InlineAreaAnnotatePhase::selecting || m_selectionStartPoint || !m_selectionPointerLocation
        || !frameContainsClosure(displayLocalFrame, *m_selectionPointerLocation))
        return;
    if (!windows().isEmpty()) {
        const std::optional<QPointF> mouse = currentDesktopMouseLocation();
        if (mouse && displayIDContainingDesktopPoint(*mouse)) {
            updatePointer(*mouse);
            return;
        }
    }
    // Off every display: the magnifier goes, the highlight and the pointer's display stay.
    setSelectionPointerLocation(std::nullopt);
}

void InlineAreaAnnotateSession::setPointerOverChrome(bool over)
{
    if (over == m_isPointerOverChrome)
        return;
    setPointerOverChromeValue(over);
    if (m_phase == InlineAreaAnnotatePhase::selecting) {
        if (over) {
            showSystemCursor();
            setPanelCursor(Qt::ArrowCursor);
        } else {
            hideSystemCursor();
        }
    }
    renderPointerChrome();
}

void InlineAreaAnnotateSession::toggleDetectionMode()
{
    const InlineAreaDetectionMode mode =
        m_detectionMode == InlineAreaDetectionMode::window ? InlineAreaDetectionMode::element : InlineAreaDetectionMode::window;
    setDetectionMode(mode);
    m_env.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Inline area detection mode toggled"_s,
                     {{u"mode"_s, mode == InlineAreaDetectionMode::window ? u"window"_s : u"element"_s}});
    m_hoveredSmartElementRect.reset();
    if (m_env.smartElements) {
        // The mode changes whether or not the accessibility bus answers; without it no element is found.
        if (mode == InlineAreaDetectionMode::element)
            m_env.smartElements->ensureAccessibilityPermission();
        else
            m_env.smartElements->cancelPendingQueries();
    }
    configureDetectionHint();
    if (m_selectionPointerLocation && !m_selectionStartPoint)
        updateHover(*m_selectionPointerLocation);
}

void InlineAreaAnnotateSession::selectHoveredTarget()
{
    if (m_phase != InlineAreaAnnotatePhase::selecting || !m_hoverHighlightRect)
        return;
    const QRectF target = *m_hoverHighlightRect;
    clearHover();
    beginAnnotating(target);
}

void InlineAreaAnnotateSession::clearHover()
{
    m_hoveredWindowCandidate.reset();
    m_hoveredSmartElementRect.reset();
    m_lastHoverScreenPoint.reset();
    setHoverHighlightRect(std::nullopt);
}

QString InlineAreaAnnotateSession::detectionHintText() const
{
    return m_detectionMode == InlineAreaDetectionMode::window ? L10n::CaptureMagnifier::detectUIElementsHint()
                                                              : L10n::CaptureMagnifier::detectWindowsHint();
}

void InlineAreaAnnotateSession::updateHover(QPointF desktopPoint)
{
    const QPointF h = screenPoint(desktopPoint);
    m_lastHoverScreenPoint = h;
    std::optional<WindowSelectionCandidate> candidate = m_windowSelectionSnapshot.hitTest(h);
    if (!sameWindow(candidate, m_hoveredWindowCandidate)) {
        // An element of the previous window is never shown over a new one.
        m_hoveredWindowCandidate = std::move(candidate);
        m_hoveredSmartElementRect.reset();
    }
    if (m_detectionMode == InlineAreaDetectionMode::element)
        requestSmartElement(h, m_hoveredWindowCandidate ? m_hoveredWindowCandidate->target.ownerPID : std::nullopt);
    refreshHoverHighlight();
}

void InlineAreaAnnotateSession::requestSmartElement(QPointF screenPoint, std::optional<int32_t> pid)
{
    // The program's own windows and the desktop background are never searched.
    if (!pid || *pid == QCoreApplication::applicationPid()) {
        m_hoveredSmartElementRect.reset();
        return;
    }
    if (!m_env.smartElements)
        return;
    // Top-left global points: flipped about the main display, whose bottom-left is the origin.
    const InlineAreaAnnotateDisplay* main = display(m_primaryDisplayID);
    for (const InlineAreaAnnotateDisplay& candidate : m_displays)
        if (candidate.screenFrame.topLeft() == QPointF(0, 0))
            main = &candidate;
    const double mainHeight = main ? main->screenFrame.height() : 0;
    m_env.smartElements->updateLocation({screenPoint.x(), mainHeight - screenPoint.y()}, pid);
}

void InlineAreaAnnotateSession::refreshHoverHighlight()
{
    std::optional<QRectF> target;
    if (m_phase == InlineAreaAnnotatePhase::selecting && m_lastHoverScreenPoint) {
        if (m_detectionMode == InlineAreaDetectionMode::element && m_hoveredSmartElementRect)
            target = m_hoveredSmartElementRect;
        else if (m_hoveredWindowCandidate)
            target = m_hoveredWindowCandidate->target.frame;
        else
            for (const auto& [id, frame] : m_screenFramesByDisplayID)
                if (rectContainsPoint(frame, *m_lastHoverScreenPoint)) {
                    target = frame;
                    break;
                }
    }
    setHoverHighlightRect(target ? std::optional(localFrame(*target, m_desktopFrame)) : std::nullopt);
}

void InlineAreaAnnotateSession::configureDetectionHint()
{
    const QString hint = detectionHintText();
    forEachMagnifierHostView([&hint](InlineAreaMagnifierHostView& view, const InlineAreaAnnotateDisplay&) {
        view.magnifier().setDetectionHint(hint);
        view.refresh();
    });
}
