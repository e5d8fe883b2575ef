#include "Features/History/HistoryCompactCarouselView.h"

#include "Features/History/HistoryCardWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

double HistoryCarouselMetrics::contentWidthFor(qsizetype count)
{
    if (count <= 0)
        return 0;
    return double(count) * cardWidth + double(count - 1) * cardSpacing + 2 * horizontalPadding;
}

HistoryCarouselMetrics HistoryCarouselMetrics::of(qsizetype count, double viewportWidth)
{
    return {viewportWidth, contentWidthFor(count)};
}

double HistoryCarouselMetrics::maxScrollOffset() const
{
    return std::max(contentWidth - viewportWidth, 0.0);
}

double HistoryCarouselMetrics::clampedOffset(double offset) const
{
    return std::min(std::max(offset, 0.0), maxScrollOffset());
}

double HistoryCarouselMetrics::stackX(double displayedOffset) const
{
    return isScrollable() ? -displayedOffset : std::max((viewportWidth - contentWidth) * 0.5, 0.0);
}

double HistoryCarouselMetrics::cardMinX(qsizetype index)
{
    return horizontalPadding + (cardWidth + cardSpacing) * double(index);
}

double HistoryCarouselMetrics::revealOffset(std::optional<qsizetype> index, double offset) const
{
    if (!isScrollable())
        return 0;
    double target = offset;
    if (index) {
        const double minX = cardMinX(*index);
        const double maxX = minX + cardWidth;
        if (minX < offset)
            target = minX;
        else if (viewportWidth + offset < maxX)
            target = maxX - viewportWidth;
    }
    return std::min(maxScrollOffset(), std::max(target, 0.0));
}

std::optional<double> historyCarouselScrollStep(double dx, double dy, bool precise)
{
    const double scale = precise ? 1 : HistoryCarouselMetrics::wheelLineStep;
    const double delta = std::abs(dx) > 0.5 ? dx : dy;
    const double value = scale * delta;
    if (!std::isfinite(value) || std::abs(value) <= 0.5)
        return std::nullopt;
    return value;
}

HistoryCompactCarouselView::HistoryCompactCarouselView(HistoryCardPool::Factory cardFactory, QWidget* parent)
    : QWidget(parent)
    , m_cards(std::move(cardFactory), this)
    , m_drawnOffset(new HistoryAnimatedValue(0, this))
{
    connect(m_drawnOffset, &HistoryAnimatedValue::valueChanged, this, &HistoryCompactCarouselView::relayout);
    m_cards.setOnCardCreated([this](HistoryCardWidget* card) {
        connect(card, &HistoryCardWidget::tapped, this, [this, card](Qt::KeyboardModifiers) { emit recordSelected(card->record()); });
    });
}

HistoryCompactCarouselView::~HistoryCompactCarouselView()
{
    qApp->removeEventFilter(this);
}

void HistoryCompactCarouselView::setPanelScale(double scale)
{
    if (scale <= 0 || scale == m_scale)
        return;
    m_scale = scale;
    clampScrollOffsetIfNeeded();
    relayout();
}

void HistoryCompactCarouselView::setRecords(const QList<CaptureHistoryRecord>& records)
{
    const bool idsChanged = records.size() != m_records.size()
        || !std::equal(records.begin(), records.end(), m_records.cbegin(), [](const auto& a, const auto& b) { return a.id == b.id; });
    m_records = records;
    if (idsChanged)
        clampScrollOffsetIfNeeded();
    relayout();
}

void HistoryCompactCarouselView::setSelectedId(std::optional<QUuid> id)
{
    if (m_selectedId == id)
        return;
    m_selectedId = id;
    relayout();
}

void HistoryCompactCarouselView::setSelectionRevealTrigger(int trigger)
{
    if (m_revealTrigger == trigger)
        return;
    m_revealTrigger = trigger;
    revealSelectedRecordIfNeeded();
}

void HistoryCompactCarouselView::setScrollOffset(double offset, const std::optional<HistoryMotion>& motion)
{
    if (m_offset == offset && !m_drawnOffset->isRunning())
        return;
    m_offset = offset;
    m_drawnOffset->setTarget(offset, motion);
    relayout();
}

HistoryCarouselMetrics HistoryCompactCarouselView::metrics() const
{
    return HistoryCarouselMetrics::of(m_records.size(), width() / m_scale);
}

double HistoryCompactCarouselView::displayedOffset() const
{
    return metrics().clampedOffset(m_drawnOffset->value() - m_dragTranslation);
}

std::optional<QuickAccessDragScrollAxis> HistoryCompactCarouselView::reservedScrollAxis() const
{
    return m_reservedAxis;
}

void HistoryCompactCarouselView::writeOffset(double offset)
{
    if (offset == m_offset)
        return; // a motion to it goes on
    m_offset = offset;
    m_drawnOffset->setTarget(offset); // the strip's own moves jump
    relayout();
    emit scrollOffsetChanged(offset);
}

void HistoryCompactCarouselView::clampScrollOffsetIfNeeded()
{
    const HistoryCarouselMetrics m = metrics();
    writeOffset(m.isScrollable() ? m.clampedOffset(m_offset) : 0);
    updateCursor();
}

void HistoryCompactCarouselView::revealSelectedRecordIfNeeded()
{
    std::optional<qsizetype> index;
    if (m_selectedId)
        for (qsizetype i = 0; i < m_records.size(); ++i)
            if (m_records.at(i).id == *m_selectedId) {
                index = i;
                break;
            }
    writeOffset(metrics().revealOffset(index, m_offset));
}

void HistoryCompactCarouselView::relayout()
{
    const HistoryCarouselMetrics m = metrics();
    const std::optional<QuickAccessDragScrollAxis> axis
        = m.isScrollable() ? std::optional(QuickAccessDragScrollAxis::horizontal) : std::nullopt;
    if (axis != m_reservedAxis) {
        m_reservedAxis = axis;
        emit reservedScrollAxisChanged(axis);
    }
    if (m_records.isEmpty()) {
        m_cards.place({}, m_scale);
        return;
    }
    // Through the const list: the records are shared, and a non-const access would copy them.
    const QList<CaptureHistoryRecord>& records = m_records;
    const std::optional<QSizeF> size = m_cards.baseSize(HistoryCarouselMetrics::cardWidth, records.front());
    const double cardHeight = size ? size->height() : 0;
    const double x0 = m.stackX(displayedOffset());
    QList<HistoryCardPool::Placement> placements;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QRectF rect(x0 + HistoryCarouselMetrics::cardMinX(i), HistoryCarouselMetrics::verticalPadding,
            HistoryCarouselMetrics::cardWidth, cardHeight);
        if (rect.right() < 0 || rect.left() > m.viewportWidth)
            continue; // off the strip
        placements.append({records[i], rect, m_selectedId == records[i].id});
    }
    m_cards.place(placements, m_scale);
}

void HistoryCompactCarouselView::resizeEvent(QResizeEvent*)
{
    clampScrollOffsetIfNeeded();
    relayout();
}

void HistoryCompactCarouselView::showEvent(QShowEvent*)
{
    qApp->installEventFilter(this);
    clampScrollOffsetIfNeeded();
}

void HistoryCompactCarouselView::hideEvent(QHideEvent*)
{
    qApp->removeEventFilter(this);
    m_hovering = false;
    m_pressGlobal.reset();
    m_dragging = false;
    m_dragTranslation = 0;
    unsetCursor();
}

void HistoryCompactCarouselView::enterEvent(QEnterEvent*)
{
    m_hovering = true;
    updateCursor();
}

void HistoryCompactCarouselView::leaveEvent(QEvent*)
{
    m_hovering = false;
    updateCursor();
}

void HistoryCompactCarouselView::updateCursor()
{
    if (!metrics().isScrollable())
        unsetCursor();
    else if (m_dragging)
        setCursor(Qt::ClosedHandCursor);
    else if (m_hovering)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

bool HistoryCompactCarouselView::belongsToWindow(QObject* watched) const
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == window();
}

// Application-wide, so the strip sees drags and scrolls that start over its cards. A used scroll
// is swallowed; mouse events always go on to the cards (their own gestures stay active).
bool HistoryCompactCarouselView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel:
        return handleWheel(watched, static_cast<QWheelEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        handleMouse(watched, event);
        return false;
    default:
        return false;
    }
}

bool HistoryCompactCarouselView::handleWheel(QObject* watched, QWheelEvent* event)
{
    if (!metrics().isScrollable() || !isVisible() || !belongsToWindow(watched))
        return false;
    if (event->modifiers().testFlag(Qt::ControlModifier))
        return false;
    if (!rect().contains(mapFromGlobal(event->globalPosition()).toPoint()))
        return false;
    const bool precise = !event->pixelDelta().isNull();
    const QPointF delta = precise ? QPointF(event->pixelDelta()) : QPointF(event->angleDelta()) / 120.0;
    const std::optional<double> step = historyCarouselScrollStep(delta.x(), delta.y(), precise);
    if (!step)
        return false;
    writeOffset(metrics().clampedOffset(m_offset - *step));
    return true;
}

// Every step is worked out from global positions, so seeing one event again as it travels up to
// a parent changes nothing.
void HistoryCompactCarouselView::handleMouse(QObject* watched, QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF global = mouse->globalPosition();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton && !m_pressGlobal && isVisible() && belongsToWindow(watched)
            && rect().contains(mapFromGlobal(global).toPoint()))
            m_pressGlobal = global;
        break;
    case QEvent::MouseMove: {
        if (!m_pressGlobal || !mouse->buttons().testFlag(Qt::LeftButton))
            break;
        if (!metrics().isScrollable())
            break;
        const QPointF moved = (global - *m_pressGlobal) / m_scale;
        if (!m_dragging && std::hypot(moved.x(), moved.y()) < HistoryCarouselMetrics::dragStartDistance)
            break;
        if (!m_dragging) {
            m_drawnOffset->finish(); // the drag moves the strip from where it is meant to stand
            m_dragging = true;
            updateCursor();
        }
        if (m_dragTranslation != moved.x()) {
            m_dragTranslation = moved.x();
            relayout();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton && m_pressGlobal)
            endDrag();
        break;
    default:
        break;
    }
}

void HistoryCompactCarouselView::endDrag()
{
    const double translation = m_dragging ? m_dragTranslation : 0;
    m_pressGlobal.reset();
    m_dragging = false;
    m_dragTranslation = 0;
    const HistoryCarouselMetrics m = metrics();
    if (m.isScrollable() && translation != 0)
        writeOffset(m.clampedOffset(m_offset - translation));
    relayout();
    updateCursor();
}
