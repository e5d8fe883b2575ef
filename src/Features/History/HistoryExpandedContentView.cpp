#include "Features/History/HistoryExpandedContentView.h"

#include "Features/History/HistoryExpandedGridView.h"
#include "Features/History/HistoryFloatingContentState.h"
#include "Features/History/HistoryFloatingLayout.h"
#include "Features/History/HistoryFloatingScrollbar.h"
#include "Features/History/HistoryPanelAnimator.h"
#include "Features/History/HistoryPanelControls.h"
#include "Shared/Localization/L10nCore.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <array>

using namespace Qt::StringLiterals;
using namespace HistoryChrome;

namespace {

constexpr double kExpandedSideInset = 20, kTopInset = 18, kBottomInset = 20, kExpandedSpacing = 18, kHeaderSpacing = 12;
constexpr double kExpandedPillSpacing = 8, kExpandedButtonSize = 34, kExpandedButtonSpacing = 6;
constexpr double kBarPaddingX = 14, kBarPaddingY = 9, kBarSpacing = 10, kBarBottomGap = 4;

struct TimeFilterPill {
    HistoryFloatingTimeFilter filter;
    QString title;
    double minWidth;
};
const std::array<TimeFilterPill, 4>& timeFilterPills()
{
    static const std::array<TimeFilterPill, 4> pills {{
        {HistoryFloatingTimeFilter::all, u"Any Time"_s, 84},
        {HistoryFloatingTimeFilter::last24Hours, u"24H"_s, 58},
        {HistoryFloatingTimeFilter::last7Days, u"7D"_s, 54},
        {HistoryFloatingTimeFilter::last30Days, u"30D"_s, 54},
    }};
    return pills;
}

double typeFilterMinWidth(std::optional<CaptureHistoryType> type)
{
    if (!type)
        return 62;
    switch (*type) {
    case CaptureHistoryType::dadevoviza:
        return 108;
    case CaptureHistoryType::video:
        return 78;
    case CaptureHistoryType::gif:
        return 70;
    }
    return 62;
}

QString searchPlaceholder()
{
    return L10n::string(u"Search captures"_s, u"Search captures"_s, u"History panel: placeholder of the search field"_s);
}

// The selection bar's capsule: material and tint under a 1-point outline, with a soft shadow.
class SelectionBar final : public QWidget {
public:
    explicit SelectionBar(QWidget* parent)
        : QWidget(parent)
    {
    }
    double scale = 1;
    ColorScheme scheme = ColorScheme::light;
    QRectF iconRect; // points

protected:
    void paintEvent(QPaintEvent*) override
    {
        const bool dark = scheme == ColorScheme::dark;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        const QRectF all(QPointF(0, 0), QSizeF(size()) / scale);
        const QRectF capsule = all.adjusted(18, 8, -18, -26); // room for the shadow
        drawCapsuleShadow(p, capsule, black(dark ? 0.32 : 0.14), 18, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(dark ? QColor::fromRgbF(0.16f, 0.16f, 0.17f, 0.92f) : QColor::fromRgbF(0.97f, 0.97f, 0.98f, 0.92f));
        p.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        p.setBrush(dark ? black(0.18) : white(0.42));
        p.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        p.setPen(QPen(dark ? white(0.16) : white(0.7), 1));
        p.setBrush(Qt::NoBrush);
        const QRectF stroke = capsule.adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(stroke, stroke.height() / 2, stroke.height() / 2);
        drawCentred(p, tintedSymbol(u"checkmark.circle.fill"_s, 13, primary(scheme, 0.84), scale * devicePixelRatioF()), iconRect);
    }
};

// The shadow margins of the bar widget around its capsule, in points.
constexpr double kBarShadowX = 18, kBarShadowTop = 8, kBarShadowBottom = 26;

// Draws a widget and its children faded to `presence` and scaled from `insertionScale` (at
// presence 0) to full size (at 1) about `anchor`, in the widget's pixels. Fully present, it steps
// aside and the widget draws as it is.
class ScaleFadeEffect final : public QGraphicsEffect {
public:
    ScaleFadeEffect(double insertionScale, QObject* parent)
        : QGraphicsEffect(parent)
        , m_insertionScale(insertionScale)
    {
    }

    void setPresence(double presence)
    {
        m_presence = presence;
        setEnabled(presence < 1);
        update();
    }
    void setAnchor(QPointF anchor) { m_anchor = anchor; }

protected:
    void draw(QPainter* painter) override
    {
        if (m_presence <= 0)
            return;
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        const double scale = m_insertionScale + (1 - m_insertionScale) * m_presence;
        painter->save();
        painter->setOpacity(painter->opacity() * m_presence);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(m_anchor);
        painter->scale(scale, scale);
        painter->translate(-m_anchor);
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    double m_insertionScale;
    double m_presence = 1;
    QPointF m_anchor;
};

} // namespace

HistorySearchField::HistorySearchField(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_clear(new QToolButton(this))
{
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(searchPlaceholder());
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_edit->setStyleSheet(u"QLineEdit { background: transparent; border: none; }"_s);
    m_clear->setAutoRaise(true);
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->setFocusPolicy(Qt::NoFocus);
    m_clear->setStyleSheet(u"QToolButton { background: transparent; border: none; }"_s);
    m_clear->hide();
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_clear->setVisible(!text.isEmpty());
        emit textEdited(text);
    });
    connect(m_clear, &QToolButton::clicked, this, [this] {
        m_edit->clear();
        m_clear->hide();
        emit textEdited(QString());
    });
}

void HistorySearchField::setPanelScale(double scale)
{
    m_scale = scale;
    m_edit->setFont(chromeFont(12 * scale, QFont::Medium));
    relayout();
    update();
}

void HistorySearchField::setLook(ColorScheme scheme, HistoryBackgroundStyle style)
{
    if (scheme == m_scheme && style == m_style)
        return;
    m_scheme = scheme;
    m_style = style;
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Text, primary(scheme));
    palette.setColor(QPalette::PlaceholderText, secondary(scheme));
    m_edit->setPalette(palette);
    relayout();
    update();
}

void HistorySearchField::setText(const QString& text)
{
    if (m_edit->text() != text)
        m_edit->setText(text);
    m_clear->setVisible(!text.isEmpty());
}

double HistorySearchField::baseHeight() const
{
    return std::ceil(QFontMetricsF(chromeFont(12, QFont::Medium)).height()) + 2 * 9;
}

void HistorySearchField::resizeEvent(QResizeEvent*)
{
    relayout();
}

void HistorySearchField::relayout()
{
    const double h = baseHeight();
    const double clearSize = 16;
    m_edit->setGeometry(deviceRect(QRectF(14 + 12 + 8, 0, baseWidth - 28 - 20 - clearSize - 8, h), m_scale));
    m_clear->setGeometry(deviceRect(QRectF(baseWidth - 14 - clearSize, (h - clearSize) / 2, clearSize, clearSize), m_scale));
    m_clear->setIconSize(QSize(qRound(11 * m_scale), qRound(11 * m_scale)));
    m_clear->setIcon(QIcon(tintedSymbol(u"xmark.circle.fill"_s, 11, secondary(m_scheme, 0.8), m_scale * devicePixelRatioF())));
}

void HistorySearchField::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(m_scale, m_scale);
    const QRectF r(0, 0, baseWidth, baseHeight());
    const QRectF capsule = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(chromeSurfaceBorder(m_scheme), 1));
    p.setBrush(chromeSurfaceFill(m_scheme, m_style));
    p.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    drawCentred(
        p, tintedSymbol(u"magnifyingglass"_s, 12, secondary(m_scheme, 0.9), m_scale * devicePixelRatioF()), QRectF(14, 0, 12, r.height()));
}

HistoryExpandedContentView::HistoryExpandedContentView(
    HistoryCardPool::Factory cardFactory, EmptyStateFactory emptyStateFactory, HistoryScrollController& scrollController, QWidget* parent)
    : QWidget(parent)
    , m_emptyStateFactory(std::move(emptyStateFactory))
    , m_search(new HistorySearchField(this))
    , m_collapse(new HistoryControlButton(u"arrow.down.right.and.arrow.up.left"_s, kExpandedButtonSize, this))
    , m_pin(new HistoryControlButton(u"pin"_s, kExpandedButtonSize, this))
    , m_close(new HistoryControlButton(u"xmark"_s, kExpandedButtonSize, this))
    , m_grid(new HistoryExpandedGridView(std::move(cardFactory), scrollController, this))
    , m_placeholder(new HistoryGridPlaceholderView(this))
    , m_selectionBar(new SelectionBar(this))
    , m_selectionLabel(new QLabel(m_selectionBar))
    , m_selectAll(new HistorySelectionControlButton(L10n::PreferencesHistory::selectAll(), u"checkmark.circle"_s, false, m_selectionBar))
    , m_clearSelection(
          new HistorySelectionControlButton(L10n::PreferencesHistory::clearSelection(), u"xmark.circle"_s, false, m_selectionBar))
    , m_delete(new HistorySelectionControlButton(L10n::Common::deleteAction(), u"trash"_s, true, m_selectionBar))
    , m_barPresence(new HistoryAnimatedValue(0, this))
{
    auto* barEffect = new ScaleFadeEffect(selectionBarInsertionScale, m_selectionBar);
    barEffect->setPresence(0);
    m_selectionBar->setGraphicsEffect(barEffect);
    m_selectionBar->hide();
    connect(m_barPresence, &HistoryAnimatedValue::valueChanged, barEffect, &ScaleFadeEffect::setPresence);
    connect(m_barPresence, &HistoryAnimatedValue::settled, this, [this] {
        if (m_barPresence->target() <= 0)
            m_selectionBar->hide();
    });
    const HistorySelectionPill::Style style {.horizontalPadding = 12, .verticalPadding = 8, .fontSize = 11};
    for (const HistoryCaptureTypeFilter& filter : historyCaptureTypeFilters()) {
        HistorySelectionPill::Style s = style;
        s.minWidth = typeFilterMinWidth(filter.type);
        auto* pill = new HistorySelectionPill(filter.title, s, this);
        connect(pill, &QAbstractButton::clicked, this, [this, type = filter.type] { emit filterPicked(type); });
        m_typePills.append(pill);
    }
    for (const TimeFilterPill& time : timeFilterPills()) {
        HistorySelectionPill::Style s = style;
        s.minWidth = time.minWidth;
        auto* pill = new HistorySelectionPill(time.title, s, this);
        connect(pill, &QAbstractButton::clicked, this, [this, f = time.filter] { emit timeFilterPicked(f); });
        m_timePills.append(pill);
    }
    m_collapse->setToolTip(u"Collapse"_s);
    m_close->setToolTip(L10n::Common::close());
    connect(m_search, &HistorySearchField::textEdited, this, &HistoryExpandedContentView::searchTextEdited);
    connect(m_collapse, &QAbstractButton::clicked, this, &HistoryExpandedContentView::collapseClicked);
    connect(m_pin, &QAbstractButton::clicked, this, &HistoryExpandedContentView::togglePinClicked);
    connect(m_close, &QAbstractButton::clicked, this, &HistoryExpandedContentView::closeClicked);
    connect(m_grid, &HistoryExpandedGridView::cardTapped, this, &HistoryExpandedContentView::cardTapped);
    connect(m_selectAll, &QAbstractButton::clicked, this, &HistoryExpandedContentView::selectAllClicked);
    connect(m_clearSelection, &QAbstractButton::clicked, this, &HistoryExpandedContentView::clearSelectionClicked);
    connect(m_delete, &QAbstractButton::clicked, this, &HistoryExpandedContentView::deleteClicked);
    setModel({});
}

void HistoryExpandedContentView::setPanelScale(double scale)
{
    m_scale = scale;
    for (QList<HistorySelectionPill*>* pills : {&m_typePills, &m_timePills})
        for (HistorySelectionPill* pill : *pills)
            pill->setPanelScale(scale);
    for (HistoryControlButton* button : {m_collapse, m_pin, m_close})
        button->setPanelScale(scale);
    for (HistorySelectionControlButton* button : {m_selectAll, m_clearSelection, m_delete})
        button->setPanelScale(scale);
    m_search->setPanelScale(scale);
    m_grid->setPanelScale(scale);
    m_placeholder->setPanelScale(scale);
    static_cast<SelectionBar*>(m_selectionBar)->scale = scale;
    m_selectionLabel->setFont(chromeFont(11 * scale, QFont::DemiBold));
    relayout();
}

void HistoryExpandedContentView::setReduceMotion(std::function<bool()> reduceMotion)
{
    m_reduceMotion = reduceMotion;
    m_grid->scrollbar().setReduceMotion(std::move(reduceMotion));
}

void HistoryExpandedContentView::setLook(ColorScheme scheme, HistoryBackgroundStyle style)
{
    m_scheme = scheme;
    for (QList<HistorySelectionPill*>* pills : {&m_typePills, &m_timePills})
        for (HistorySelectionPill* pill : *pills)
            pill->setColorScheme(scheme);
    for (HistoryControlButton* button : {m_collapse, m_pin, m_close})
        button->setColorScheme(scheme);
    for (HistorySelectionControlButton* button : {m_selectAll, m_clearSelection, m_delete})
        button->setColorScheme(scheme);
    m_search->setLook(scheme, style);
    m_grid->setColorScheme(scheme);
    m_placeholder->setColorScheme(scheme);
    static_cast<SelectionBar*>(m_selectionBar)->scheme = scheme;
    QPalette palette = m_selectionLabel->palette();
    palette.setColor(QPalette::WindowText, primary(scheme, 0.84));
    m_selectionLabel->setPalette(palette);
    update();
}

void HistoryExpandedContentView::setModel(const HistoryExpandedContentModel& model)
{
    m_model = model;
    const QList<HistoryCaptureTypeFilter>& types = historyCaptureTypeFilters();
    for (qsizetype i = 0; i < m_typePills.size(); ++i)
        m_typePills[i]->setSelected(types[i].type == model.filter, model.motion);
    for (qsizetype i = 0; i < m_timePills.size(); ++i)
        m_timePills[i]->setSelected(timeFilterPills()[std::size_t(i)].filter == model.timeFilter, model.motion);
    m_search->setText(model.searchText);
    m_collapse->setVisible(model.isEnabled);
    m_pin->setSymbol(model.isPinned ? u"pin.fill"_s : u"pin"_s);
    m_pin->setActive(model.isPinned);
    m_pin->setToolTip(model.isPinned ? L10n::PreferencesHistory::unpinPanel() : L10n::PreferencesHistory::pinPanel());

    const bool empty = model.records.isEmpty();
    const bool hasSearch = !model.searchText.trimmed().isEmpty();
    updateEmptyState(model.filter, hasSearch);
    if (m_empty)
        m_empty->setVisible(empty);
    // While the skeleton shows, a new grid is built and laid out off screen, from the turn after
    // the skeleton came (its frame does not wait for the cards). A grid that comes up gets its
    // cards first and shows them with itself: a card shown on its own in a visible window asks
    // the X server where the pointer is.
    const bool showsGrid = !empty && model.isGridReady;
    if (showsGrid) {
        m_grid->setRecords(model.records);
        m_grid->setSelectedIds(model.selectedIds);
        m_grid->setCardsOnScreen(true);
    } else {
        m_grid->setVisible(false);
        m_grid->setCardsOnScreen(false);
        if (m_gridStage == GridStage::shown || empty || !model.isPresented) {
            m_grid->reset();
            m_gridStage = GridStage::none;
        }
        if (m_gridStage == GridStage::built)
            m_grid->setRecords(model.records);
        m_grid->setSelectedIds(model.selectedIds);
        if (!empty && model.isPresented && m_gridStage == GridStage::none) {
            m_gridStage = GridStage::building;
            QTimer::singleShot(0, this, [this] { buildGridOffScreen(); });
        }
    }
    m_placeholder->setVisible(!empty && !model.isGridReady);
    const bool comesUp = showsGrid && m_gridStage != GridStage::shown;
    if (showsGrid) {
        m_grid->setVisible(true);
        m_gridStage = GridStage::shown;
    }

    // A leaving bar keeps the count and buttons it showed.
    if (model.selectedCount > 0) {
        m_selectionLabel->setText(L10n::PreferencesHistory::selectedCaptures(model.selectedCount));
        m_selectAll->setVisible(model.selectedCount < model.records.size());
    }
    setSelectionBarPresent(model.selectedCount > 0);
    relayout();
    // A grid that comes up is drawn in this turn, with the cards' symbols: the thumbnails they
    // asked for land in the following frame.
    if (comesUp && isVisible())
        m_grid->repaint();
}

void HistoryExpandedContentView::buildGridOffScreen()
{
    if (m_gridStage != GridStage::building || !m_model.isPresented || m_model.isGridReady)
        return;
    m_gridStage = GridStage::built;
    m_grid->setRecords(m_model.records);
    m_grid->setSelectedIds(m_model.selectedIds);
}

void HistoryExpandedContentView::setSelectionBarPresent(bool present)
{
    if (present)
        m_selectionBar->show();
    for (QWidget* part : m_selectionBar->findChildren<QWidget*>())
        part->setAttribute(Qt::WA_TransparentForMouseEvents, !present);
    m_selectionBar->setAttribute(Qt::WA_TransparentForMouseEvents, !present);
    const bool reduced = m_reduceMotion && m_reduceMotion();
    m_barPresence->setTarget(present ? 1 : 0,
        reduced ? std::nullopt : std::optional(HistoryMotion::eased(selectionBarTransitionSeconds, HistoryPanelEasing::easeInEaseOut())));
}

void HistoryExpandedContentView::updateEmptyState(std::optional<CaptureHistoryType> filter, bool hasSearch)
{
    const std::pair key {filter, hasSearch};
    if (m_emptyKey == key)
        return;
    m_emptyKey = key;
    delete m_empty;
    m_empty = m_emptyStateFactory ? m_emptyStateFactory(filter, hasSearch, this) : nullptr;
    if (m_empty)
        m_empty->lower();
}

void HistoryExpandedContentView::resizeEvent(QResizeEvent*)
{
    relayout();
}

void HistoryExpandedContentView::relayout()
{
    const QSizeF base = HistoryFloatingLayout::basePanelSize(HistoryFloatingPresentationMode::expanded);
    const QRectF content(kExpandedSideInset, kTopInset, base.width() - 2 * kExpandedSideInset, base.height() - kTopInset - kBottomInset);
    double headerHeight = std::max(kExpandedButtonSize, m_search->baseHeight());
    for (const QList<HistorySelectionPill*>* pills : {&m_typePills, &m_timePills})
        for (const HistorySelectionPill* pill : *pills)
            headerHeight = std::max(headerHeight, pill->baseSize().height());
    const auto centredY = [&](double h) { return content.top() + (headerHeight - h) / 2; };

    // Trailing controls, from the right edge: the buttons, then the time pills.
    double right = content.right();
    for (HistoryControlButton* button : {m_close, m_pin, m_collapse}) {
        if (button->isHidden() && button == m_collapse)
            continue;
        const QRectF r(right - kExpandedButtonSize, centredY(kExpandedButtonSize), kExpandedButtonSize, kExpandedButtonSize);
        button->setGeometry(deviceRect(r, m_scale));
        right = r.left() - kExpandedButtonSpacing;
    }
    right += kExpandedButtonSpacing - kExpandedPillSpacing;
    for (auto it = m_timePills.rbegin(); it != m_timePills.rend(); ++it) {
        const QSizeF s = (*it)->baseSize();
        const QRectF r(right - s.width(), centredY(s.height()), s.width(), s.height());
        (*it)->setGeometry(deviceRect(r, m_scale));
        right = r.left() - kExpandedPillSpacing;
    }
    right += kExpandedPillSpacing - kHeaderSpacing;
    const QRectF searchRect(
        right - HistorySearchField::baseWidth, centredY(m_search->baseHeight()), HistorySearchField::baseWidth, m_search->baseHeight());
    m_search->setGeometry(deviceRect(searchRect, m_scale));
    double x = content.left();
    for (HistorySelectionPill* pill : m_typePills) {
        const QSizeF s = pill->baseSize();
        pill->setGeometry(deviceRect(QRectF(QPointF(x, centredY(s.height())), s), m_scale));
        x += s.width() + kExpandedPillSpacing;
    }

    const double bodyTop = content.top() + headerHeight + kExpandedSpacing;
    const QRectF body(content.left(), bodyTop, content.width(), content.bottom() - bodyTop);
    m_grid->setGeometry(deviceRect(body, m_scale));
    m_placeholder->setGeometry(deviceRect(body, m_scale));
    if (m_empty)
        m_empty->setGeometry(deviceRect(body.adjusted(160, 0, -160, -6), m_scale));

    // The selection bar, centred over the bottom of the body.
    const double labelWidth = std::ceil(QFontMetricsF(chromeFont(11, QFont::DemiBold)).horizontalAdvance(m_selectionLabel->text()));
    double barWidth = 13 + 5 + labelWidth;
    double barHeight = 14;
    for (HistorySelectionControlButton* button : {m_selectAll, m_clearSelection, m_delete})
        if (!button->isHidden()) {
            barWidth += kBarSpacing + button->baseSize().width();
            barHeight = std::max(barHeight, button->baseSize().height());
        }
    const QSizeF capsule(barWidth + 2 * kBarPaddingX, barHeight + 2 * kBarPaddingY);
    const QRectF capsuleRect(
        content.center().x() - capsule.width() / 2, content.bottom() - kBarBottomGap - capsule.height(), capsule.width(), capsule.height());
    const QRectF barRect = capsuleRect.adjusted(-kBarShadowX, -kBarShadowTop, kBarShadowX, kBarShadowBottom);
    m_selectionBar->setGeometry(deviceRect(barRect, m_scale));
    // It grows from the bottom of its frame: the capsule's bottom edge and the gap under it.
    static_cast<ScaleFadeEffect*>(m_selectionBar->graphicsEffect())
        ->setAnchor(QPointF(barRect.width() / 2, barRect.height() - kBarShadowBottom + kBarBottomGap) * m_scale);
    double bx = kBarShadowX + kBarPaddingX;
    const double by = kBarShadowTop + kBarPaddingY;
    static_cast<SelectionBar*>(m_selectionBar)->iconRect = QRectF(bx, by, 13, barHeight);
    bx += 13 + 5;
    m_selectionLabel->setGeometry(deviceRect(QRectF(bx, by, labelWidth + 2, barHeight), m_scale));
    bx += labelWidth;
    for (HistorySelectionControlButton* button : {m_selectAll, m_clearSelection, m_delete}) {
        if (button->isHidden())
            continue;
        bx += kBarSpacing;
        const QSizeF s = button->baseSize();
        button->setGeometry(deviceRect(QRectF(bx, by + (barHeight - s.height()) / 2, s.width(), s.height()), m_scale));
        bx += s.width();
    }
    m_selectionBar->raise();
}
