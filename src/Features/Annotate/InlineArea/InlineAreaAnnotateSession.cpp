#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/Services/AnnotateToolPreference.h"
#include "Platform/InlineSessionPlatform.h"
#include "Platform/PointerPosition.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int heartbeatIntervalMs = 250;

bool sameRect(const std::optional<QRectF>& a, const std::optional<QRectF>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || *a == *b;
}

// While a drag selection runs, the left-button moves and the release anywhere in the program
// drive the session with the event's global location in desktop space, so the drag crosses
// panels; the events are consumed. The event's own location, not the pointer's at the time the
// event is handled, so a release is never taken where the pointer went after it. The release
// passes its window and is taken at the widget the window hands it to: the window ends Qt's press
// there, without which no widget would hear the pointer enter or leave again.
class SelectionMonitor : public QObject {
public:
    explicit SelectionMonitor(InlineAreaAnnotateSession& session) : m_session(&session) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseMove && !(mouse->buttons() & Qt::LeftButton))
            return false;
        if (type == QEvent::MouseButtonRelease && (mouse->button() != Qt::LeftButton || !receiver->isWidgetType()))
            return false;
        if (!m_session)
            return true;
        const QPointF point = m_session->desktopPointFromQt(
            AreaSelectionWindow::bottomLeftFromQtGeometry(QRectF(mouse->globalPosition(), QSizeF(0, 0))).topLeft());
        QPointer<InlineAreaAnnotateSession> session = m_session;
        if (type == QEvent::MouseMove)
            session->updateSelection(point);
        else
            session->endSelection(point);
        return true;
    }

private:
    QPointer<InlineAreaAnnotateSession> m_session;
};

}  // namespace

// --- Construction and teardown

InlineAreaAnnotateSession::InlineAreaAnnotateSession(InlineAreaSessionEnvironment environment, uint32_t primaryDisplayID,
                                                     const QRectF& desktopFrame, QList<InlineAreaAnnotateDisplay> displays,
                                                     std::shared_ptr<FrozenAreaCaptureSession> frozenSession,
                                                     ImageFormat outputFormat, CaptureContext context,
                                                     std::optional<WindowSelectionSnapshot> windowSnapshot,
                                                     bool excludeOwnApplication, Completion onComplete)
    : m_env(std::move(environment)),
      m_primaryDisplayID(primaryDisplayID),
      m_desktopFrame(desktopFrame),
      m_displays(std::move(displays)),
      m_frozenSession(std::move(frozenSession)),
      m_outputFormat(std::move(outputFormat)),
      m_context(std::move(context)),
      m_onComplete(std::move(onComplete))
{
    Q_ASSERT(m_env.platform);
    for (const InlineAreaAnnotateDisplay& display : m_displays)
        m_screenFramesByDisplayID[display.displayID] = display.screenFrame;

    // Window candidates: none when window detection is off.
    if (!m_env.defaults.get(CaptureSettingKeys::autoDetectWindowUnderCursor))
        m_windowSelectionSnapshot = {};
    else if (windowSnapshot)
        m_windowSelectionSnapshot = std::move(*windowSnapshot);
    else if (m_env.immediateWindowSnapshot)
        m_windowSelectionSnapshot = m_env.immediateWindowSnapshot(excludeOwnApplication);

    initializeMagnifierSettings();

    AnnotateState::Dependencies dependencies = m_env.stateDependencies ? m_env.stateDependencies()
                                                                       : AnnotateState::defaultDependencies(m_env.defaults);
    m_state = std::make_unique<AnnotateState>(std::move(dependencies), false);
    m_state->setToolSurface(AnnotateToolSurface::inlineCapture);
    UserDefaults* defaults = &m_env.defaults;
    m_state->setOnToolActivated([defaults](AnnotationToolType tool) { AnnotateToolPreference::remember(tool, *defaults); });
    QPointer<InlineAreaAnnotateSession> self(this);
    m_state->setOnCanvasDoubleClick([self](QPointF) {
        if (self)
            self->saveToClipboardAndClose();
    });

    hideSystemCursor();
    m_heartbeat.setInterval(heartbeatIntervalMs);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { platform().heartbeat(); });
    platform().heartbeat();
    m_heartbeat.start();

    subscribeToSmartElementHighlights();
    seedPointerFromMouseLocation();
}

InlineAreaAnnotateSession::~InlineAreaAnnotateSession()
{
    teardown();
}

void InlineAreaAnnotateSession::teardown()
{
    removeKeyMonitors();
    removeSelectionMonitor();
    showSystemCursor();
    cancelSmartElementQueries();
    m_heartbeat.stop();
}

const InlineAreaAnnotateDisplay* InlineAreaAnnotateSession::display(uint32_t displayID) const
{
    for (const InlineAreaAnnotateDisplay& display : m_displays)
        if (display.displayID == displayID)
            return &display;
    return nullptr;
}

QList<QWidget*> InlineAreaAnnotateSession::windows() const
{
    QList<QWidget*> alive;
    for (const QPointer<QWidget>& window : m_windows)
        if (window)
            alive.append(window);
    return alive;
}

void InlineAreaAnnotateSession::attach(QWidget* window)
{
    if (!window)
        return;
    if (!windows().contains(window))
        m_windows.append(window);
    installInputMonitors(window);
}

// --- Published writers

void InlineAreaAnnotateSession::setPhase(InlineAreaAnnotatePhase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged();
}

void InlineAreaAnnotateSession::setSelectionRect(std::optional<QRectF> rect)
{
    if (sameRect(m_selectionRect, rect))
        return;
    m_selectionRect = rect;
    emit selectionRectChanged();
}

void InlineAreaAnnotateSession::setMoveModifierActive(bool active)
{
    if (m_isMoveModifierActive == active)
        return;
    m_isMoveModifierActive = active;
    emit moveModifierActiveChanged();
}

void InlineAreaAnnotateSession::setHoverHighlightRect(std::optional<QRectF> rect)
{
    if (sameRect(m_hoverHighlightRect, rect))
        return;
    m_hoverHighlightRect = rect;
    emit hoverHighlightRectChanged();
}

void InlineAreaAnnotateSession::setDetectionMode(InlineAreaDetectionMode mode)
{
    if (m_detectionMode == mode)
        return;
    m_detectionMode = mode;
    emit detectionModeChanged();
}

void InlineAreaAnnotateSession::setTextEditorMarks(const TextEditorMarks& marks)
{
    if (m_textEditorMarks == marks)
        return;
    m_textEditorMarks = marks;
    emit textEditorMarksChanged();
}

void InlineAreaAnnotateSession::setPointerDisplayID(std::optional<uint32_t> id)
{
    if (m_pointerDisplayID == id)
        return;
    m_pointerDisplayID = id;
    emit pointerDisplayIDChanged();
}

void InlineAreaAnnotateSession::setPointerOverChromeValue(bool over)
{
    if (m_isPointerOverChrome == over)
        return;
    m_isPointerOverChrome = over;
    emit pointerOverChromeChanged();
}

void InlineAreaAnnotateSession::setOutputPending(bool pending)
{
    if (m_isOutputPending == pending)
        return;
    m_isOutputPending = pending;
    emit outputPendingChanged();
}

bool InlineAreaAnnotateSession::setSelectionPointerLocation(std::optional<QPointF> point)
{
    if (m_selectionPointerLocation == point)
        return false;
    m_selectionPointerLocation = point;
    renderPointerChrome();
    return true;
}

// --- Selection

QRectF InlineAreaAnnotateSession::clampedSelectionRect(const QRectF& r) const
{
    const double W = m_desktopFrame.width();
    const double H = m_desktopFrame.height();
    const double width = std::min(W, std::max(r.width(), 1.0));
    const double height = std::min(H, std::max(r.height(), 1.0));
    const double x = std::min(std::max(W - width, 0.0), std::max(r.left(), 0.0));
    const double y = std::min(std::max(H - height, 0.0), std::max(r.top(), 0.0));
    return {x, y, width, height};
}

QRectF InlineAreaAnnotateSession::clampedSelectionPreview(const QRectF& rect) const
{
    return clampedSelectionRect(rect.normalized());
}

void InlineAreaAnnotateSession::beginSelection(QPointF point)
{
    if (m_phase != InlineAreaAnnotatePhase::selecting || m_selectionStartPoint)
        return;
    m_selectionStartPoint = point;
    clearHover();
    installSelectionMonitorIfNeeded();
    updateSelection(point);
}

void InlineAreaAnnotateSession::updateSelection(QPointF point)
{
    if (m_phase != InlineAreaAnnotatePhase::selecting || !m_selectionStartPoint)
        return;
    setSelectionPointerLocation(point);
    const QPointF s = *m_selectionStartPoint;
    const QRectF rect(std::min(point.x(), s.x()), std::min(point.y(), s.y()), std::abs(point.x() - s.x()),
                      std::abs(point.y() - s.y()));
    // The pointer stops on a display's last point: a drag to its far edge takes the edge.
    std::vector<AreaSelectionScreen> screens;
    for (const auto& [id, frame] : m_screenFramesByDisplayID)
        screens.push_back({id, frame});
    const QRectF snapped = localFrame(AreaSelectionGeometry::snappedToScreenEdges(screenRect(rect.normalized()), screens), m_desktopFrame);
    setSelectionRect(clampedSelectionRect(snapped));
}

void InlineAreaAnnotateSession::endSelection(QPointF point)
{
    if (m_phase != InlineAreaAnnotatePhase::selecting || !m_selectionStartPoint)
        return;
    updateSelection(point);
    removeSelectionMonitor();
    m_selectionStartPoint.reset();
    setSelectionPointerLocation(std::nullopt);
    if (m_selectionRect && m_selectionRect->width() > 5 && m_selectionRect->height() > 5) {
        beginAnnotating(*m_selectionRect);
        return;
    }
    setSelectionRect(std::nullopt);
    updatePointer(point);
}

void InlineAreaAnnotateSession::installSelectionMonitorIfNeeded()
{
    if (m_selectionMonitor)
        return;
    m_selectionMonitor = std::make_unique<SelectionMonitor>(*this);
    QCoreApplication::instance()->installEventFilter(m_selectionMonitor.get());
}

void InlineAreaAnnotateSession::removeSelectionMonitor()
{
    if (!m_selectionMonitor)
        return;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(m_selectionMonitor.get());
    // The monitor may be running the call that removes it.
    m_selectionMonitor.release()->deleteLater();
}

void InlineAreaAnnotateSession::beginAnnotating(const QRectF& rect)
{
    const QRectF c = clampedSelectionRect(rect.normalized());
    if (!(c.width() > 5 && c.height() > 5))
        return;
    const std::optional<InlineAreaCrop> crop = cropImage(c);
    if (!crop)
        return;
    clearHover();
    setSelectionPointerLocation(std::nullopt);
    setMoveModifierActive(false);
    setSelectionRect(crop->localRect);
    m_state->loadImage(crop->image, std::nullopt);
    m_state->setSelectedTool(AnnotateToolPreference::initialTool(m_env.defaults));
    setPhase(InlineAreaAnnotatePhase::annotating);
    if (m_env.prewarmUploadConnection)
        m_env.prewarmUploadConnection();
    showSystemCursor();
    setPanelCursor(Qt::ArrowCursor);
}

void InlineAreaAnnotateSession::moveSelection(const QRectF& rect, bool refreshImage)
{
    const QRectF c = clampedSelectionRect(rect.normalized());
    if (!refreshImage) {
        setSelectionRect(c);
        return;
    }
    const std::optional<InlineAreaCrop> crop = cropImage(c);
    if (!crop)
        return;
    setSelectionRect(crop->localRect);
    m_state->replaceSourceImagePreservingAnnotations(crop->image, QPointF(0, 0));
}

void InlineAreaAnnotateSession::resizeSelection(const QRectF& rect, const QRectF& previousRect)
{
    const QRectF c = clampedSelectionRect(rect.normalized());
    if (!(c.width() > 5 && c.height() > 5))
        return;
    const std::optional<InlineAreaCrop> crop = cropImage(c);
    if (!crop)
        return;
    const QRectF q = previousRect.normalized();
    const QRectF& cropped = crop->localRect;
    setSelectionRect(cropped);
    // Every annotation stays where it was on screen. Image points are y up from the image's
    // bottom edge, so the vertical shift is the move of the bottom edge (desktop space is y down).
    m_state->replaceSourceImagePreservingAnnotations(crop->image, QPointF(q.left() - cropped.left(), cropped.bottom() - q.bottom()));
}

void InlineAreaAnnotateSession::returnToSelecting()
{
    if (m_phase != InlineAreaAnnotatePhase::annotating)
        return;
    if (m_state->editingTextAnnotationId())
        m_state->setEditingTextAnnotationId(std::nullopt);
    setMoveModifierActive(false);
    setSelectionRect(std::nullopt);
    setPhase(InlineAreaAnnotatePhase::selecting);
    setPanelCursor(Qt::ArrowCursor);
    hideSystemCursor();
    seedPointerFromMouseLocation();
}

std::optional<InlineAreaAnnotateSession::InlineAreaCrop> InlineAreaAnnotateSession::cropImage(const QRectF& rect) const
{
    const QRectF s = screenRect(rect);
    std::set<uint32_t> ids = displayIDsIntersecting(s, m_screenFramesByDisplayID);
    const uint32_t primary = primaryDisplayID(s, m_screenFramesByDisplayID, m_primaryDisplayID).value_or(m_primaryDisplayID);
    if (ids.empty())
        ids = {primary};
    const AreaCropSelection selection{s, primary, ids};
    static const FrozenSnapshots noSnapshots;
    const FrozenSnapshots& frozen = m_frozenSession ? m_frozenSession->allSnapshots() : noSnapshots;
    // A display at a scale of its own is cut over its own frame here (its image's pixels over its
    // size in points), not the frame its image was taken over.
    std::optional<FrozenSnapshots> reframed;
    for (const InlineAreaAnnotateDisplay& display : m_displays)
        if (const auto it = frozen.find(display.displayID); it != frozen.end() && it->second.screenFrame != display.screenFrame) {
            if (!reframed)
                reframed = frozen;
            reframed->at(display.displayID).screenFrame = display.screenFrame;
        }
    const FrozenSnapshots& snapshots = reframed ? *reframed : frozen;
    const FrozenAreaCaptureSession::CropResult result =
        ids.size() < 2 ? FrozenAreaCaptureSession::cropImage(snapshots, selection, 1.0,
                                                             FrozenAreaCaptureSession::CropPixels::sharedWithFrame)
                       : FrozenAreaCaptureSession::cropCompositeImage(snapshots, selection, 1.0);
    if (!result) {
        m_env.logger.logError(DiagnosticLogCategory::capture, result.error(), u"Inline area annotate crop failed"_s);
        return std::nullopt;
    }
    QImage image = result->image;
    image.setDevicePixelRatio(std::max(1.0, result->scaleFactor));
    return InlineAreaCrop{image, clampedSelectionRect(localFrame(result->screenRect, m_desktopFrame))};
}

uint32_t InlineAreaAnnotateSession::controlDisplayID(const QRectF& rect) const
{
    std::optional<uint32_t> best;
    double bestArea = 0;
    for (const InlineAreaAnnotateDisplay& display : m_displays) {
        const QRectF overlap = display.localFrame.intersected(rect);
        if (overlap.isEmpty())
            continue;
        const double area = overlap.width() * overlap.height();
        if (!best || area > bestArea) {
            best = display.displayID;
            bestArea = area;
        }
    }
    return best.value_or(m_primaryDisplayID);
}

// --- Ending

void InlineAreaAnnotateSession::complete(CaptureResult result, bool closeWindow)
{
    if (m_didComplete)
        return;
    m_didComplete = true;
    setMoveModifierActive(false);
    setSelectionPointerLocation(std::nullopt);
    removeKeyMonitors();
    removeSelectionMonitor();
    cancelSmartElementQueries();
    if (m_frozenSession)
        m_frozenSession->invalidate();
    showSystemCursor();
    setPanelCursor(Qt::ArrowCursor);
    m_heartbeat.stop();
    if (closeWindow)
        for (QWidget* window : windows())
            InlineAreaAnnotatePanel::closeKeepingNativeWindow(*window);
    QPointer<InlineAreaAnnotateSession> self(this);
    if (m_onComplete) {
        Completion onComplete = std::move(m_onComplete);
        m_onComplete = nullptr;
        onComplete(std::move(result));
    }
    if (self)
        emit completed();
}

void InlineAreaAnnotateSession::cancel()
{
    complete(CaptureResult::failure(CaptureError::cancelled()), true);
}

void InlineAreaAnnotateSession::windowDidClose()
{
    complete(CaptureResult::failure(CaptureError::cancelled()), false);
}

bool InlineAreaAnnotateSession::showsMagnifierByDefault() const
{
    return m_env.defaults.get(CaptureSettingKeys::showMagnifierByDefault);
}

bool InlineAreaAnnotateSession::showsMagnifierColorPanel() const
{
    return m_env.defaults.get(CaptureSettingKeys::showMagnifierColorPanel);
}

// --- Geometry

std::optional<uint32_t> InlineAreaAnnotateSession::displayIDContainingDesktopPoint(QPointF point) const
{
    for (const InlineAreaAnnotateDisplay& display : m_displays) {
        const QRectF& f = display.localFrame;
        if (point.x() >= f.left() && point.x() < f.right() && point.y() >= f.top() && point.y() < f.bottom())
            return display.displayID;
    }
    for (const InlineAreaAnnotateDisplay& display : m_displays)
        if (frameContainsClosure(display.localFrame, point))
            return display.displayID;
    return std::nullopt;
}

bool InlineAreaAnnotateSession::frameContainsClosure(const QRectF& frame, QPointF point)
{
    if (frame.isNull() || frame.isEmpty())
        return false;
    return frame.left() <= point.x() && point.x() <= frame.right() && frame.top() <= point.y() && point.y() <= frame.bottom();
}

std::set<uint32_t> InlineAreaAnnotateSession::displayIDsIntersecting(const QRectF& globalRect,
                                                                    const std::map<uint32_t, QRectF>& screenFramesByDisplayID)
{
    std::set<uint32_t> ids;
    for (const auto& [id, frame] : screenFramesByDisplayID)
        if (frame.intersects(globalRect))
            ids.insert(id);
    return ids;
}

std::optional<uint32_t> InlineAreaAnnotateSession::primaryDisplayID(const QRectF& globalRect,
                                                                    const std::map<uint32_t, QRectF>& screenFramesByDisplayID,
                                                                    std::optional<uint32_t> fallback)
{
    std::optional<uint32_t> best;
    double bestArea = 0;
    for (const auto& [id, frame] : screenFramesByDisplayID) {
        const QRectF overlap = frame.intersected(globalRect);
        if (overlap.isEmpty())
            continue;
        const double area = overlap.width() * overlap.height();
        if (!best || area > bestArea) {
            best = id;
            bestArea = area;
        }
    }
    return best ? best : fallback;
}

QRectF InlineAreaAnnotateSession::desktopFrameFor(const QList<QRectF>& screenFrames)
{
    QRectF united;
    for (const QRectF& frame : screenFrames)
        united = united.isNull() ? frame : united.united(frame);
    return united;
}

QRectF InlineAreaAnnotateSession::localFrame(const QRectF& screenFrame, const QRectF& desktopFrame)
{
    // Bottom-left global points: a rectangle's top edge is its maximum y.
    return {screenFrame.left() - desktopFrame.left(), desktopFrame.bottom() - screenFrame.bottom(), screenFrame.width(),
            screenFrame.height()};
}

QRectF InlineAreaAnnotateSession::screenRect(const QRectF& desktopRect, const QRectF& desktopFrame)
{
    return {desktopFrame.left() + desktopRect.left(), desktopFrame.bottom() - desktopRect.bottom(), desktopRect.width(),
            desktopRect.height()};
}

QPointF InlineAreaAnnotateSession::localDesktopPoint(QPointF screenPoint) const
{
    return {screenPoint.x() - m_desktopFrame.left(), m_desktopFrame.bottom() - screenPoint.y()};
}

QPointF InlineAreaAnnotateSession::screenPoint(QPointF desktopPoint) const
{
    return {m_desktopFrame.left() + desktopPoint.x(), m_desktopFrame.bottom() - desktopPoint.y()};
}

std::optional<QPointF> InlineAreaAnnotateSession::currentDesktopMouseLocation() const
{
    if (qtPointerPositionIsLive())
        return desktopPointFromQt(platform().pointerLocation());
    if (m_panelPointerLocation)
        return desktopPointFromQt(*m_panelPointerLocation);
    return std::nullopt;
}

QPointF InlineAreaAnnotateSession::desktopPointFromQt(QPointF p) const
{
    const InlineAreaAnnotateDisplay* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const InlineAreaAnnotateDisplay& display : m_displays) {
        const QRectF q = display.qtFrame.isEmpty() ? display.screenFrame : display.qtFrame;
        const double dx = std::max({q.left() - p.x(), 0.0, p.x() - q.right()});
        const double dy = std::max({q.top() - p.y(), 0.0, p.y() - q.bottom()});
        // Half-open: a point on the edge two displays share is the later one's.
        const bool inside = p.x() >= q.left() && p.x() < q.right() && p.y() >= q.top() && p.y() < q.bottom();
        const double distance = inside ? -1 : std::hypot(dx, dy);
        if (distance < best) {
            best = distance;
            nearest = &display;
        }
    }
    if (!nearest || nearest->qtFrame.isEmpty())
        return localDesktopPoint(p);
    const QRectF mapped = mappedRect(QRectF(p, QSizeF(0, 0)), nearest->qtFrame, nearest->screenFrame);
    return localDesktopPoint(mapped.topLeft());
}

QRectF InlineAreaAnnotateSession::mappedRect(const QRectF& rect, const QRectF& from, const QRectF& to)
{
    if (from.isEmpty() || to.isEmpty() || from == to)
        return rect;
    // Sizes apart by Qt's rounding alone: moved, not stretched.
    if (sameSizeButRounding(to.size(), from.size()))
        return rect.translated(to.topLeft() - from.topLeft());
    const double sx = to.width() / from.width();
    const double sy = to.height() / from.height();
    return {to.left() + (rect.left() - from.left()) * sx, to.top() + (rect.top() - from.top()) * sy, rect.width() * sx,
            rect.height() * sy};
}

void InlineAreaAnnotateSession::seedPointerFromMouseLocation()
{
    // Not known yet (a session that starts on Wayland): the loupe waits for the panels' first
    // pointer event.
    const std::optional<QPointF> point = currentDesktopMouseLocation();
    if (point && displayIDContainingDesktopPoint(*point))
        updatePointer(*point);
}

// --- Cursors

void InlineAreaAnnotateSession::hideSystemCursor()
{
    for (const InlineAreaAnnotateDisplay& display : m_displays)
        if (m_hiddenCursorDisplays.insert(display.displayID).second)
            platform().hideCursor(display.displayID);
}

void InlineAreaAnnotateSession::showSystemCursor()
{
    for (const uint32_t id : m_hiddenCursorDisplays)
        platform().showCursor(id);
    m_hiddenCursorDisplays.clear();
}

void InlineAreaAnnotateSession::setPanelCursor(const QCursor& cursor)
{
    for (QWidget* window : windows())
        window->setCursor(cursor);
}
