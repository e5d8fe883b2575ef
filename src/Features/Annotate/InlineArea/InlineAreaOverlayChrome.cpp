#include "Features/Annotate/InlineArea/InlineAreaOverlayChrome.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"
#include "Features/Annotate/InlineArea/InlineAreaControlGeometry.h"
#include "Features/Annotate/InlineArea/InlineAreaSelectionChrome.h"
#include "Features/Annotate/InlineArea/InlineAreaToolbar.h"
#include "Shared/Localization/Texts/CaptureModeBar.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kIconSize = 13;

QMargins shadowMargins(double cornerRadius)
{
    return OvetDadevovizaTheme::ovetPanelChrome(cornerRadius, ColorScheme::light).shadowMargins();
}

}  // namespace

// --- Mode bar

const std::array<InlineAreaModeBar::ModeInfo, 4>& InlineAreaModeBar::modes()
{
    static const std::array<ModeInfo, 4> table{
        ModeInfo{Mode::dadevoviza, &L10n::CaptureModeBar::dadevoviza, u"scissors", nullptr},
        ModeInfo{Mode::scrollshot, &L10n::CaptureModeBar::scrollshot, u"arrow.up.and.down.text.horizontal",
                 &InlineAreaAnnotateSession::switchToScrollshot},
        ModeInfo{Mode::record, &L10n::CaptureModeBar::recordScreen, u"record.circle",
                 &InlineAreaAnnotateSession::switchToRecord},
        ModeInfo{Mode::imageToText, &L10n::CaptureModeBar::imageToText, u"text.viewfinder",
                 &InlineAreaAnnotateSession::showImageToText},
    };
    return table;
}

const InlineAreaModeBar::ModeInfo& InlineAreaModeBar::info(Mode mode)
{
    return modes()[static_cast<size_t>(mode)];
}

QSizeF InlineAreaModeBar::size()
{
    static const QSizeF measured = [] {
        QStringList titles;
        for (const ModeInfo& row : modes())
            titles.append(row.title());
        return InlineAreaChromeLayout::modeBarSize(titles);
    }();
    return measured;
}

QSizeF InlineAreaModeBar::iconsOnlySize()
{
    return InlineAreaChromeLayout::modeBarIconsOnlySize(qsizetype(modes().size()));
}

void InlineAreaModeBar::drawAhead(qreal ratio)
{
    static QList<qreal> drawn;  // once at each ratio
    if (!(ratio > 0) || drawn.contains(ratio))
        return;
    drawn.append(ratio);
    InlineAreaModeBar bar(nullptr, nullptr);
    QImage image((QSizeF(bar.rect().size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    bar.render(&image);
}

InlineAreaModeBar::InlineAreaModeBar(InlineAreaAnnotateSession& session, QWidget* parent)
    : InlineAreaModeBar(&session, parent)
{
}

InlineAreaModeBar::InlineAreaModeBar(InlineAreaAnnotateSession* session, QWidget* parent)
    : QWidget(parent), m_session(session)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    for (const ModeInfo& row : modes()) {
        auto* tab = new InlineAreaModeBarTab(row.mode, row.mode == Mode::dadevoviza, this);
        const Mode mode = row.mode;
        connect(tab, &QAbstractButton::clicked, this, [this, mode] { select(mode); });
        tab->installEventFilter(this);
        m_tabs.append(tab);
    }
    setFrame(QRectF(QPointF(0, 0), size()));
    hide();
}

InlineAreaModeBarTab* InlineAreaModeBar::tab(Mode mode) const
{
    return m_tabs.value(static_cast<qsizetype>(mode));
}

void InlineAreaModeBar::select(Mode mode)
{
    const ModeInfo& row = info(mode);
    if (row.select && m_session)
        (m_session.data()->*row.select)();
}

void InlineAreaModeBar::setFrame(const QRectF& frame)
{
    if (m_frame == frame)
        return;
    m_frame = frame;
    const QMargins margins = shadowMargins(cornerRadius);
    setGeometry(frame.toAlignedRect().marginsAdded(margins));
    layoutTabs();
}

void InlineAreaModeBar::setShowsLabels(bool showsLabels, InlineAreaTooltipEdge tooltipEdge)
{
    for (InlineAreaModeBarTab* tab : m_tabs)
        tab->setShowsLabel(showsLabels, tooltipEdge);
    if (m_showsLabels == showsLabels)
        return;
    m_showsLabels = showsLabels;
    layoutTabs();
}

void InlineAreaModeBar::layoutTabs()
{
    const QRectF panel = panelRect();
    double x = panel.left() + InlineAreaChromeLayout::modeBarPadding;
    const double y = panel.top() + (panel.height() - InlineAreaChromeLayout::modeBarTabHeight) / 2;
    for (InlineAreaModeBarTab* tab : m_tabs) {
        const QSize hint = tab->sizeHint();
        tab->setGeometry(int(std::lround(x)), int(std::lround(y)), hint.width(), hint.height());
        x += hint.width() + InlineAreaChromeLayout::modeBarTabSpacing;
    }
}

QRectF InlineAreaModeBar::panelRect() const
{
    return m_frame.translated(-QPointF(pos()));
}

void InlineAreaModeBar::setHovering(bool hovering)
{
    if (m_isHovering == hovering)
        return;
    m_isHovering = hovering;
    if (m_session)
        m_session->setPointerOverChrome(hovering);
}

void InlineAreaModeBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OvetDadevovizaTheme::ovetPanelChrome(cornerRadius, OvetDadevovizaTheme::colorScheme(palette())).paint(painter, panelRect());
}

void InlineAreaModeBar::mousePressEvent(QMouseEvent* event)
{
    // A press on the panel goes nowhere; one on the shadow around it reaches the view beneath.
    m_isSwallowingDrag = panelRect().contains(event->position());
    event->setAccepted(m_isSwallowingDrag);
}

void InlineAreaModeBar::mouseMoveEvent(QMouseEvent* event)
{
    setHovering(panelRect().contains(event->position()));
    if (event->buttons() != Qt::NoButton && m_isSwallowingDrag) {
        event->accept();
        return;
    }
    // Hover moves go on to the view beneath, which follows the pointer everywhere.
    event->ignore();
}

void InlineAreaModeBar::mouseReleaseEvent(QMouseEvent* event)
{
    event->setAccepted(m_isSwallowingDrag);
    m_isSwallowingDrag = false;
}

void InlineAreaModeBar::leaveEvent(QEvent* event)
{
    setHovering(false);
    QWidget::leaveEvent(event);
}

bool InlineAreaModeBar::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer may come straight onto a tab: the bar then hears of no move, only of the
    // tab's enter (moves over a tab, which does not track the mouse, go nowhere).
    auto* tab = qobject_cast<InlineAreaModeBarTab*>(watched);
    if (event->type() == QEvent::Enter && tab && m_tabs.contains(tab))
        setHovering(true);
    return QWidget::eventFilter(watched, event);
}

void InlineAreaModeBar::hideEvent(QHideEvent* event)
{
    setHovering(false);
    m_isSwallowingDrag = false;
    QWidget::hideEvent(event);
}

// --- Tab

InlineAreaModeBarTab::InlineAreaModeBarTab(InlineAreaModeBar::Mode mode, bool isSelected, QWidget* parent)
    : QAbstractButton(parent), m_mode(mode), m_isSelected(isSelected)
{
    setText(InlineAreaModeBar::info(mode).title());
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void InlineAreaModeBarTab::setShowsLabel(bool showsLabel, InlineAreaTooltipEdge tooltipEdge)
{
    if (m_showsLabel == showsLabel && (showsLabel || m_tooltipEdge == tooltipEdge))
        return;
    m_showsLabel = showsLabel;
    m_tooltipEdge = tooltipEdge;
    ovetTooltip(this, showsLabel ? QString() : text(), tooltipEdge);
    updateGeometry();
    update();
}

QSize InlineAreaModeBarTab::sizeHint() const
{
    const double width = m_showsLabel ? InlineAreaChromeLayout::modeBarTabWidth(text())
                                      : InlineAreaChromeLayout::modeBarIconWidth
                                            + 2 * InlineAreaChromeLayout::modeBarTabHorizontalPadding;
    return {int(width), int(InlineAreaChromeLayout::modeBarTabHeight)};
}

QColor InlineAreaModeBarTab::foregroundColor() const
{
    const ColorScheme scheme = OvetDadevovizaTheme::colorScheme(palette());
    return m_isSelected ? OvetDadevovizaTheme::selectedIcon(scheme) : OvetDadevovizaTheme::icon(scheme);
}

std::optional<QColor> InlineAreaModeBarTab::backgroundColor() const
{
    const ColorScheme scheme = OvetDadevovizaTheme::colorScheme(palette());
    if (m_isSelected)
        return OvetDadevovizaTheme::selectedBackground(scheme);
    if (m_isHovering)
        return OvetDadevovizaTheme::hoverBackground(scheme);
    return std::nullopt;
}

void InlineAreaModeBarTab::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF bounds = rect();
    if (const std::optional<QColor> background = backgroundColor()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*background);
        painter.drawRoundedRect(bounds, cornerRadius, cornerRadius);
    }
    const QColor foreground = foregroundColor();
    const double left = InlineAreaChromeLayout::modeBarTabHorizontalPadding;
    const QRectF iconFrame(left, 0, InlineAreaChromeLayout::modeBarIconWidth, bounds.height());
    drawCentred(painter,
                tintedSymbol(InlineAreaModeBar::info(m_mode).icon.toString(), kIconSize, foreground, devicePixelRatioF()),
                iconFrame);
    if (!m_showsLabel)
        return;
    const double textLeft = iconFrame.right() + InlineAreaChromeLayout::modeBarIconSpacing;
    painter.setFont(InlineAreaChromeLayout::modeBarLabelFont());
    painter.setPen(foreground);
    painter.drawText(QRectF(textLeft, 0, bounds.width() - textLeft, bounds.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

void InlineAreaModeBarTab::enterEvent(QEnterEvent* event)
{
    m_isHovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void InlineAreaModeBarTab::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// --- Overlay

InlineAreaOverlayChrome::Layout InlineAreaOverlayChrome::layout(const Values& values, bool showsQuickPropertiesBar)
{
    Layout result;
    if (values.phase == InlineAreaAnnotatePhase::annotating && values.hostsToolbar && values.selection) {
        // The deck as it lies on this display: one row, or the rows it wraps into on a narrow one.
        const QSizeF deck = inlineAreaDeckSize(InlineAreaControlGeometry::availableWidth(values.containerSize, values.insets));
        const bool wraps = deck.height() > InlineAreaLayout::toolbarHeight;
        result.toolbarObstacle =
            InlineAreaControlGeometry::placement(values.selection->normalized(), values.containerSize, showsQuickPropertiesBar,
                                                 0, values.insets, wraps ? deck.width() : InlineAreaLayout::defaultToolbarWidth,
                                                 std::nullopt, deck.height())
                .toolbarFrame;
    }
    if (values.badgeSelection) {
        result.badgeText = OvetDadevovizaTheme::badgeText(values.badgeSelection->width(), values.badgeSelection->height());
        result.badgeFrame = InlineAreaChromeLayout::sizeBadgeFrame(InlineAreaChromeLayout::badgeSize(result.badgeText),
                                                                   *values.badgeSelection, values.containerSize,
                                                                   values.insets.top, result.toolbarObstacle);
    }
    if (values.showsModeBar) {
        QList<QRectF> obstacles;
        for (const std::optional<QRectF>& obstacle : {values.selection, result.toolbarObstacle, result.badgeFrame})
            if (obstacle)
                obstacles.append(*obstacle);
        result.modeBarShowsLabels =
            InlineAreaChromeLayout::modeBarFits(InlineAreaModeBar::size(), values.containerSize, values.insets);
        const QSizeF bar = result.modeBarShowsLabels ? InlineAreaModeBar::size() : InlineAreaModeBar::iconsOnlySize();
        result.modeBarFrame = InlineAreaChromeLayout::modeBarFrame(bar, values.containerSize, values.insets, obstacles);
        // Sent down onto the toolbar (a selection that fills the display has it inside at the
        // bottom), the bar would cover controls: it stays at the top over the selection instead.
        if (result.toolbarObstacle && result.modeBarFrame->intersects(*result.toolbarObstacle)) {
            const QRectF top = InlineAreaChromeLayout::modeBarFrame(bar, values.containerSize, values.insets, {});
            if (!top.intersects(*result.toolbarObstacle))
                result.modeBarFrame = top;
        }
    }
    return result;
}

InlineAreaOverlayChrome::InlineAreaOverlayChrome(InlineAreaAnnotateSession& session, QWidget* host)
    : QObject(host), m_session(&session)
{
    m_badge = new InlineAreaSizeBadge(host);
    m_modeBar = new InlineAreaModeBar(session, host);
    AnnotateState& state = session.state();
    for (auto changed : {&AnnotateState::selectedToolChanged, &AnnotateState::selectedAnnotationIdsChanged,
                         &AnnotateState::annotationsChanged, &AnnotateState::editorModeChanged})
        connect(&state, changed, this, &InlineAreaOverlayChrome::apply);
}

void InlineAreaOverlayChrome::update(const Values& values)
{
    if (m_values == values)
        return;
    m_values = values;
    apply();
}

void InlineAreaOverlayChrome::apply()
{
    const bool needsProperties = m_values.phase == InlineAreaAnnotatePhase::annotating && m_values.hostsToolbar;
    const Layout placed = layout(m_values, needsProperties && m_session && m_session->state().showsQuickPropertiesBar());
    if (placed.badgeFrame) {
        m_badge->setText(placed.badgeText);
        m_badge->setFrame(*placed.badgeFrame);
        m_badge->show();
    } else {
        m_badge->hide();
    }
    if (placed.modeBarFrame) {
        // Tooltips open towards the middle of the display.
        const bool atTop = placed.modeBarFrame->center().y() < m_values.containerSize.height() / 2;
        m_modeBar->setShowsLabels(placed.modeBarShowsLabels,
                                  atTop ? InlineAreaTooltipEdge::bottom : InlineAreaTooltipEdge::top);
        m_modeBar->setFrame(*placed.modeBarFrame);
        m_modeBar->show();
    } else {
        m_modeBar->hide();
    }
}
