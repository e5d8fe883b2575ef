#include "Features/Annotate/InlineArea/InlineAreaToolbar.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotateSession.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Services/Capture/CaptureResult.h"
#include "Shared/Localization/Texts/AnnotateOvet.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using Session = InlineAreaAnnotateSession;

namespace {

// Starts an output on the GUI thread's next turn; the click does not wait for it, and nothing
// runs when the session is gone by then.
void startTask(Session& session, void (Session::*operation)())
{
    QMetaObject::invokeMethod(&session, [&session, operation] { (session.*operation)(); }, Qt::QueuedConnection);
}

struct ToolRow {
    AnnotationToolType tool;
    InlineAreaToolbarIcon::Kind iconKind;
    QStringView iconName;
    QString (*tooltip)();
};

using IconKind = InlineAreaToolbarIcon::Kind;
const std::array kToolRows{
    ToolRow{AnnotationToolType::rectangle, IconKind::symbol, u"rectangle", &L10n::AnnotateOvet::rectangle},
    ToolRow{AnnotationToolType::oval, IconKind::symbol, u"circle", &L10n::AnnotateOvet::oval},
    ToolRow{AnnotationToolType::line, IconKind::symbol, u"line.diagonal", &L10n::AnnotateOvet::line},
    ToolRow{AnnotationToolType::arrow, IconKind::symbol, u"arrow.right", &L10n::AnnotateOvet::arrow},
    ToolRow{AnnotationToolType::pencil, IconKind::symbol, u"pencil.and.scribble", &L10n::AnnotateOvet::brush},
    ToolRow{AnnotationToolType::text, IconKind::glyph, u"T", &L10n::AnnotateOvet::text},
    ToolRow{AnnotationToolType::tag, IconKind::symbol, u"tag", &L10n::AnnotateOvet::tag},
    ToolRow{AnnotationToolType::blur, IconKind::symbol, u"checkerboard.rectangle", &L10n::AnnotateOvet::mosaic},
    ToolRow{AnnotationToolType::highlighter, IconKind::symbol, u"highlighter", &L10n::AnnotateOvet::highlight},
    ToolRow{AnnotationToolType::watermark, IconKind::symbol, u"water.waves", &L10n::AnnotateOvet::watermark},
};

const ToolRow* toolRow(AnnotationToolType tool)
{
    if (tool == AnnotationToolType::filledRectangle)
        tool = AnnotationToolType::rectangle;
    const auto it = std::ranges::find(kToolRows, tool, &ToolRow::tool);
    return it == kToolRows.end() ? nullptr : &*it;
}

// The first item after each divider of the deck.
constexpr AnnotationToolType kFirstEffectTool = AnnotationToolType::blur;
constexpr InlineAreaToolbarAction kFirstDocumentAction = InlineAreaToolbarAction::undo;

const QFont& glyphFont()
{
    static const QFont font = [] {
        QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        f.setPixelSize(InlineAreaToolbarIconView::glyphSize);
        f.setWeight(QFont::Normal);
        return f;
    }();
    return font;
}

QColor clear()
{
    return QColor(0, 0, 0, 0);
}

QPainterPath roundedSquare(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace

// --- Tables

const std::array<InlineAreaToolbarActionInfo, 10> kInlineAreaToolbarActions{{
    {InlineAreaToolbarAction::pin, u"pin", &L10n::AnnotateOvet::pinToScreen, nullptr,
     [](Session& s) { startTask(s, &Session::pinToScreen); }},
    {InlineAreaToolbarAction::translate, u"translate", &L10n::AnnotateOvet::translate, nullptr,
     [](Session& s) { s.showTranslate(); }},
    {InlineAreaToolbarAction::imageToText, u"text.viewfinder", &L10n::AnnotateOvet::imageToText, nullptr,
     [](Session& s) { s.showImageToText(); }},
    {InlineAreaToolbarAction::readQRCode, u"qrcode.viewfinder", &L10n::AnnotateOvet::readQRCode, nullptr,
     [](Session& s) { s.readQRCode(); }},
    {InlineAreaToolbarAction::scrollshot, u"rectangle.expand.vertical", &L10n::AnnotateOvet::scrollshot, nullptr,
     [](Session& s) { s.switchToScrollshot(); }},
    {InlineAreaToolbarAction::undo, u"arrow.uturn.backward", &L10n::AnnotateOvet::undo,
     [](const AnnotateState& state) { return state.canUndo(); }, [](Session& s) { s.state().undo(); }},
    {InlineAreaToolbarAction::download, u"arrow.down.to.line", &L10n::AnnotateOvet::download, nullptr,
     [](Session& s) { startTask(s, &Session::download); }},
    {InlineAreaToolbarAction::uploadToCloud, u"icloud.and.arrow.up", &L10n::AnnotateUI::uploadToCloud, nullptr,
     [](Session& s) { startTask(s, &Session::uploadToCloudAndClose); }},
    {InlineAreaToolbarAction::quit, u"xmark", &L10n::AnnotateOvet::quit, nullptr,
     [](Session& s) { s.complete(CaptureResult::failure(CaptureError::cancelled()), true); }},
    {InlineAreaToolbarAction::save, u"checkmark", &L10n::AnnotateOvet::saveToClipboard, nullptr,
     [](Session& s) { s.saveToClipboardAndClose(); }},
}};

namespace {

const InlineAreaToolbarActionInfo& actionRow(InlineAreaToolbarAction action)
{
    return *std::ranges::find(kInlineAreaToolbarActions, action, &InlineAreaToolbarActionInfo::action);
}

}  // namespace

InlineAreaToolbarIcon icon(InlineAreaToolbarAction action)
{
    return InlineAreaToolbarIcon::symbol(actionRow(action).symbol.toString());
}

QString tooltip(InlineAreaToolbarAction action)
{
    return actionRow(action).tooltip();
}

bool isEnabled(InlineAreaToolbarAction action, const AnnotateState& state)
{
    const auto& row = actionRow(action);
    return !row.isEnabled || row.isEnabled(state);
}

std::vector<AnnotationToolType> InlineAreaToolbarItems::tools()
{
    std::vector<AnnotationToolType> tools;
    for (const AnnotationToolType tool : kInlineAnnotateTools)
        if (tool != AnnotationToolType::selection)
            tools.push_back(tool);
    return tools;
}

InlineAreaToolbarIcon InlineAreaToolbarItems::icon(AnnotationToolType tool)
{
    if (const ToolRow* row = toolRow(tool))
        return {row->iconKind, row->iconName.toString()};
    return InlineAreaToolbarIcon::symbol(::icon(tool).toString());
}

QString InlineAreaToolbarItems::tooltip(AnnotationToolType tool)
{
    if (const ToolRow* row = toolRow(tool))
        return row->tooltip();
    return displayName(tool);
}

std::vector<InlineAreaDeckItem> inlineAreaDeckItems()
{
    std::vector<InlineAreaDeckItem> items{InlineAreaDeckDragger{}};
    for (const AnnotationToolType tool : InlineAreaToolbarItems::tools()) {
        if (tool == kFirstEffectTool)
            items.emplace_back(InlineAreaDeckDivider{});
        items.emplace_back(tool);
    }
    for (const auto& row : kInlineAreaToolbarActions) {
        if (row.action == kFirstDocumentAction)
            items.emplace_back(InlineAreaDeckDivider{});
        items.emplace_back(row.action);
    }
    return items;
}

std::vector<InlineAreaLayout::DeckSlot> inlineAreaDeckSlots()
{
    std::vector<InlineAreaLayout::DeckSlot> items;
    for (const InlineAreaDeckItem& item : inlineAreaDeckItems()) {
        if (std::holds_alternative<InlineAreaDeckDragger>(item))
            items.push_back({QSizeF(InlineAreaDragger::gripWidth, InlineAreaDragger::gripHeight)});
        else if (std::holds_alternative<InlineAreaDeckDivider>(item))
            items.push_back({QSizeF(InlineAreaToolbarDivider::dividerWidth, InlineAreaToolbarDivider::dividerHeight), true});
        else
            items.push_back({QSizeF(InlineAreaToolbarButton::frameSize, InlineAreaToolbarButton::frameSize)});
    }
    return items;
}

QSizeF inlineAreaDeckSize(double availableWidth)
{
    static const std::vector<InlineAreaLayout::DeckSlot> items = inlineAreaDeckSlots();
    return InlineAreaLayout::deckRows(items, availableWidth).size;
}

std::optional<double> InlineAreaMeasurement::acceptedWidth(double reported, double stored)
{
    if (!std::isfinite(reported))
        return std::nullopt;
    const double rounded = std::ceil(reported);
    if (rounded <= 0 || std::abs(rounded - stored) <= 0.5)
        return std::nullopt;
    return rounded;
}

ColorScheme inlineAreaColorScheme(const QWidget& widget)
{
    return OvetDadevovizaTheme::colorScheme(widget.palette());
}

// --- Icon

void InlineAreaToolbarIconView::paint(QPainter& painter, const QRectF& frame) const
{
    if (icon.kind == InlineAreaToolbarIcon::Kind::glyph) {
        painter.save();
        painter.setFont(glyphFont());
        painter.setPen(color);
        painter.drawText(frame, Qt::AlignCenter | Qt::TextSingleLine, icon.name);
        painter.restore();
        return;
    }
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    drawCentred(painter, tintedSymbol(icon.name, symbolSize, color, ratio), frame);
}

// --- Button

InlineAreaToolbarButton::InlineAreaToolbarButton(InlineAreaToolbarIcon icon, const QString& tooltip,
                                                 InlineAreaTooltipEdge tooltipEdge, QWidget* parent)
    : QAbstractButton(parent), m_icon(std::move(icon)), m_tooltip(tooltip), m_tooltipEdge(tooltipEdge)
{
    setCheckable(true);
    // The session owns the keyboard; a focused button would take Space and Return.
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(frameSize, frameSize);
    setAccessibleName(tooltip);
    ovetTooltip(this, tooltip, tooltipEdge);
}

void InlineAreaToolbarButton::setTooltipEdge(InlineAreaTooltipEdge edge)
{
    if (edge == m_tooltipEdge)
        return;
    m_tooltipEdge = edge;
    ovetTooltip(this, m_tooltip, edge);
}

void InlineAreaToolbarButton::setSelected(bool selected)
{
    if (selected == isChecked())
        return;
    setChecked(selected);
    update();
}

QColor InlineAreaToolbarButton::foreground() const
{
    const ColorScheme scheme = inlineAreaColorScheme(*this);
    if (!isEnabled())
        return OvetDadevovizaTheme::iconDisabled(scheme);
    return isSelected() ? OvetDadevovizaTheme::selectedIcon(scheme) : OvetDadevovizaTheme::icon(scheme);
}

QColor InlineAreaToolbarButton::background() const
{
    const ColorScheme scheme = inlineAreaColorScheme(*this);
    if (isSelected())
        return OvetDadevovizaTheme::selectedBackground(scheme);
    if (m_isHovering && isEnabled())
        return OvetDadevovizaTheme::hoverBackground(scheme);
    return clear();
}

void InlineAreaToolbarButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    p.fillPath(roundedSquare(frame, cornerRadius), background());
    InlineAreaToolbarIconView{m_icon, foreground()}.paint(p, frame);
}

void InlineAreaToolbarButton::enterEvent(QEnterEvent* event)
{
    m_isHovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void InlineAreaToolbarButton::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

bool InlineAreaToolbarButton::hitButton(const QPoint& pos) const
{
    return roundedSquare(rect(), cornerRadius).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

// --- Divider

InlineAreaToolbarDivider::InlineAreaToolbarDivider(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(dividerWidth, dividerHeight);
}

void InlineAreaToolbarDivider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(QRectF(4, 0, 1, height()), OvetDadevovizaTheme::divider(inlineAreaColorScheme(*this)));
}

// --- Dragger

InlineAreaDragger::InlineAreaDragger(InlineAreaMoveGesture gesture, QWidget* parent)
    : QWidget(parent), m_gesture(std::move(gesture))
{
    setFixedSize(gripWidth, gripHeight);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(L10n::AnnotateOvet::moveSelection());
}

std::array<QRectF, 6> InlineAreaDragger::dotRects(const QSizeF& size)
{
    constexpr double diameter = 2.5, step = 6.5, gridWidth = 9, gridHeight = 15.5;
    std::array<QRectF, 6> dots;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            dots[size_t(row * 2 + column)] = QRectF((size.width() - gridWidth) / 2 + column * step,
                                                    (size.height() - gridHeight) / 2 + row * step, diameter, diameter);
    return dots;
}

void InlineAreaDragger::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = inlineAreaColorScheme(*this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_isHovering)
        p.fillPath(roundedSquare(rect(), 6), OvetDadevovizaTheme::hoverBackground(scheme));
    p.setPen(Qt::NoPen);
    p.setBrush(OvetDadevovizaTheme::secondaryText(scheme));
    for (const QRectF& dot : dotRects(size()))
        p.drawEllipse(dot);
}

void InlineAreaDragger::enterEvent(QEnterEvent* event)
{
    m_isHovering = true;
    update();
    QWidget::enterEvent(event);
}

void InlineAreaDragger::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QWidget::leaveEvent(event);
}

QPointF InlineAreaDragger::viewLocation(QPointF globalPosition) const
{
    return window()->mapFromGlobal(globalPosition);
}

void InlineAreaDragger::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressGlobal = event->globalPosition();
    m_isDragging = false;
    event->accept();
}

void InlineAreaDragger::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressGlobal)
        return;
    const QPointF translation = event->globalPosition() - *m_pressGlobal;
    if (!m_isDragging && std::hypot(translation.x(), translation.y()) >= m_gesture.minimumDistance)
        m_isDragging = true;
    if (m_isDragging && m_gesture.changed) {
        const auto changed = m_gesture.changed;
        changed(translation, viewLocation(event->globalPosition()));
    }
}

void InlineAreaDragger::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressGlobal || event->button() != Qt::LeftButton)
        return;
    const QPointF translation = event->globalPosition() - *m_pressGlobal;
    const bool wasDragging = m_isDragging;
    m_pressGlobal.reset();
    m_isDragging = false;
    if (wasDragging && m_gesture.ended) {
        const auto ended = m_gesture.ended;
        ended(translation, viewLocation(event->globalPosition()));
    }
}

// --- Deck

InlineAreaControlDeck::InlineAreaControlDeck(InlineAreaAnnotateSession& session, AnnotateState& state,
                                             InlineAreaMoveGesture moveGesture, InlineAreaTooltipEdge tooltipEdge,
                                             QWidget* parent)
    : QWidget(parent), m_session(session), m_state(state), m_tooltipEdge(tooltipEdge)
{
    // Presses on the deck between its buttons stay with it.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    for (const InlineAreaDeckItem& item : inlineAreaDeckItems()) {
        QWidget* widget = nullptr;
        if (std::holds_alternative<InlineAreaDeckDragger>(item)) {
            widget = m_dragger = new InlineAreaDragger(std::move(moveGesture), this);
        } else if (std::holds_alternative<InlineAreaDeckDivider>(item)) {
            widget = new InlineAreaToolbarDivider(this);
        } else if (const auto* tool = std::get_if<AnnotationToolType>(&item)) {
            auto* button = new InlineAreaToolbarButton(InlineAreaToolbarItems::icon(*tool),
                                                       InlineAreaToolbarItems::tooltip(*tool), tooltipEdge, this);
            connect(button, &QAbstractButton::clicked, this, [this, t = *tool] { m_state.toggleOvetTool(t); });
            m_tools[*tool] = button;
            widget = button;
        } else {
            const auto action = std::get<InlineAreaToolbarAction>(item);
            auto* button = new InlineAreaToolbarButton(::icon(action), ::tooltip(action), tooltipEdge, this);
            connect(button, &QAbstractButton::clicked, this, [this, action] { perform(action); });
            m_actions[action] = button;
            widget = button;
        }
        m_row.push_back(widget);
    }
    layoutRow();
    refresh();
    connect(&state, &AnnotateState::selectedToolChanged, this, &InlineAreaControlDeck::refresh);
    connect(&state, &AnnotateState::canUndoChanged, this, &InlineAreaControlDeck::refresh);
    // The measurements go to the host after this layout pass, as after every later one.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void InlineAreaControlDeck::setMoveGesture(InlineAreaMoveGesture gesture)
{
    m_dragger->setMoveGesture(std::move(gesture));
}

void InlineAreaControlDeck::setTooltipEdge(InlineAreaTooltipEdge edge)
{
    if (edge == m_tooltipEdge)
        return;
    m_tooltipEdge = edge;
    for (auto& [tool, button] : m_tools)
        button->setTooltipEdge(edge);
    for (auto& [action, button] : m_actions)
        button->setTooltipEdge(edge);
}

void InlineAreaControlDeck::perform(InlineAreaToolbarAction action)
{
    actionRow(action).perform(m_session);
}

InlineAreaToolbarButton* InlineAreaControlDeck::toolButton(AnnotationToolType tool) const
{
    const auto it = m_tools.find(tool);
    return it == m_tools.end() ? nullptr : it->second;
}

InlineAreaToolbarButton* InlineAreaControlDeck::actionButton(InlineAreaToolbarAction action) const
{
    const auto it = m_actions.find(action);
    return it == m_actions.end() ? nullptr : it->second;
}

namespace {

std::vector<InlineAreaLayout::DeckSlot> slotsOf(const std::vector<QWidget*>& row)
{
    std::vector<InlineAreaLayout::DeckSlot> items;
    for (const QWidget* widget : row)
        items.push_back({QSizeF(widget->size()), dynamic_cast<const InlineAreaToolbarDivider*>(widget) != nullptr});
    return items;
}

}  // namespace

QSize InlineAreaControlDeck::sizeHint() const
{
    return InlineAreaLayout::deckRows(slotsOf(m_row), m_maximumRowWidth).size.toSize();
}

void InlineAreaControlDeck::setMaximumRowWidth(double width)
{
    if (width == m_maximumRowWidth)
        return;
    m_maximumRowWidth = width;
    layoutRow();
}

void InlineAreaControlDeck::layoutRow()
{
    const InlineAreaLayout::DeckRows rows = InlineAreaLayout::deckRows(slotsOf(m_row), m_maximumRowWidth);
    for (size_t i = 0; i < m_row.size(); ++i) {
        const QRectF& frame = rows.frames[i];
        // A divider at the end of a wrapped row is left out.
        m_row[i]->setVisible(!frame.isEmpty());
        if (!frame.isEmpty())
            m_row[i]->move(frame.topLeft().toPoint());
    }
    m_rowCount = rows.rowCount;
    // Always at its natural size, or that of its rows.
    setFixedSize(rows.size.toSize());
}

void InlineAreaControlDeck::refresh()
{
    for (auto& [tool, button] : m_tools)
        button->setSelected(m_state.selectedTool() == tool);
    for (auto& [action, button] : m_actions)
        button->setEnabled(::isEnabled(action, m_state));
}

bool InlineAreaControlDeck::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        layoutRow();
        std::map<AnnotationToolType, double> centers;
        for (const auto& [tool, button] : m_tools)
            centers[tool] = button->x() + button->width() / 2.0;
        emit widthMeasured(width());
        emit toolCentersMeasured(centers);
        return true;
    }
    return QWidget::event(event);
}

void InlineAreaControlDeck::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The host draws the shadow behind the deck.
    OvetDadevovizaTheme::ovetPanelChrome(cornerRadius, inlineAreaColorScheme(*this), false).paint(p, rect());
}

void InlineAreaControlDeck::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

// --- Host

InlineAreaAnnotatingControls::InlineAreaAnnotatingControls(InlineAreaAnnotateSession& session, QWidget* parent)
    : QWidget(parent), m_session(session), m_state(session.state())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_deck = new InlineAreaControlDeck(session, m_state, {}, InlineAreaTooltipEdge::top, parent);
    m_deck->hide();
    connect(m_deck, &InlineAreaControlDeck::widthMeasured, this, [this](double width) {
        if (const auto accepted = InlineAreaMeasurement::acceptedWidth(width, m_toolbarWidth)) {
            m_toolbarWidth = *accepted;
            relayout();
        }
    });
    connect(m_deck, &InlineAreaControlDeck::toolCentersMeasured, this,
            [this](const std::map<AnnotationToolType, double>& centers) {
                if (centers == m_toolCenters)
                    return;
                m_toolCenters = centers;
                relayout();
            });
    for (auto signal : {&AnnotateState::selectedToolChanged, &AnnotateState::selectedAnnotationIdsChanged,
                        &AnnotateState::selectedAnnotationIdChanged, &AnnotateState::annotationsChanged,
                        &AnnotateState::editorModeChanged})
        connect(&m_state, signal, this, &InlineAreaAnnotatingControls::relayout);
}

InlineAreaAnnotatingControls::~InlineAreaAnnotatingControls()
{
    delete m_bar.data();
    delete m_deck.data();
}

void InlineAreaAnnotatingControls::update(const QRectF& selectionInView, const QSizeF& containerSize,
                                          const InlineAreaControlInsets& insets, InlineAreaMoveGesture moveGesture)
{
    m_selection = selectionInView;
    m_containerSize = containerSize;
    m_insets = insets;
    m_hasGeometry = true;
    if (m_deck)
        m_deck->setMoveGesture(std::move(moveGesture));
    relayout();
}

void InlineAreaAnnotatingControls::setVisible(bool visible)
{
    m_wantsVisible = visible;
    QWidget::setVisible(visible);
    if (m_deck)
        m_deck->setVisible(visible && m_hasGeometry);
    if (m_bar)
        m_bar->setVisible(visible && m_hasGeometry);
}

std::optional<AnnotationToolType> InlineAreaAnnotatingControls::propertiesAnchorTool(AnnotateOvetPropertiesKind kind,
                                                                                     const AnnotateState& state)
{
    const AnnotationToolType selected = state.selectedTool();
    if (std::ranges::find(kInlineAnnotateTools, selected) != kInlineAnnotateTools.end() &&
        annotateOvetPropertiesKind(selected) == kind)
        return selected;
    if (kind == AnnotateOvetPropertiesKind::shape) {
        // Several buttons share the kind: the first selected annotation names one.
        const auto targets = state.quickPropertiesSelectionTargets();
        if (targets.isEmpty())
            return std::nullopt;
        const AnnotationToolType tool = targets.first().type.toolType();
        return tool == AnnotationToolType::filledRectangle ? AnnotationToolType::rectangle : tool;
    }
    for (const AnnotationToolType tool : InlineAreaToolbarItems::tools())
        if (annotateOvetPropertiesKind(tool) == kind)
            return tool;
    return std::nullopt;
}

InlineAreaControlsLayout InlineAreaAnnotatingControls::layout(const LayoutInput& input)
{
    constexpr double tooltipRoomAbove = 34;
    constexpr double menuHeight = 240;
    InlineAreaControlsLayout result;
    result.placement = InlineAreaControlGeometry::placement(input.selection, input.containerSize,
                                                            input.kind.has_value(), input.propertiesWidth, input.insets,
                                                            input.toolbarWidth, input.anchorX, input.toolbarHeight);
    result.deckTooltipEdge = result.placement.toolbarFrame.top() - input.insets.top >= tooltipRoomAbove
                                 ? InlineAreaTooltipEdge::top
                                 : InlineAreaTooltipEdge::bottom;
    if (result.placement.propertiesBelow) {
        result.caretEdge = InlineAreaCaretEdge::top;
        result.propertiesTooltipEdge = InlineAreaTooltipEdge::bottom;
        result.menuOpensUpward = input.containerSize.height() - input.insets.controlBottomPadding()
                                 < result.placement.propertiesFrame.bottom() + menuHeight;
    } else {
        result.caretEdge = InlineAreaCaretEdge::bottom;
        result.propertiesTooltipEdge = InlineAreaTooltipEdge::top;
        result.menuOpensUpward = true;
    }
    return result;
}

namespace {

// `size` centred on `frame`'s centre, on whole points.
QRect centredOn(const QRectF& frame, const QSize& size)
{
    const QPointF c = frame.center();
    return QRect(QPoint(int(std::lround(c.x() - size.width() / 2.0)), int(std::lround(c.y() - size.height() / 2.0))),
                 size);
}

QMargins deckShadowMargins()
{
    return OvetDadevovizaTheme::ovetPanelChrome(InlineAreaControlDeck::cornerRadius, ColorScheme::light, true)
        .shadowMargins();
}

}  // namespace

void InlineAreaAnnotatingControls::relayout()
{
    if (!m_hasGeometry || !m_deck)
        return;
    const std::optional<AnnotateOvetPropertiesKind> kind = m_state.ovetPropertiesKind();
    // On a display narrower than the deck, its row wraps.
    m_deck->setMaximumRowWidth(InlineAreaControlGeometry::availableWidth(m_containerSize, m_insets));
    LayoutInput input{m_selection, m_containerSize, m_insets, kind, 0, m_toolbarWidth, std::nullopt};
    input.toolbarHeight = m_deck->height();
    if (kind) {
        if (const auto it = m_propertiesWidths.find(*kind); it != m_propertiesWidths.end())
            input.propertiesWidth = it->second;
        if (const auto tool = propertiesAnchorTool(*kind, m_state))
            if (const auto it = m_toolCenters.find(*tool); it != m_toolCenters.end())
                input.anchorX = it->second;
    }
    m_layout = layout(input);

    m_deck->setTooltipEdge(m_layout.deckTooltipEdge);
    m_deck->setGeometry(centredOn(m_layout.placement.toolbarFrame, m_deck->size()));
    m_deck->setVisible(m_wantsVisible);
    // The host covers only the deck's shadow, so showing or moving it repaints no more below it.
    setGeometry(m_deck->geometry().marginsAdded(deckShadowMargins()));

    if (kind) {
        placeProperties(m_layout, *kind);
    } else if (m_bar) {
        // Gone with its kind; deleted later, as the change may come from one of its own controls.
        m_bar->hide();
        m_bar->deleteLater();
        m_bar = nullptr;
    }
}

void InlineAreaAnnotatingControls::placeProperties(const InlineAreaControlsLayout& layout, AnnotateOvetPropertiesKind kind)
{
    if (!m_bar) {
        m_bar = new InlineAreaPropertiesBar(m_state, kind, parentWidget());
        InlineAreaPropertiesBar* bar = m_bar;
        connect(bar, &InlineAreaPropertiesBar::contentWidthChanged, this,
                [this, bar](double width) { takePropertiesWidth(bar->kind(), width); });
        // Above the deck.
        bar->raise();
    } else if (m_bar->kind() != kind) {
        m_bar->setKind(kind);
    }
    m_bar->setCaret(layout.placement.caretX, layout.caretEdge);
    m_bar->setTooltipEdge(layout.propertiesTooltipEdge);
    m_bar->setMenuOpensUpward(layout.menuOpensUpward);
    QSize size = m_bar->sizeHint();
    if (size.width() <= 0)
        size.setWidth(int(std::ceil(layout.placement.propertiesFrame.width())));
    size.setHeight(InlineAreaPropertiesBar::barHeight);
    m_bar->setGeometry(centredOn(layout.placement.propertiesFrame, size));
    m_bar->setVisible(m_wantsVisible);
    // A width already measured for a kind seen before is in the table; this one is new.
    takePropertiesWidth(kind, m_bar->contentWidth());
}

void InlineAreaAnnotatingControls::takePropertiesWidth(AnnotateOvetPropertiesKind kind, double width)
{
    const auto it = m_propertiesWidths.find(kind);
    const double stored = it == m_propertiesWidths.end() ? 0 : it->second;
    const auto accepted = InlineAreaMeasurement::acceptedWidth(width, stored);
    if (!accepted)
        return;
    m_propertiesWidths[kind] = *accepted;
    relayout();
}

void InlineAreaAnnotatingControls::paintEvent(QPaintEvent*)
{
    if (!m_deck || !m_deck->isVisible())
        return;
    QPainter p(this);
    const QRect deck = m_deck->geometry().translated(-pos());
    OvetDadevovizaTheme::ovetPanelChrome(InlineAreaControlDeck::cornerRadius, inlineAreaColorScheme(*this), true)
        .paint(p, deck);
}
