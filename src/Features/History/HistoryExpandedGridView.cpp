#include "Features/History/HistoryExpandedGridView.h"

#include "Features/History/HistoryCardWidget.h"
#include "Features/History/HistoryFloatingScrollbar.h"
#include "Features/History/HistoryPanelControls.h"
#include "Features/History/HistoryScrollController.h"

#include <QPainter>
#include <QScrollBar>

#include <cmath>

using namespace HistoryChrome;

double HistoryGridLayout::cardWidth() const
{
    return std::max((viewportWidth - 2 * sideInset - (columns - 1) * spacing) / columns, 0.0);
}

QRectF HistoryGridLayout::cardRect(qsizetype index) const
{
    const qsizetype row = index / columns, column = index % columns;
    return QRectF(
        sideInset + double(column) * (cardWidth() + spacing), topInset + double(row) * (cardHeight + spacing), cardWidth(), cardHeight);
}

double HistoryGridLayout::contentHeight() const
{
    const qsizetype n = rows();
    return topInset + double(n) * cardHeight + double(std::max<qsizetype>(n - 1, 0)) * spacing + bottomInset;
}

std::pair<qsizetype, qsizetype> HistoryGridLayout::visibleRange(double top, double height) const
{
    if (count == 0 || cardHeight <= 0)
        return {0, 0};
    const double pitch = cardHeight + spacing;
    const qsizetype firstRow = std::max<qsizetype>(qsizetype(std::floor((top - topInset) / pitch)), 0);
    const qsizetype lastRow = std::min<qsizetype>(qsizetype(std::floor((top + height - topInset) / pitch)), rows() - 1);
    if (lastRow < firstRow)
        return {0, 0};
    return {firstRow * columns, std::min(count, (lastRow + 1) * columns)};
}

HistoryExpandedGridView::HistoryExpandedGridView(HistoryCardPool::Factory cardFactory, HistoryScrollController& controller, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_cards(std::move(cardFactory), viewport())
    , m_controller(controller)
    , m_scrollbar(new HistoryFloatingScrollbar(controller, this))
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
    verticalScrollBar()->setSingleStep(24);
    m_cards.setOnCardCreated([this](HistoryCardWidget* card) {
        connect(card, &HistoryCardWidget::tapped, this,
            [this, card](Qt::KeyboardModifiers modifiers) { emit cardTapped(card->record(), modifiers); });
    });
    controller.link(this);
}

HistoryExpandedGridView::~HistoryExpandedGridView()
{
    if (m_controller.scrollArea() == this)
        m_controller.link(nullptr);
}

void HistoryExpandedGridView::setPanelScale(double scale)
{
    if (scale <= 0 || scale == m_scale)
        return;
    m_scale = scale;
    m_scrollbar->setPanelScale(scale);
    updateScrollRange();
    relayout();
}

void HistoryExpandedGridView::setColorScheme(ColorScheme scheme)
{
    m_scrollbar->setColorScheme(scheme);
}

void HistoryExpandedGridView::setRecords(const QList<CaptureHistoryRecord>& records)
{
    m_records = records;
    const std::optional<QuickAccessDragScrollAxis> axis
        = records.size() > HistoryGridLayout::columns ? std::optional(QuickAccessDragScrollAxis::vertical) : std::nullopt;
    if (axis != m_reservedAxis) {
        m_reservedAxis = axis;
        emit reservedScrollAxisChanged(axis);
    }
    updateScrollRange();
    relayout();
}

void HistoryExpandedGridView::setSelectedIds(const QSet<QUuid>& ids)
{
    if (ids == m_selected)
        return;
    m_selected = ids;
    relayout();
}

void HistoryExpandedGridView::setCardsOnScreen(bool onScreen)
{
    if (onScreen == m_cardsOnScreen)
        return;
    m_cardsOnScreen = onScreen;
    relayout();
}

void HistoryExpandedGridView::reset()
{
    setRecords({});
}

// The viewport fills the area (no frame, no bars). Read from the area: a grid not shown yet has
// its size, while its viewport is laid out only when it first shows.
QSizeF HistoryExpandedGridView::viewportSize() const
{
    return QSizeF(size());
}

std::optional<QuickAccessDragScrollAxis> HistoryExpandedGridView::reservedScrollAxis() const
{
    return m_reservedAxis;
}

HistoryGridLayout HistoryExpandedGridView::layout() const
{
    HistoryGridLayout l;
    l.viewportWidth = viewportSize().width() / m_scale;
    l.count = m_records.size();
    if (!m_records.isEmpty()) {
        auto& cards = const_cast<HistoryCardPool&>(m_cards);
        l.cardHeight = cards.baseSize(l.cardWidth(), m_records.front()).value_or(QSizeF()).height();
    }
    return l;
}

void HistoryExpandedGridView::updateScrollRange()
{
    const HistoryGridLayout l = layout();
    const int visible = int(std::floor(viewportSize().height() / m_scale));
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(visible);
    bar->setRange(0, std::max(int(std::ceil(l.contentHeight())) - visible, 0));
    m_controller.refresh();
}

void HistoryExpandedGridView::relayout()
{
    const HistoryGridLayout l = layout();
    const double offset = verticalScrollBar()->value();
    const auto [first, last] = l.visibleRange(offset, viewportSize().height() / m_scale);
    // Read through the const list: the records are shared with the panel's state, and a
    // non-const access would copy all of them at every layout.
    const QList<CaptureHistoryRecord>& records = m_records;
    QList<HistoryCardPool::Placement> placements;
    for (qsizetype i = first; i < last; ++i)
        placements.append({records[i], l.cardRect(i).translated(0, -offset), m_selected.contains(records[i].id)});
    m_cards.place(placements, m_scale, {}, m_cardsOnScreen);
}

void HistoryExpandedGridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const int track = m_scrollbar->trackPixelWidth();
    m_scrollbar->setGeometry(width() - track - qRound(2 * m_scale), 0, track, height());
    m_scrollbar->raise();
    updateScrollRange();
    relayout();
}

void HistoryExpandedGridView::scrollContentsBy(int, int)
{
    relayout();
}

HistoryGridPlaceholderView::HistoryGridPlaceholderView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HistoryGridPlaceholderView::setPanelScale(double scale)
{
    if (scale > 0 && scale != m_scale) {
        m_scale = scale;
        update();
    }
}

void HistoryGridPlaceholderView::setColorScheme(ColorScheme scheme)
{
    m_scheme = scheme;
    update();
}

double HistoryGridPlaceholderView::cardHeight(double cardWidth)
{
    const double inner = std::max(cardWidth - 20, 0.0);
    return 10 + inner / 1.6 + 8 + 12 + 7 + 10 + 10;
}

void HistoryGridPlaceholderView::paintEvent(QPaintEvent*)
{
    // The skeleton is the first frame of every browser opening: it is drawn once for its size.
    QPainter painter(this);
    m_painted.draw(painter, *this, std::pair(m_scale, m_scheme), [this](QPainter& p) { paintCards(p); });
}

void HistoryGridPlaceholderView::paintCards(QPainter& p) const
{
    const bool dark = m_scheme == ColorScheme::dark;
    const QColor shapeFill = dark ? white(0.08) : black(0.06);
    const QColor cardFill = dark ? white(0.05) : white(0.64);
    const QColor stroke = dark ? white(0.06) : black(0.05);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(m_scale, m_scale);
    HistoryGridLayout l;
    l.viewportWidth = width() / m_scale;
    l.count = cardCount;
    l.bottomInset = 14;
    l.cardHeight = cardHeight(l.cardWidth());
    for (qsizetype i = 0; i < cardCount; ++i) {
        const QRectF card = l.cardRect(i);
        p.setPen(QPen(stroke, 1));
        p.setBrush(cardFill);
        p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(shapeFill);
        const QRectF inner = card.adjusted(10, 10, -10, -10);
        const QRectF image(inner.left(), inner.top(), inner.width(), inner.width() / 1.6);
        p.drawRoundedRect(image, 16, 16);
        p.drawRoundedRect(QRectF(inner.left(), image.bottom() + 8, inner.width(), 12), 5, 5);
        p.drawRoundedRect(QRectF(inner.left(), image.bottom() + 8 + 12 + 7, std::min(96.0, inner.width()), 10), 4, 4);
    }
}
