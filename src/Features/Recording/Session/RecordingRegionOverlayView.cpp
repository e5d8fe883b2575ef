#include "Features/Recording/Session/RecordingRegionOverlayView.h"

#include "Features/Recording/Session/RecordingRegionOverlayDelegate.h"
#include "Features/Recording/Session/RecordingRegionOverlayScreenSpace.h"
#include "Features/Recording/Session/RecordingRegionOverlayWindow.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace Geo = RecordingRegionOverlayGeometry;

namespace {

QColor badgeTextColor()
{
    return QColor::fromRgbF(31 / 255.0, 35 / 255.0, 41 / 255.0, 1);
}

const QCursor& diagonalCursor(bool nwse)
{
    // Made once each, after the application exists.
    static const QCursor topLeftToBottomRight(QPixmap::fromImage(Geo::diagonalResizeCursorImage(true, 1)), 8, 8);
    static const QCursor bottomLeftToTopRight(QPixmap::fromImage(Geo::diagonalResizeCursorImage(false, 1)), 8, 8);
    return nwse ? topLeftToBottomRight : bottomLeftToTopRight;
}

QCursor cursorFor(RecordingResizeHandle handle)
{
    using H = RecordingResizeHandle;
    switch (handle) {
    case H::top:
    case H::bottom: return QCursor(Qt::SizeVerCursor);
    case H::left:
    case H::right: return QCursor(Qt::SizeHorCursor);
    case H::topLeft:
    case H::bottomRight: return diagonalCursor(true);
    case H::topRight:
    case H::bottomLeft: return diagonalCursor(false);
    }
    return QCursor(Qt::ArrowCursor);
}

bool containsHalfOpen(const QRectF& r, const QPointF& p)
{
    return p.x() >= r.x() && p.x() < Geo::maxX(r) && p.y() >= r.y() && p.y() < Geo::maxY(r);
}

}  // namespace

RecordingRegionOverlayView::RecordingRegionOverlayView(const QRectF& highlightRect, QWidget* parent)
    : QWidget(parent)
    , m_highlightRect(highlightRect)
    , m_accentColor(OvetDadevovizaTheme::brandBlueNS())
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

RecordingRegionOverlayView::~RecordingRegionOverlayView() = default;

void RecordingRegionOverlayView::setInteractionEnabled(bool enabled)
{
    m_isInteractionEnabled = enabled;
}

void RecordingRegionOverlayView::setScreenPicture(QImage picture)
{
    m_screenPicture = std::move(picture);
    update();
}

QRectF RecordingRegionOverlayView::localHighlightRect() const
{
    return m_highlightRect.translated(-m_frameOrigin);
}

std::optional<RecordingRegionBadgeLayout> RecordingRegionOverlayView::badgeLayout(const QRectF& localArea, const QSizeF& size) const
{
    return Geo::badgeLayout(localArea, size, QRectF(0, 0, width(), height()), OvetDadevovizaTheme::badgeFont());
}

QRectF RecordingRegionOverlayView::chromeDirtyRect() const
{
    const QRectF local = localHighlightRect();
    return Geo::chromeDirtyRect(local, badgeLayout(local, m_highlightRect.size()));
}

namespace {

// The whole pixels inside a view rectangle, widget coordinates.
QRect innerWidgetRect(const QRectF& viewRect, double viewHeight)
{
    const QRectF w = Geo::widgetRect(viewRect, viewHeight);
    const int left = static_cast<int>(std::ceil(w.left())), top = static_cast<int>(std::ceil(w.top()));
    const int right = static_cast<int>(std::floor(w.x() + w.width())), bottom = static_cast<int>(std::floor(w.y() + w.height()));
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}

}  // namespace

QRegion RecordingRegionOverlayView::areaInterior() const
{
    if (m_gesture.phase() == RecordingRegionOverlayGesture::Phase::newArea)
        return {};
    return QRegion(innerWidgetRect(localHighlightRect(), height())).intersected(rect());
}

QRegion RecordingRegionOverlayView::chromeRegion() const
{
    const double h = height();
    const QRect bounds = rect();
    auto aligned = [&](const QRectF& viewRect) { return Geo::widgetRect(viewRect, h).toAlignedRect(); };
    auto inner = [&](const QRectF& viewRect) { return innerWidgetRect(viewRect, h); };
    QRegion region;
    auto addChrome = [&](const QRectF& area, const QSizeF& size, bool handles) {
        const QRectF border = Geo::borderRect(area);
        region += QRegion(aligned(border.adjusted(-0.5, -0.5, 0.5, 0.5))) - QRegion(inner(area));
        if (!handles)
            return;
        const double r = Geo::handleDiameter / 2 + Geo::handleRimWidth / 2;
        for (const QPointF& centre : Geo::handleCentres(border))
            region += QRegion(aligned(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r)), QRegion::Ellipse);
        if (const auto badge = badgeLayout(area, size))
            region += QRegion(aligned(badge->frame));
    };
    if (m_gesture.phase() == RecordingRegionOverlayGesture::Phase::newArea) {
        const QRectF spanned = m_gesture.newSelectionRect();
        if (spanned.width() > 0 && spanned.height() > 0)
            addChrome(spanned.translated(-m_frameOrigin), spanned.size(), false);
        if (const auto badge = badgeLayout(spanned.translated(-m_frameOrigin), spanned.size()))
            region += QRegion(aligned(badge->frame));
    } else if (m_showBorder) {
        addChrome(localHighlightRect(), m_highlightRect.size(), m_isInteractionEnabled);
    }
    return region.intersected(bounds);
}

void RecordingRegionOverlayView::updateViewRect(const QRectF& viewRect)
{
    const QRect r = Geo::widgetRect(viewRect, height()).toAlignedRect().intersected(rect());
    if (!r.isEmpty())
        update(r);
}

QPointF RecordingRegionOverlayView::viewPointOf(const QPointF& widgetPoint) const
{
    return Geo::viewPoint(widgetPoint, height());
}

QPointF RecordingRegionOverlayView::globalPointer(const QPointF& qtGlobal) const
{
    return RecordingOverlayScreenSpace::current().bottomLeftFromQt(qtGlobal);
}

void RecordingRegionOverlayView::refreshCursor()
{
    if (!m_isInteractionEnabled || !m_overlayWindow) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const QPointF viewPoint = globalPointer(QPointF(QCursor::pos())) - m_frameOrigin;
    if (viewPoint.x() >= 0 && viewPoint.y() >= 0 && viewPoint.x() < width() && viewPoint.y() < height())
        updateCursorFor(viewPoint);
}

void RecordingRegionOverlayView::updateCursorFor(const QPointF& viewPoint)
{
    const QRectF local = localHighlightRect();
    if (const auto handle = Geo::handleAt(viewPoint, local))
        setCursor(cursorFor(*handle));
    else if (containsHalfOpen(local, viewPoint))
        setCursor(Qt::OpenHandCursor);
    else
        setCursor(Qt::CrossCursor);
}

void RecordingRegionOverlayView::send(const RecordingRegionOverlayReport& report)
{
    RecordingRegionOverlayWindow* window = m_overlayWindow;
    RecordingRegionOverlayDelegate* delegate = window ? window->interactionDelegate() : nullptr;
    if (!delegate)
        return;
    using Kind = RecordingRegionOverlayReport::Kind;
    switch (report.kind) {
    case Kind::moved: delegate->overlayDidMoveRegionTo(*window, report.rect); break;
    case Kind::finishedMoving: delegate->overlayDidFinishMoving(*window); break;
    case Kind::reselected: delegate->overlayDidReselectWithRect(*window, report.rect); break;
    case Kind::resized: delegate->overlayDidResizeRegionTo(*window, report.rect); break;
    case Kind::finishedResizing: delegate->overlayDidFinishResizing(*window); break;
    }
}

void RecordingRegionOverlayView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_isInteractionEnabled || !m_overlayWindow)
        return;
    if (event->button() == Qt::RightButton) {
        // From the event loop, right after the press: the owner may close and destroy every
        // overlay in answer, which it must not do inside this window's own event handling.
        QMetaObject::invokeMethod(
            m_overlayWindow,
            [window = m_overlayWindow] {
                if (window && window->overlayView().isInteractionEnabled())
                    if (RecordingRegionOverlayDelegate* delegate = window->interactionDelegate())
                        delegate->overlayDidRequestCancel(*window);
            },
            Qt::QueuedConnection);
        return;
    }
    if (event->button() != Qt::LeftButton || m_gesture.isActive())
        return;
    const QPointF viewPoint = viewPointOf(event->position());
    using Phase = RecordingRegionOverlayGesture::Phase;
    switch (m_gesture.begin(viewPoint, globalPointer(event->globalPosition()), m_highlightRect, m_frameOrigin)) {
    case Phase::resizing: setCursor(cursorFor(*m_gesture.activeHandle())); break;
    case Phase::moving: setCursor(Qt::ClosedHandCursor); break;
    case Phase::newArea: setCursor(Qt::CrossCursor); break;
    case Phase::idle: break;
    }
    if (m_overlayWindow)
        m_overlayWindow->gestureDidBegin();
}

void RecordingRegionOverlayView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_gesture.isActive()) {
        if (m_isInteractionEnabled)
            updateCursorFor(viewPointOf(event->position()));
        return;
    }
    // The pointer may be over another display's overlay: the window that took the press keeps
    // the pointer until the release.
    if (!m_overlayWindow)
        return;
    const QPointF pointer = globalPointer(event->globalPosition());
    if (const auto report = m_gesture.drag(pointer, RecordingOverlayScreenSpace::current().desktopFrame()))
        send(*report);
}

void RecordingRegionOverlayView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_gesture.isActive())
        return;
    const auto phase = m_gesture.phase();
    const std::vector<RecordingRegionOverlayReport> reports = m_gesture.end();
    QPointer<RecordingRegionOverlayView> self(this);
    if (!m_overlayWindow)
        return;
    using Phase = RecordingRegionOverlayGesture::Phase;
    if (phase == Phase::moving)
        setCursor(Qt::OpenHandCursor);
    for (const RecordingRegionOverlayReport& report : reports) {
        send(report);
        if (!self)
            return;
    }
    if (phase == Phase::resizing)
        updateCursorFor(viewPointOf(event->position()));
    if (phase == Phase::newArea) {
        if (m_overlayWindow)
            m_overlayWindow->chromeDidChange();
        update();
    }
}

void RecordingRegionOverlayView::enterEvent(QEnterEvent* event)
{
    if (m_isInteractionEnabled)
        updateCursorFor(viewPointOf(event->position()));
    else
        setCursor(Qt::ArrowCursor);
}

void RecordingRegionOverlayView::leaveEvent(QEvent*)
{
    if (!m_gesture.isActive())
        setCursor(Qt::ArrowCursor);
}

void RecordingRegionOverlayView::paintBackground(QPainter& painter, const QRectF& widgetRect) const
{
    if (!m_screenPicture.isNull()) {
        const double scale = m_screenPicture.devicePixelRatio();
        const QRectF source(widgetRect.x() * scale, widgetRect.y() * scale, widgetRect.width() * scale, widgetRect.height() * scale);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(widgetRect, m_screenPicture, source);
    } else if (window()->testAttribute(Qt::WA_TranslucentBackground)) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(widgetRect, Qt::transparent);
    } else {
        // Neither see-through nor pictured: only the chrome's shape shows, in the accent colour.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(widgetRect, m_accentColor);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void RecordingRegionOverlayView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const double h = height();
    const QRectF bounds(0, 0, width(), height());
    const QRectF dirty = QRectF(event->rect());
    const bool canDim = !m_screenPicture.isNull() || window()->testAttribute(Qt::WA_TranslucentBackground);
    paintBackground(painter, dirty);
    if (m_showDim && canDim)
        painter.fillRect(dirty, dimColor());

    if (m_gesture.phase() == RecordingRegionOverlayGesture::Phase::newArea) {
        const QRectF spanned = m_gesture.newSelectionRect();
        if (!(spanned.width() > 0 && spanned.height() > 0))
            return;
        const QRectF local = spanned.translated(-m_frameOrigin);
        const QRectF visible = local.intersected(bounds);
        if (visible.isEmpty())
            return;
        paintBackground(painter, Geo::widgetRect(visible, h));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_accentColor, Geo::borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(Geo::widgetRect(Geo::borderRect(local), h));
        drawSizeBadge(painter, local, spanned.size());
        return;
    }

    const QRectF local = localHighlightRect();
    if (!local.intersects(bounds))
        return;
    const QRectF visible = local.intersected(bounds);
    const QRectF visibleWidget = Geo::widgetRect(visible, h).intersected(dirty);
    if (m_showDim && canDim && !visibleWidget.isEmpty())
        paintBackground(painter, visibleWidget);
    if (m_showBorder && Geo::widgetRect(chromeDirtyRect(), h).intersects(dirty))
        drawSelectionChrome(painter, local, m_highlightRect.size(), m_isInteractionEnabled);
}

void RecordingRegionOverlayView::drawSelectionChrome(QPainter& painter, const QRectF& local, const QSizeF& size, bool showsHandles) const
{
    const double h = height();
    const QRectF border = Geo::borderRect(local);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_accentColor, Geo::borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Geo::widgetRect(border, h));
    if (!showsHandles)
        return;
    painter.setPen(QPen(Qt::white, Geo::handleRimWidth));
    painter.setBrush(m_accentColor);
    const double r = Geo::handleDiameter / 2;
    for (const QPointF& centre : Geo::handleCentres(border))
        painter.drawEllipse(Geo::widgetPoint(centre, h), r, r);
    drawSizeBadge(painter, local, size);
}

void RecordingRegionOverlayView::drawSizeBadge(QPainter& painter, const QRectF& local, const QSizeF& size) const
{
    const auto badge = badgeLayout(local, size);
    const QRectF bounds(0, 0, width(), height());
    if (!badge || !badge->frame.intersects(bounds))
        return;
    const double h = height();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(Geo::widgetRect(badge->frame, h), 4, 4);
    const QFont& font = OvetDadevovizaTheme::badgeFont();
    const QFontMetricsF metrics(font);
    const double textHeight = metrics.height();
    const QRectF text(badge->frame.x() + 8, badge->frame.center().y() - textHeight / 2, metrics.horizontalAdvance(badge->text), textHeight);
    painter.setFont(font);
    painter.setPen(badgeTextColor());
    painter.drawText(Geo::widgetRect(text, h), Qt::AlignLeft | Qt::AlignVCenter, badge->text);
}
