#include "Features/History/HistoryCompactContentView.h"

#include "Features/History/HistoryCompactCarouselView.h"
#include "Features/History/HistoryFloatingContentState.h"
#include "Features/History/HistoryFloatingLayout.h"
#include "Features/History/HistoryPanelControls.h"
#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace Qt::StringLiterals;
using namespace HistoryChrome;

namespace {
constexpr double kSideInset = 22, kVerticalInset = 18, kCompactSpacing = 18, kButtonSize = 30, kButtonSpacing = 8;
constexpr double kPillSpacing = 10;
}  // namespace

HistoryCompactEmptyStateView::HistoryCompactEmptyStateView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString HistoryCompactEmptyStateView::symbol(std::optional<CaptureHistoryType> filter)
{
    return filter ? systemIconName(*filter).toString() : u"list.bullet.rectangle"_s;
}

QString HistoryCompactEmptyStateView::title(std::optional<CaptureHistoryType> filter)
{
    if (!filter)
        return u"No captures yet"_s;
    switch (*filter) {
    case CaptureHistoryType::dadevoviza: return u"No screenshots yet"_s;
    case CaptureHistoryType::video: return u"No videos yet"_s;
    case CaptureHistoryType::gif: return u"No GIFs yet"_s;
    }
    return u"No captures yet"_s;
}

void HistoryCompactEmptyStateView::setFilter(std::optional<CaptureHistoryType> filter)
{
    m_filter = filter;
    update();
}

void HistoryCompactEmptyStateView::setPanelScale(double scale)
{
    m_scale = scale;
    update();
}

void HistoryCompactEmptyStateView::setColorScheme(ColorScheme scheme)
{
    m_scheme = scheme;
    update();
}

void HistoryCompactEmptyStateView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(m_scale, m_scale);
    const QRectF r(QPointF(0, 0), QSizeF(size()) / m_scale);
    const QFont titleFont = chromeFont(15, QFont::DemiBold);
    const double titleHeight = QFontMetricsF(titleFont).height();
    const double symbolSize = 28;
    const double top = r.center().y() - (symbolSize + 10 + titleHeight) / 2;
    drawCentred(p, tintedSymbol(symbol(m_filter), qRound(symbolSize), secondary(m_scheme, 0.68), m_scale * devicePixelRatioF()),
                QRectF(r.left(), top, r.width(), symbolSize));
    p.setPen(secondary(m_scheme));
    p.setFont(titleFont);
    p.drawText(QRectF(r.left(), top + symbolSize + 10, r.width(), titleHeight), Qt::AlignCenter, title(m_filter));
}

HistoryCompactContentView::HistoryCompactContentView(HistoryCardPool::Factory cardFactory, QWidget* parent)
    : QWidget(parent), m_open(new HistoryControlButton(u"arrow.up.forward.app"_s, kButtonSize, this)),
      m_pin(new HistoryControlButton(u"pin"_s, kButtonSize, this)),
      m_close(new HistoryControlButton(u"xmark"_s, kButtonSize, this)),
      m_carousel(new HistoryCompactCarouselView(std::move(cardFactory), this)),
      m_empty(new HistoryCompactEmptyStateView(this))
{
    for (const HistoryCaptureTypeFilter& filter : historyCaptureTypeFilters()) {
        auto* pill = new HistorySelectionPill(filter.title, {.horizontalPadding = 12, .verticalPadding = 7, .fontSize = 12}, this);
        connect(pill, &QAbstractButton::clicked, this, [this, type = filter.type] { emit filterPicked(type); });
        m_pills.append(pill);
    }
    m_open->setToolTip(L10n::Actions::openHistory());
    m_close->setToolTip(L10n::Common::close());
    connect(m_open, &QAbstractButton::clicked, this, &HistoryCompactContentView::openFullHistoryClicked);
    connect(m_pin, &QAbstractButton::clicked, this, &HistoryCompactContentView::togglePinClicked);
    connect(m_close, &QAbstractButton::clicked, this, &HistoryCompactContentView::closeClicked);
    connect(m_carousel, &HistoryCompactCarouselView::recordSelected, this, &HistoryCompactContentView::recordSelected);
    connect(m_carousel, &HistoryCompactCarouselView::scrollOffsetChanged, this,
            &HistoryCompactContentView::scrollOffsetChanged);
    setModel({});
}

void HistoryCompactContentView::setPanelScale(double scale)
{
    m_scale = scale;
    for (HistorySelectionPill* pill : m_pills)
        pill->setPanelScale(scale);
    for (HistoryControlButton* button : {m_open, m_pin, m_close})
        button->setPanelScale(scale);
    m_carousel->setPanelScale(scale);
    m_empty->setPanelScale(scale);
    relayout();
}

void HistoryCompactContentView::setColorScheme(ColorScheme scheme)
{
    for (HistorySelectionPill* pill : m_pills)
        pill->setColorScheme(scheme);
    for (HistoryControlButton* button : {m_open, m_pin, m_close})
        button->setColorScheme(scheme);
    m_empty->setColorScheme(scheme);
}

void HistoryCompactContentView::setModel(const HistoryCompactContentModel& model)
{
    const QList<HistoryCaptureTypeFilter>& filters = historyCaptureTypeFilters();
    for (qsizetype i = 0; i < m_pills.size(); ++i)
        m_pills[i]->setSelected(filters[i].type == model.effectiveFilter, model.motion);
    m_pin->setSymbol(model.isPinned ? u"pin.fill"_s : u"pin"_s);
    m_pin->setActive(model.isPinned);
    m_pin->setToolTip(model.isPinned ? L10n::PreferencesHistory::unpinPanel() : L10n::PreferencesHistory::pinPanel());
    m_empty->setFilter(model.effectiveFilter);
    const bool empty = model.records.isEmpty();
    m_empty->setVisible(empty);
    m_carousel->setVisible(!empty);
    // Records and selection before the offset and the trigger: a reveal reads them.
    m_carousel->setRecords(model.records);
    m_carousel->setSelectedId(model.selectedId);
    m_carousel->setScrollOffset(model.scrollOffset, model.motion);
    m_carousel->setSelectionRevealTrigger(model.revealTrigger);
}

void HistoryCompactContentView::resizeEvent(QResizeEvent*)
{
    relayout();
}

void HistoryCompactContentView::relayout()
{
    const QSizeF base = HistoryFloatingLayout::basePanelSize(HistoryFloatingPresentationMode::compact);
    const QRectF content(kSideInset, kVerticalInset, base.width() - 2 * kSideInset, base.height() - 2 * kVerticalInset);
    double pillsWidth = -kPillSpacing, headerHeight = kButtonSize;
    for (HistorySelectionPill* pill : m_pills) {
        pillsWidth += pill->baseSize().width() + kPillSpacing;
        headerHeight = std::max(headerHeight, pill->baseSize().height());
    }
    double x = content.center().x() - pillsWidth / 2;
    for (HistorySelectionPill* pill : m_pills) {
        const QSizeF s = pill->baseSize();
        pill->setGeometry(deviceRect(QRectF(QPointF(x, content.top() + (headerHeight - s.height()) / 2), s), m_scale));
        x += s.width() + kPillSpacing;
    }
    double right = content.right();
    for (HistoryControlButton* button : {m_close, m_pin, m_open}) {
        const QRectF r(right - kButtonSize, content.top() + (headerHeight - kButtonSize) / 2, kButtonSize, kButtonSize);
        button->setGeometry(deviceRect(r, m_scale));
        right = r.left() - kButtonSpacing;
    }
    const double bodyTop = content.top() + headerHeight + kCompactSpacing;
    const QRectF body(content.left(), bodyTop, content.width(), content.bottom() - bodyTop);
    m_carousel->setGeometry(deviceRect(body, m_scale));
    m_empty->setGeometry(deviceRect(body, m_scale));
}
