#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"

#include "Features/Annotate/Components/AnnotateTextEditOverlay.h"
#include "Features/Annotate/Components/CanvasGeometry.h"
#include "Features/Annotate/Components/DrawingCanvasView.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"
#include "Features/Annotate/InlineArea/InlineAreaMagnifierHostView.h"
#include "Features/Annotate/InlineArea/InlineAreaOverlayChrome.h"
#include "Features/Annotate/InlineArea/InlineAreaToolbar.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/State/AnnotateState.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Integral widget geometry for a rectangle in points: its edges rounded.
QRect widgetRect(const QRectF& rect)
{
    const int left = int(std::lround(rect.left()));
    const int top = int(std::lround(rect.top()));
    return QRect(left, top, int(std::lround(rect.right())) - left, int(std::lround(rect.bottom())) - top);
}

QRectF grownRect(const QRectF& rect, double margin)
{
    return rect.normalized().adjusted(-margin, -margin, margin, margin);
}

bool s_cursorHidden = false;

// The caret and selection of an editor on another display, over this display's part of the text.
class InlineAreaTextEditorMarksView : public QWidget {
public:
    explicit InlineAreaTextEditorMarksView(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

    void setMarks(const TextEditorMarks& marks)
    {
        if (m_marks == marks)
            return;
        m_marks = marks;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_marks.paint(painter);
    }

private:
    TextEditorMarks m_marks;
};

}  // namespace

// --- Native cursor

const QCursor& InlineAreaNativeCursor::hiddenCursor()
{
    static const QCursor cursor = [] {
        QPixmap pixmap(1, 1);
        pixmap.fill(Qt::transparent);
        return QCursor(pixmap, 0, 0);
    }();
    return cursor;
}

bool InlineAreaNativeCursor::isHidden()
{
    return s_cursorHidden;
}

void InlineAreaNativeCursor::hide()
{
    if (s_cursorHidden)
        return;
    QGuiApplication::setOverrideCursor(hiddenCursor());
    s_cursorHidden = true;
}

void InlineAreaNativeCursor::restoreOpenHand()
{
    if (!s_cursorHidden)
        return;
    QGuiApplication::restoreOverrideCursor();
    s_cursorHidden = false;
}

void InlineAreaNativeCursor::restoreArrow()
{
    restoreOpenHand();
}

// --- Annotate surface

InlineAreaAnnotateSurface::InlineAreaAnnotateSurface(AnnotateState& state, AnnotateShortcutManager& shortcuts,
                                                     QWidget* parent)
    : QWidget(parent), m_state(&state)
{
    setAttribute(Qt::WA_NoSystemBackground);
    m_canvas = new DrawingCanvasView(state, true, shortcuts, this);
    // Over the canvas's letters, as the editor paints its marks over its own.
    m_textEditorMarksView = new InlineAreaTextEditorMarksView(this);
    for (auto changed : {&AnnotateState::sourceImageChanged, &AnnotateState::cutoutImageChanged,
                         &AnnotateState::isCutoutAppliedChanged}) {
        connect(&state, changed, this, [this] {
            layOut();
            update();
        });
    }
    connect(&state, &AnnotateState::editingTextAnnotationIdChanged, this, &InlineAreaAnnotateSurface::updateTextEditOverlay);
    hide();
}

double InlineAreaAnnotateSurface::canvasScale(double imageWidth, double selectionWidth)
{
    const double k = imageWidth > 1 ? selectionWidth / imageWidth : selectionWidth;
    return std::max(k, 0.0001);
}

QSizeF InlineAreaAnnotateSurface::imageSize() const
{
    if (m_state) {
        if (const std::optional<QImage>& image = m_state->sourceImage())
            return image->deviceIndependentSize();
    }
    return m_rect.size();
}

double InlineAreaAnnotateSurface::scale() const
{
    return canvasScale(imageSize().width(), m_rect.width());
}

void InlineAreaAnnotateSurface::configure(const QRectF& rect, bool usesBackdropPreview)
{
    const bool previewChanged = m_usesBackdropPreview != usesBackdropPreview;
    m_usesBackdropPreview = usesBackdropPreview;
    if (m_rect != rect) {
        m_rect = rect;
        const QRect geometry = widgetRect(rect);
        if (geometry != this->geometry())
            setGeometry(geometry);
        layOut();
        // An area moved onto another display while a text is edited takes its editor along.
        updateTextEditOverlay();
    }
    if (previewChanged)
        update();
}

void InlineAreaAnnotateSurface::layOut()
{
    if (!m_state)
        return;
    const QSizeF image = imageSize();
    const QRectF bounds(0, 0, image.width(), image.height());
    const double k = canvasScale(image.width(), m_rect.width());
    m_canvas->configure(*m_state, k, bounds, true, nullptr);
    m_canvas->setGeometry(rect());
    m_textEditorMarksView->setGeometry(rect());
    if (m_textEditOverlay) {
        m_textEditOverlay->setGeometry(rect());
        m_textEditOverlay->setGeometryContext(k, bounds);
    }
}

void InlineAreaAnnotateSurface::setTextEditorHostTest(std::function<bool(QPointF)> hostsEditorAt)
{
    m_hostsTextEditorAt = std::move(hostsEditorAt);
    updateTextEditOverlay();
}

void InlineAreaAnnotateSurface::setTextEditorMarksReporter(std::function<void(const TextEditorMarks&)> report)
{
    m_reportTextEditorMarks = std::move(report);
    reportTextEditorMarks();
}

void InlineAreaAnnotateSurface::reportTextEditorMarks()
{
    if (m_textEditOverlay && m_reportTextEditorMarks)
        m_reportTextEditorMarks(m_textEditOverlay->editorMarks());
}

void InlineAreaAnnotateSurface::showTextEditorMarks(const TextEditorMarks& marks)
{
    m_mirroredTextEditorMarks = marks;
    updateTextEditorMarksView();
}

void InlineAreaAnnotateSurface::updateTextEditorMarksView()
{
    const bool shows = !m_textEditOverlay && m_state && m_state->editingTextAnnotationId() && !m_mirroredTextEditorMarks.isEmpty();
    m_shownTextEditorMarks = shows ? m_mirroredTextEditorMarks : TextEditorMarks{};
    auto* view = static_cast<InlineAreaTextEditorMarksView*>(m_textEditorMarksView);
    view->setMarks(m_shownTextEditorMarks);
    if (shows && !view->isVisible()) {
        view->show();
    } else if (!shows && view->isVisible()) {
        view->hide();
    }
}

bool InlineAreaAnnotateSurface::hostsTextEditor() const
{
    if (!m_state || !m_state->editingTextAnnotationId())
        return false;
    if (!m_hostsTextEditorAt)
        return true;
    // Where the editor's frame begins: the text grows right and down from there, so the host
    // stays the same while it is typed.
    QPointF corner;
    if (const AnnotationItem* item = CanvasGeometry::findAnnotation(m_state->annotations(), *m_state->editingTextAnnotationId())) {
        const QSizeF image = imageSize();
        corner = TextEditOverlayGeometry::displayBounds(item->bounds, QRectF(0, 0, image.width(), image.height()),
                                                        canvasScale(image.width(), m_rect.width()))
                     .topLeft();
    }
    return m_hostsTextEditorAt(corner);
}

void InlineAreaAnnotateSurface::updateTextEditOverlay()
{
    const bool editing = hostsTextEditor();
    // Away from the editor the text being edited is drawn as a finished one, so the part of it on
    // this display shows as it is typed.
    m_canvas->setDrawsEditedText(!editing && m_state && m_state->editingTextAnnotationId());
    if (editing && !m_textEditOverlay) {
        m_textEditOverlay = new AnnotateTextEditOverlay(*m_state, nullptr, this);
        connect(m_textEditOverlay, &AnnotateTextEditOverlay::editorMarksChanged, this,
                &InlineAreaAnnotateSurface::reportTextEditorMarks);
        layOut();
        m_textEditOverlay->show();
        m_textEditOverlay->raise();
        reportTextEditorMarks();
    } else if (!editing && m_textEditOverlay) {
        // The overlay may be the one ending the edit, inside its own handler.
        AnnotateTextEditOverlay* overlay = m_textEditOverlay;
        m_textEditOverlay = nullptr;
        disconnect(overlay, nullptr, this, nullptr);
        overlay->hide();
        overlay->deleteLater();
        // An edit that goes on has moved to another display's editor, which tells its own marks.
        if (m_reportTextEditorMarks && (!m_state || !m_state->editingTextAnnotationId()))
            m_reportTextEditorMarks({});
    }
    updateTextEditorMarksView();
}

void InlineAreaAnnotateSurface::paintEvent(QPaintEvent* event)
{
    if (m_usesBackdropPreview || !m_state)
        return;
    const std::optional<QImage> image = m_state->effectiveSourceImage();
    if (!image)
        return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), *image);
}

// --- Crosshair

InlineAreaCursorIndicator::InlineAreaCursorIndicator(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(int(frameSize), int(frameSize));
    hide();
}

void InlineAreaCursorIndicator::setPoint(const std::optional<QPointF>& point)
{
    if (!point) {
        hide();
        return;
    }
    move(int(std::lround(point->x() - frameSize / 2)), int(std::lround(point->y() - frameSize / 2)));
    show();
}

void InlineAreaCursorIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c(frameSize / 2, frameSize / 2);
    QPainterPath path;
    path.moveTo(c.x(), c.y() - lineLength);
    path.lineTo(c.x(), c.y() + lineLength);
    path.moveTo(c.x() - lineLength, c.y());
    path.lineTo(c.x() + lineLength, c.y());
    painter.strokePath(path, QPen(QColor(0, 0, 0, 128), 4));
    painter.strokePath(path, QPen(Qt::white, 1.5));
}

// --- Move area

InlineAreaMoveHitArea::InlineAreaMoveHitArea(QWidget* parent) : InlineAreaDragArea(0, parent)
{
    setCursor(Qt::OpenHandCursor);
    hide();
}

void InlineAreaMoveHitArea::setGesture(const InlineAreaMoveGesture& gesture)
{
    setMinimumDistance(gesture.minimumDistance);
    onChanged = gesture.changed;
    onEnded = gesture.ended;
}

// --- Root view

InlineAreaAnnotateRootView::InlineAreaAnnotateRootView(InlineAreaAnnotateSession& session,
                                                       const InlineAreaAnnotateDisplay& display, QWidget* parent,
                                                       AnnotateShortcutManager* shortcuts)
    : QWidget(parent), m_session(&session), m_display(display)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(display.localFrame.size().toSize());

    // Children back to front.
    m_surface = new InlineAreaAnnotateSurface(session.state(), shortcuts ? *shortcuts : AnnotateShortcutManager::shared(),
                                              this);
    // From the session's selection, which every panel shares, not from this panel's preview of a
    // move: the panels agree on one host at every moment, and it changes once the move ends.
    m_surface->setTextEditorHostTest([this](QPointF corner) {
        const std::optional<QRectF> selection = m_session ? m_session->selectionRect() : std::nullopt;
        return selection && hostsTextEditor(selection->topLeft() + corner);
    });
    // The editor's caret and selection go through the session to the other displays, which
    // draw the edited text themselves.
    m_surface->setTextEditorMarksReporter([this](const TextEditorMarks& marks) {
        if (m_session)
            m_session->setTextEditorMarks(marks);
    });
    connect(&session, &InlineAreaAnnotateSession::textEditorMarksChanged, this, [this] {
        if (m_session)
            m_surface->showTextEditorMarks(m_session->textEditorMarks());
    });
    m_moveHitArea = new InlineAreaMoveHitArea(this);
    m_frame = new InlineAreaSelectionFrame(this);
    // The resize targets show and hide as one layer: a child's own show or hide under the pointer
    // asks the X server where the pointer is, once per child.
    m_resizeTargetLayer = new QWidget(this);
    m_resizeTargetLayer->setAttribute(Qt::WA_NoSystemBackground);
    m_resizeTargetLayer->setGeometry(rect());
    m_resizeTargetLayer->hide();
    for (const InlineAreaResizeHandleInfo& row : kInlineAreaResizeHandles) {
        auto* target = new InlineAreaResizeHandleHitTarget(row.handle, m_resizeTargetLayer);
        target->show();
        const InlineAreaResizeHandle handle = row.handle;
        target->onChanged = [this, handle](QPointF translation, QPointF) { resizeChanged(handle, translation); };
        target->onEnded = [this, handle](QPointF translation, QPointF) { resizeEnded(handle, translation); };
        m_resizeTargets[static_cast<size_t>(row.handle)] = target;
    }
    m_overlay = new InlineAreaOverlayChrome(session, this);
    session.registerModeBar(*m_overlay->modeBar(), display.displayID);
    m_cursorIndicator = new InlineAreaCursorIndicator(this);

    for (auto changed : {&InlineAreaAnnotateSession::selectionRectChanged, &InlineAreaAnnotateSession::hoverHighlightRectChanged,
                         &InlineAreaAnnotateSession::pointerDisplayIDChanged})
        connect(&session, changed, this, &InlineAreaAnnotateRootView::refresh);
    connect(&session, &InlineAreaAnnotateSession::phaseChanged, this, &InlineAreaAnnotateRootView::phaseChanged);
    connect(&session, &InlineAreaAnnotateSession::moveModifierActiveChanged, this,
            &InlineAreaAnnotateRootView::moveModifierChanged);
    refresh();
}

InlineAreaAnnotateRootView::~InlineAreaAnnotateRootView()
{
    if (isMoving())
        InlineAreaNativeCursor::restoreArrow();
}

QRectF InlineAreaAnnotateRootView::rectInViewport(const QRectF& desktopRect) const
{
    return desktopRect.translated(-m_display.localFrame.topLeft());
}

QPointF InlineAreaAnnotateRootView::desktopPoint(QPointF viewPoint) const
{
    return viewPoint + m_display.localFrame.topLeft();
}

std::optional<QRectF> InlineAreaAnnotateRootView::displayedSelection() const
{
    if (m_resizePreviewRect)
        return m_resizePreviewRect;
    if (m_movingPreviewRect)
        return m_movingPreviewRect;
    if (m_session)
        return m_session->selectionRect();
    return std::nullopt;
}

bool InlineAreaAnnotateRootView::isAdjusting() const
{
    return m_resizePreviewRect || m_movingPreviewRect;
}

std::optional<QRectF> InlineAreaAnnotateRootView::hole() const
{
    if (const std::optional<QRectF> d = displayedSelection())
        return rectInViewport(*d);
    if (m_session && m_session->phase() == InlineAreaAnnotatePhase::selecting && m_session->hoverHighlightRect())
        return rectInViewport(*m_session->hoverHighlightRect());
    return std::nullopt;
}

bool InlineAreaAnnotateRootView::hostsControls() const
{
    const std::optional<QRectF> d = displayedSelection();
    return d && m_session && m_session->controlDisplayID(*d) == m_display.displayID;
}

bool InlineAreaAnnotateRootView::hostsTextEditor(QPointF desktopPoint) const
{
    if (!m_session)
        return false;
    if (const std::optional<uint32_t> under = m_session->displayIDContainingDesktopPoint(desktopPoint))
        return *under == m_display.displayID;
    const std::optional<QRectF>& selection = m_session->selectionRect();
    return selection && m_session->controlDisplayID(*selection) == m_display.displayID;
}

bool InlineAreaAnnotateRootView::showsModeBar() const
{
    if (!m_session)
        return false;
    if (m_session->phase() == InlineAreaAnnotatePhase::selecting)
        return m_session->pointerDisplayID() == m_display.displayID;
    return hostsControls();
}

InlineAreaResizeHandleHitTarget* InlineAreaAnnotateRootView::resizeHitTarget(InlineAreaResizeHandle handle) const
{
    return m_resizeTargets[static_cast<size_t>(handle)];
}

// --- Layers

void InlineAreaAnnotateRootView::refresh()
{
    if (!m_session)
        return;
    const InlineAreaAnnotateSession& session = *m_session;
    const bool annotating = session.phase() == InlineAreaAnnotatePhase::annotating;
    const std::optional<QRectF> d = displayedSelection();
    const std::optional<QRectF> v = d ? std::optional<QRectF>(rectInViewport(*d)) : std::nullopt;
    const std::optional<QRectF> h = hole();
    const bool hosts = hostsControls();
    const bool editsSelection = annotating && v;

    // The dim changes only around the old and the new hole.
    if (h != m_paintedHole) {
        for (const std::optional<QRectF>& changed : {m_paintedHole, h})
            if (changed)
                update(grownRect(*changed, chromeMargin).toAlignedRect());
        m_paintedHole = h;
    }

    if (editsSelection) {
        m_surface->configure(*v, isAdjusting());
        m_surface->show();
    } else {
        m_surface->hide();
    }

    if (editsSelection && session.isMoveModifierActive()) {
        m_moveHitArea->setGesture(moveGesture(*d));
        const QRect geometry = widgetRect(*v);
        if (m_moveHitArea->geometry() != geometry)
            m_moveHitArea->setGeometry(geometry);
        m_moveHitArea->show();
    } else {
        m_moveHitArea->hide();
    }

    if (editsSelection)
        m_frame->setFrame(v, true);
    else if (h)
        m_frame->setFrame(h, v.has_value());
    else
        m_frame->setFrame(std::nullopt, false);

    if (editsSelection) {
        // Pointer input outside the targets goes to the layers below.
        QRegion targets;
        for (InlineAreaResizeHandleHitTarget* target : m_resizeTargets) {
            target->place(*v);
            targets += target->geometry();
        }
        if (m_resizeTargetLayer->mask() != targets)
            m_resizeTargetLayer->setMask(targets);
        m_resizeTargetLayer->show();
    } else {
        m_resizeTargetLayer->hide();
    }

    // The toolbar stays where it is while its own grip moves the area, so the drag is not cut off
    // when the preview's larger share passes to another display.
    const bool hostsToolbar = hosts || (isMoving() && m_controls && m_controls->isVisible());
    updateControls(editsSelection && hostsToolbar ? v : std::nullopt, d);

    InlineAreaOverlayChrome::Values values;
    values.phase = session.phase();
    values.badgeSelection = hosts ? v : std::nullopt;
    values.selection = v;
    values.showsModeBar = showsModeBar();
    values.hostsToolbar = hosts;
    values.containerSize = m_display.localFrame.size();
    values.insets = m_display.controlInsets;
    m_overlay->update(values);

    updatePointerChrome(!annotating);
    m_cursorIndicator->setPoint(m_movingCursorPoint);
}

void InlineAreaAnnotateRootView::updateControls(const std::optional<QRectF>& selection,
                                               const std::optional<QRectF>& desktopRect)
{
    auto* controls = annotatingControls();
    if (!selection || !desktopRect) {
        if (controls)
            controls->hide();
        return;
    }
    if (!controls) {
        controls = new InlineAreaAnnotatingControls(*m_session, this);
        // Under the overlay chrome and the pointer chrome, as the children stand from the start:
        // the chrome above stays where it is, and a return to picking an area draws the loupe
        // over the mode bar again.
        controls->stackUnder(m_overlay->badge());
        m_controls = controls;
    }
    controls->update(*selection, m_display.localFrame.size(), m_display.controlInsets, moveGesture(*desktopRect));
    if (!controls->isVisible())
        controls->show();
}

InlineAreaAnnotatingControls* InlineAreaAnnotateRootView::annotatingControls() const
{
    return static_cast<InlineAreaAnnotatingControls*>(m_controls.data());
}

std::optional<QRectF> InlineAreaAnnotateRootView::shownControlsRect() const
{
    const InlineAreaAnnotatingControls* controls = annotatingControls();
    if (!controls || !controls->isVisible())
        return std::nullopt;
    QRectF shown;
    for (const QWidget* bar : {static_cast<QWidget*>(controls->deck()), static_cast<QWidget*>(controls->propertiesBar())})
        if (bar && bar->isVisible())
            shown |= QRectF(bar->geometry());
    if (shown.isEmpty())
        return std::nullopt;
    return shown.translated(m_display.localFrame.topLeft());
}

void InlineAreaAnnotateRootView::updatePointerChrome(bool selecting)
{
    if (!selecting) {
        // The magnifier shows only while an area is picked. Its view stays, empty (the session hides
        // the chrome outside picking): a child over the whole panel going would repaint all of it.
        m_pointerChromeInUse = false;
        return;
    }
    if (m_pointerChromeInUse || !m_session)
        return;
    m_pointerChromeInUse = true;
    if (auto* kept = static_cast<InlineAreaMagnifierHostView*>(m_pointerChrome.data())) {
        m_session->registerMagnifierHostView(*kept, m_display);
        return;
    }
    auto* chrome = new InlineAreaMagnifierHostView(*m_session, m_display, this);
    chrome->stackUnder(m_cursorIndicator);
    chrome->show();
    m_pointerChrome = chrome;
}

InlineAreaMagnifierHostView* InlineAreaAnnotateRootView::pointerChrome() const
{
    return m_pointerChromeInUse ? static_cast<InlineAreaMagnifierHostView*>(m_pointerChrome.data()) : nullptr;
}

void InlineAreaAnnotateRootView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QRectF bounds(QPointF(0, 0), m_display.localFrame.size());
    if (!m_display.backdropImage.isNull())
        painter.drawImage(bounds, m_display.backdropImage);
    else
        painter.fillRect(bounds, Qt::black);
    InlineAreaDimShape{m_paintedHole}.fill(painter, bounds);
}

void InlineAreaAnnotateRootView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_resizeTargetLayer)
        m_resizeTargetLayer->setGeometry(rect());
    if (m_pointerChrome)
        m_pointerChrome->setGeometry(rect());
}

// --- Selection gesture and hover

void InlineAreaAnnotateRootView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_session || m_session->phase() != InlineAreaAnnotatePhase::selecting) {
        event->ignore();
        return;
    }
    m_selectionPress = event->position();
}

void InlineAreaAnnotateRootView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_session || m_session->phase() == InlineAreaAnnotatePhase::annotating) {
        event->ignore();
        return;
    }
    const QPointF location = event->position();
    if (!(event->buttons() & Qt::LeftButton) || !m_selectionPress) {
        m_session->updatePointer(desktopPoint(location));
        return;
    }
    if (!m_session->isDraggingSelection()) {
        const QPointF travel = location - *m_selectionPress;
        if (std::hypot(travel.x(), travel.y()) < clickDragThreshold) {
            m_session->updatePointer(desktopPoint(location));
            return;
        }
        // From here the session follows the drag itself, wherever the pointer goes, and takes its
        // release: the press is this view's no longer, so no later drag starts from it.
        m_session->beginSelection(desktopPoint(*std::exchange(m_selectionPress, std::nullopt)));
    }
    if (m_session)
        m_session->updateSelection(desktopPoint(location));
}

void InlineAreaAnnotateRootView::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<QPointF> press = std::exchange(m_selectionPress, std::nullopt);
    if (event->button() != Qt::LeftButton || !press || !m_session
        || m_session->phase() == InlineAreaAnnotatePhase::annotating) {
        event->ignore();
        return;
    }
    const QPointF location = event->position();
    if (m_session->isDraggingSelection()) {
        m_session->endSelection(desktopPoint(location));
        return;
    }
    const QPointF travel = location - *press;
    if (std::hypot(travel.x(), travel.y()) < clickDragThreshold)
        m_session->selectHoveredTarget();
}

void InlineAreaAnnotateRootView::leaveEvent(QEvent* event)
{
    if (m_session && m_session->phase() != InlineAreaAnnotatePhase::annotating)
        m_session->pointerExited(m_display.localFrame);
    QWidget::leaveEvent(event);
}

// --- Move and resize

InlineAreaMoveGesture InlineAreaAnnotateRootView::moveGesture(const QRectF& desktopRect)
{
    QPointer<InlineAreaAnnotateRootView> self(this);
    InlineAreaMoveGesture gesture;
    gesture.minimumDistance = 2;
    gesture.changed = [self, desktopRect](QPointF translation, QPointF location) {
        if (self)
            self->moveChanged(desktopRect, translation, location);
    };
    gesture.ended = [self, desktopRect](QPointF translation, QPointF location) {
        if (self)
            self->moveEnded(desktopRect, translation, location);
    };
    return gesture;
}

bool InlineAreaAnnotateRootView::isMoving() const
{
    return m_movingStartRect || m_movingPreviewRect || m_movingCursorPoint;
}

void InlineAreaAnnotateRootView::clearMove()
{
    m_movingPreviewRect.reset();
    m_movingStartRect.reset();
    m_movingCursorPoint.reset();
}

void InlineAreaAnnotateRootView::moveChanged(const QRectF& rect, QPointF translation, QPointF location)
{
    if (m_activeResizeHandle || !m_session)
        return;
    if (!m_movingStartRect)
        m_movingStartRect = rect;
    m_movingCursorPoint = location;
    m_movingPreviewRect = m_session->clampedSelectionPreview(m_movingStartRect->translated(translation));
    InlineAreaNativeCursor::hide();
    refresh();
}

void InlineAreaAnnotateRootView::moveEnded(const QRectF& rect, QPointF translation, QPointF)
{
    if (!m_session)
        return;
    const QRectF start = m_movingStartRect.value_or(rect);
    const QRectF preview = m_session->clampedSelectionPreview(start.translated(translation));
    QPointer<InlineAreaAnnotateRootView> self(this);
    m_session->moveSelection(preview, true);
    if (!self)
        return;
    clearMove();
    InlineAreaNativeCursor::restoreOpenHand();
    refresh();
}

void InlineAreaAnnotateRootView::phaseChanged()
{
    // Back to selecting in the middle of a move or resize: the gesture's widgets are gone and its
    // end never comes, so its preview and the hidden pointer go now.
    if (m_session && m_session->phase() == InlineAreaAnnotatePhase::selecting) {
        if (isMoving()) {
            clearMove();
            InlineAreaNativeCursor::restoreArrow();
        }
        m_resizePreviewRect.reset();
        m_resizingStartRect.reset();
        m_activeResizeHandle.reset();
    }
    refresh();
}

void InlineAreaAnnotateRootView::moveModifierChanged()
{
    if (m_session && !m_session->isMoveModifierActive() && isMoving()) {
        clearMove();
        InlineAreaNativeCursor::restoreArrow();
        m_session->setPanelCursor(Qt::ArrowCursor);
    }
    refresh();
}

void InlineAreaAnnotateRootView::resizeChanged(InlineAreaResizeHandle handle, QPointF translation)
{
    if (!m_session)
        return;
    if (!m_resizingStartRect)
        m_resizingStartRect = displayedSelection();
    if (!m_resizingStartRect)
        return;
    m_activeResizeHandle = handle;
    m_movingPreviewRect.reset();
    m_resizePreviewRect = InlineAreaSelectionResize::resizedSelectionRect(*m_resizingStartRect, handle, translation,
                                                                          m_session->desktopFrame().size());
    refresh();
}

void InlineAreaAnnotateRootView::resizeEnded(InlineAreaResizeHandle handle, QPointF translation)
{
    if (!m_session)
        return;
    const std::optional<QRectF> start = m_resizingStartRect ? m_resizingStartRect : displayedSelection();
    if (start) {
        const QRectF resized =
            InlineAreaSelectionResize::resizedSelectionRect(*start, handle, translation, m_session->desktopFrame().size());
        QPointer<InlineAreaAnnotateRootView> self(this);
        m_session->resizeSelection(resized, *start);
        if (!self)
            return;
    }
    m_resizePreviewRect.reset();
    m_resizingStartRect.reset();
    m_activeResizeHandle.reset();
    refresh();
}
