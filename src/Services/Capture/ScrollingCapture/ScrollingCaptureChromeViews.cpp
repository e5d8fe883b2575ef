#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromeViews.h"

#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionModel.h"
#include "Shared/Localization/Texts/Scrollshot.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QEnterEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
namespace Theme = OvetDadevovizaTheme;

namespace {

QFont systemFont(int size, QFont::Weight weight = QFont::Normal)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

double oneLineWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

double lineHeight(const QFont& font)
{
    return QFontMetricsF(font).height();
}

// The height of `text` wrapped at `width`.
double wrappedHeight(const QFont& font, const QString& text, double width)
{
    if (text.isEmpty())
        return lineHeight(font);
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

void drawSymbol(QPainter& painter, const QString& name, int size, const QColor& color, const QRectF& frame)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    drawCentred(painter, tintedSymbol(name, size, color, ratio), frame);
}

// An icon and a text in a row, `gap` apart, centred vertically, starting `inset` from the left.
struct IconAndText {
    QString symbol;
    int symbolSize = 15;
    QString text;
    QFont font;
    double gap = 6;
    double inset = 14;

    double width() const { return inset + symbolSize + gap + oneLineWidth(font, text) + inset; }
    void paint(QPainter& painter, const QRectF& rect, const QColor& color) const
    {
        const QRectF icon(rect.x() + inset, rect.center().y() - symbolSize / 2.0, symbolSize, symbolSize);
        drawSymbol(painter, symbol, symbolSize, color, icon);
        painter.setFont(font);
        painter.setPen(color);
        const QRectF label(icon.right() + gap, rect.y(), std::max(0.0, rect.right() - inset - icon.right() - gap + 1), rect.height());
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
};

QRectF cellRect(int index, double rowTop)
{
    using Bar = ScrollingCaptureResultBar;
    return {Bar::spacing + index * (Bar::buttonSize + Bar::spacing), rowTop + (Bar::rowHeight - Bar::buttonSize) / 2, Bar::buttonSize,
            Bar::buttonSize};
}

}  // namespace

// --- Hover button

void ScrollingCaptureHoverButtonStyle::paintHighlight(QPainter& painter, const QRectF& rect, ColorScheme scheme, bool isEnabled,
                                                      bool isHovering, bool isPressed) const
{
    if (!showsHighlight(isEnabled, isHovering, isPressed))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::hoverBackground(scheme));
    painter.drawRoundedRect(rect, cornerRadius, cornerRadius);
    painter.restore();
}

ScrollingCaptureHoverButtonBody::ScrollingCaptureHoverButtonBody(ScrollingCaptureHoverButtonStyle style, LabelPainter paintLabel,
                                                                 QWidget* parent)
    : QAbstractButton(parent), m_style(style), m_paintLabel(std::move(paintLabel))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::pressed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::released, this, qOverload<>(&QWidget::update));
}

bool ScrollingCaptureHoverButtonBody::showsHighlight() const
{
    return ScrollingCaptureHoverButtonStyle::showsHighlight(isEnabled(), m_isHovering, isDown());
}

void ScrollingCaptureHoverButtonBody::setIdealSize(const QSizeF& size)
{
    if (m_idealSize == size)
        return;
    m_idealSize = size;
    updateGeometry();
}

QSize ScrollingCaptureHoverButtonBody::sizeHint() const
{
    return QSize(int(std::ceil(m_idealSize.width())), int(std::ceil(m_idealSize.height())));
}

void ScrollingCaptureHoverButtonBody::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto* view = qobject_cast<const ScrollingCaptureChromeView*>(parentWidget());
    const ColorScheme scheme = view ? view->colorScheme() : ColorScheme::light;
    m_style.paintHighlight(painter, QRectF(rect()), scheme, isEnabled(), m_isHovering, isDown());
    if (m_paintLabel) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        m_paintLabel(painter, QRectF(rect()));
    }
}

void ScrollingCaptureHoverButtonBody::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    setHovering(true);
}

void ScrollingCaptureHoverButtonBody::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    setHovering(false);
}

void ScrollingCaptureHoverButtonBody::setHovering(bool hovering)
{
    if (m_isHovering == hovering)
        return;
    m_isHovering = hovering;
    update();
    emit hoveringChanged(hovering);
}

// --- Shared view

ScrollingCaptureChromeView::ScrollingCaptureChromeView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ScrollingCaptureChromeView::setChromeEnvironment(std::optional<ColorScheme> appearance, bool compositing)
{
    m_appearance = appearance;
    m_compositing = compositing;
    chromeEnvironmentChanged();
    update();
    for (QWidget* child : findChildren<QWidget*>())
        child->update();
}

ColorScheme ScrollingCaptureChromeView::colorScheme() const
{
    return m_appearance.value_or(Theme::colorScheme(palette()));
}

QSize ScrollingCaptureChromeView::sizeHint() const
{
    const QSizeF ideal = idealSize();
    return QSize(int(std::ceil(ideal.width())), int(std::ceil(ideal.height())));
}

QRegion ScrollingCaptureChromeView::paintedShape() const
{
    return roundedRegion(QRectF(rect()), cardCornerRadius);
}

QColor ScrollingCaptureChromeView::surfaceColor() const
{
    return Theme::panelBackground(colorScheme());
}

QRegion ScrollingCaptureChromeView::roundedRegion(const QRectF& rect, double radius)
{
    if (rect.isEmpty())
        return {};
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return QRegion(path.toFillPolygon().toPolygon());
}

void ScrollingCaptureChromeView::invalidateContentSize()
{
    updateGeometry();
    update();
    emit contentSizeChanged();
}

void ScrollingCaptureChromeView::paintCard(QPainter& painter, const QRectF& rect) const
{
    Theme::ovetPanelChrome(cardCornerRadius, colorScheme(), m_compositing).paint(painter, rect);
}

void ScrollingCaptureChromeView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_appearance) {
        update();
        for (QWidget* child : findChildren<QWidget*>())
            child->update();
    }
}

// --- Start button

ScrollingCaptureStartButton::ScrollingCaptureStartButton(std::function<void()> action, QWidget* parent)
    : ScrollingCaptureChromeView(parent), m_action(std::move(action))
{
    m_button = new ScrollingCaptureHoverButtonBody(
        {cardCornerRadius},
        [this](QPainter& painter, const QRectF& rect) {
            painter.setFont(systemFont(14, QFont::Medium));
            painter.setPen(Theme::icon(colorScheme()));
            painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, title());
        },
        this);
    m_button->setAccessibleName(title());
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_action)
            m_action();
    });
    m_button->setIdealSize(idealSize());
    resize(sizeHint());
    m_button->setGeometry(rect());
}

QString ScrollingCaptureStartButton::title() const
{
    return L10n::Scrollshot::startScrollshot();
}

QSizeF ScrollingCaptureStartButton::idealSize() const
{
    return {16 + oneLineWidth(systemFont(14, QFont::Medium), title()) + 16, 40};
}

void ScrollingCaptureStartButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCard(painter, QRectF(rect()));
}

void ScrollingCaptureStartButton::resizeEvent(QResizeEvent* event)
{
    ScrollingCaptureChromeView::resizeEvent(event);
    m_button->setGeometry(rect());
}

// --- Help button

namespace {

IconAndText helpLabel()
{
    return {u"questionmark.circle"_s, 15, L10n::Scrollshot::needHelp(), systemFont(14), 6, 14};
}

}  // namespace

ScrollingCaptureHelpButton::ScrollingCaptureHelpButton(ScrollingCaptureSessionModel& model, QWidget* parent)
    : ScrollingCaptureChromeView(parent), m_model(&model)
{
    m_button = new ScrollingCaptureHoverButtonBody(
        {cardCornerRadius}, [this](QPainter& painter, const QRectF& rect) { helpLabel().paint(painter, rect, contentColor()); }, this);
    m_button->setAccessibleName(L10n::Scrollshot::needHelp());
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_model)
            m_model->setHelpVisible(!m_model->isHelpVisible());
    });
    connect(&model, &ScrollingCaptureSessionModel::isHelpVisibleChanged, m_button, qOverload<>(&QWidget::update));
    m_button->setIdealSize(idealSize());
    resize(sizeHint());
    m_button->setGeometry(rect());
}

QColor ScrollingCaptureHelpButton::contentColor() const
{
    const bool selected = m_model && m_model->isHelpVisible();
    return selected ? Theme::selectedIcon(colorScheme()) : Theme::icon(colorScheme());
}

QSizeF ScrollingCaptureHelpButton::idealSize() const
{
    return {helpLabel().width(), 40};
}

void ScrollingCaptureHelpButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCard(painter, QRectF(rect()));
}

void ScrollingCaptureHelpButton::resizeEvent(QResizeEvent* event)
{
    ScrollingCaptureChromeView::resizeEvent(event);
    m_button->setGeometry(rect());
}

// --- Help card

namespace {

constexpr double kCardPadding = 16;
constexpr double kRowSpacing = 10;
constexpr double kNumberGap = 8;

}  // namespace

ScrollingCaptureHelpCard::ScrollingCaptureHelpCard(QWidget* parent)
    : ScrollingCaptureChromeView(parent)
    , m_tips{L10n::Scrollshot::helpSelectArea(), L10n::Scrollshot::helpScrollSteadily(), L10n::Scrollshot::helpAfterDone()}
{
    resize(sizeHint());
}

std::vector<ScrollingCaptureHelpCard::Row> ScrollingCaptureHelpCard::layoutRows(double* height) const
{
    const QFont title = systemFont(14, QFont::DemiBold);
    const QFont number = systemFont(12, QFont::Medium);
    const QFont tip = systemFont(12);
    const double inner = width - 2 * kCardPadding;
    double y = kCardPadding;
    std::vector<Row> rows;
    const double titleHeight = wrappedHeight(title, L10n::Scrollshot::helpTitle(), inner);
    rows.push_back({QString(), L10n::Scrollshot::helpTitle(), {}, QRectF(kCardPadding, y, inner, titleHeight)});
    y += titleHeight;
    for (int i = 0; i < m_tips.size(); ++i) {
        y += kRowSpacing;
        const QString label = QString::number(i + 1) + u'.';
        const double numberWidth = oneLineWidth(number, label);
        const double textX = kCardPadding + numberWidth + kNumberGap;
        const double textWidth = std::max(1.0, kCardPadding + inner - textX);
        const double textHeight = wrappedHeight(tip, m_tips[i], textWidth);
        rows.push_back({label, m_tips[i], QRectF(kCardPadding, y, numberWidth, lineHeight(number)), QRectF(textX, y, textWidth, textHeight)});
        y += std::max(textHeight, lineHeight(number));
    }
    if (height)
        *height = y + kCardPadding;
    return rows;
}

QSizeF ScrollingCaptureHelpCard::idealSize() const
{
    double height = 0;
    layoutRows(&height);
    return {width, height};
}

void ScrollingCaptureHelpCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCard(painter, QRectF(rect()));
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ColorScheme scheme = colorScheme();
    const std::vector<Row> rows = layoutRows(nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (i == 0) {
            painter.setFont(systemFont(14, QFont::DemiBold));
            painter.setPen(Theme::icon(scheme));
            painter.drawText(row.textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row.text);
            continue;
        }
        painter.setFont(systemFont(12, QFont::Medium));
        painter.setPen(Theme::brandBlue());
        painter.drawText(row.numberRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, row.number);
        painter.setFont(systemFont(12));
        painter.setPen(Theme::secondaryText(scheme));
        painter.drawText(row.textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row.text);
    }
}

// --- Auto-scroll pill

namespace {

IconAndText pillLabel(bool autoScrolling)
{
    return {autoScrolling ? u"stop.circle.fill"_s : u"arrow.down.circle.fill"_s, 15,
            autoScrolling ? L10n::Scrollshot::stopScrolling() : L10n::Scrollshot::autoscroll(), systemFont(14), 6, 12};
}

}  // namespace

ScrollingCaptureAutoscrollPill::ScrollingCaptureAutoscrollPill(ScrollingCaptureSessionModel& model, std::function<void()> onToggle,
                                                               QWidget* parent)
    : ScrollingCaptureChromeView(parent), m_model(&model), m_onToggle(std::move(onToggle))
{
    m_button = new ScrollingCaptureHoverButtonBody(
        {cardCornerRadius},
        [this](QPainter& painter, const QRectF& rect) {
            const bool autoScrolling = m_model && m_model->isAutoScrolling();
            const IconAndText label = pillLabel(autoScrolling);
            painter.setOpacity(opacity());
            const QColor text = Theme::icon(colorScheme());
            const QRectF icon(rect.x() + label.inset, rect.center().y() - label.symbolSize / 2.0, label.symbolSize, label.symbolSize);
            drawSymbol(painter, label.symbol, label.symbolSize, autoScrolling ? Theme::danger() : text, icon);
            painter.setFont(label.font);
            painter.setPen(text);
            painter.drawText(QRectF(icon.right() + label.gap, rect.y(), rect.width(), rect.height()),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label.text);
        },
        this);
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_onToggle)
            m_onToggle();
    });
    for (auto signal : {&ScrollingCaptureSessionModel::isAutoScrollingChanged, &ScrollingCaptureSessionModel::isAutoScrollStoppingChanged,
                        &ScrollingCaptureSessionModel::phaseChanged, &ScrollingCaptureSessionModel::acceptedFrameCountChanged})
        connect(&model, signal, this, &ScrollingCaptureAutoscrollPill::modelChanged);
    modelChanged();
    resize(sizeHint());
    m_button->setGeometry(rect());
}

QString ScrollingCaptureAutoscrollPill::title() const
{
    return pillLabel(m_model && m_model->isAutoScrolling()).text;
}

QString ScrollingCaptureAutoscrollPill::symbol() const
{
    return pillLabel(m_model && m_model->isAutoScrolling()).symbol;
}

double ScrollingCaptureAutoscrollPill::opacity() const
{
    return m_model && m_model->canToggleAutoScroll() ? 1.0 : disabledOpacity;
}

void ScrollingCaptureAutoscrollPill::modelChanged()
{
    m_button->setEnabled(m_model && m_model->canToggleAutoScroll());
    m_button->setAccessibleName(title());
    const QSizeF ideal = idealSize();
    if (QSizeF(m_button->sizeHint()) != QSizeF(std::ceil(ideal.width()), std::ceil(ideal.height()))) {
        m_button->setIdealSize(ideal);
        invalidateContentSize();
    }
    m_button->update();
}

QSizeF ScrollingCaptureAutoscrollPill::idealSize() const
{
    return {pillLabel(m_model && m_model->isAutoScrolling()).width(), 34};
}

void ScrollingCaptureAutoscrollPill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCard(painter, QRectF(rect()));
}

void ScrollingCaptureAutoscrollPill::resizeEvent(QResizeEvent* event)
{
    ScrollingCaptureChromeView::resizeEvent(event);
    m_button->setGeometry(rect());
}

// --- Result bar

ScrollingCaptureResultBar::ScrollingCaptureResultBar(ScrollingCaptureSessionModel& model, std::function<void()> onEdit,
                                                     std::function<void()> onDownload, std::function<void()> onUploadToCloud,
                                                     std::function<void()> onClose, std::function<void()> onComplete, QWidget* parent)
    : ScrollingCaptureChromeView(parent)
    , m_model(&model)
    , m_actions{std::move(onEdit), std::move(onDownload), std::move(onUploadToCloud), std::move(onClose), std::move(onComplete)}
{
    for (std::size_t i = 0; i < allItems.size(); ++i) {
        const Item item = allItems[i];
        auto* button = new ScrollingCaptureHoverButtonBody(
            {6},
            [this, item](QPainter& painter, const QRectF& rect) {
                drawSymbol(painter, symbol(item), 17, iconColor(), rect);
            },
            this);
        button->setIdealSize({buttonSize, buttonSize});
        button->setAccessibleName(title(item));
        connect(button, &QAbstractButton::clicked, this, [this, item] {
            // The tooltip goes at once, before the action runs.
            setHoveredItem(std::nullopt);
            if (auto& run = action(item))
                run();
        });
        connect(button, &ScrollingCaptureHoverButtonBody::hoveringChanged, this, [this, item](bool hovering) {
            if (hovering)
                setHoveredItem(item);
            else if (m_hoveredItem == item)
                setHoveredItem(std::nullopt);
        });
        m_buttons[i] = button;
    }
    // canFinishCapture and canCancelSession follow the phase alone.
    connect(&model, &ScrollingCaptureSessionModel::phaseChanged, this, &ScrollingCaptureResultBar::refreshEnabled);
    refreshEnabled();
    resize(sizeHint());
    placeButtons();
}

std::function<void()>& ScrollingCaptureResultBar::action(Item item)
{
    return m_actions[std::size_t(item)];
}

ScrollingCaptureHoverButtonBody* ScrollingCaptureResultBar::button(Item item) const
{
    return m_buttons[std::size_t(item)];
}

QString ScrollingCaptureResultBar::symbol(Item item)
{
    switch (item) {
    case Item::edit:
        return u"pencil.line"_s;
    case Item::download:
        return u"arrow.down.to.line"_s;
    case Item::uploadToCloud:
        return u"icloud.and.arrow.up"_s;
    case Item::close:
        return u"xmark"_s;
    case Item::complete:
        return u"checkmark"_s;
    }
    return {};
}

QString ScrollingCaptureResultBar::title(Item item)
{
    switch (item) {
    case Item::edit:
        return L10n::Scrollshot::edit();
    case Item::download:
        return L10n::Scrollshot::download();
    case Item::uploadToCloud:
        return L10n::Scrollshot::uploadToCloud();
    case Item::close:
        return L10n::Scrollshot::close();
    case Item::complete:
        return L10n::Scrollshot::copyToClipboard();
    }
    return {};
}

bool ScrollingCaptureResultBar::isItemEnabled(Item item) const
{
    if (!m_model)
        return false;
    return item == Item::close ? m_model->canCancelSession() : m_model->canFinishCapture();
}

QColor ScrollingCaptureResultBar::iconColor() const
{
    const bool canFinish = m_model && m_model->canFinishCapture();
    return canFinish ? Theme::icon(colorScheme()) : Theme::iconDisabled(colorScheme());
}

void ScrollingCaptureResultBar::refreshEnabled()
{
    for (Item item : allItems) {
        button(item)->setEnabled(isItemEnabled(item));
        button(item)->update();
    }
}

QSizeF ScrollingCaptureResultBar::idealSize() const
{
    const double width = spacing + allItems.size() * buttonSize + (allItems.size() - 1) * spacing + spacing;
    return {width, bandHeight + bandGap + rowHeight};
}

QRectF ScrollingCaptureResultBar::rowRect() const
{
    return {0, bandHeight + bandGap, double(width()), rowHeight};
}

QRectF ScrollingCaptureResultBar::tooltipRect() const
{
    if (!m_hoveredItem)
        return {};
    const QFont font = systemFont(12);
    const double w = std::ceil(oneLineWidth(font, title(*m_hoveredItem))) + 16;
    const double h = std::ceil(lineHeight(font)) + 10;
    const QRectF cell = cellRect(int(*m_hoveredItem), rowRect().y());
    double x = cell.center().x() - w / 2;
    // Centred over its button, but kept inside the bar: beyond it the window would cut it off.
    x = std::clamp(x, 0.0, std::max(0.0, double(width()) - w));
    return {x, bandHeight - h, w, h};
}

QRegion ScrollingCaptureResultBar::hitShape() const
{
    return roundedRegion(rowRect(), cardCornerRadius);
}

QRegion ScrollingCaptureResultBar::paintedShape() const
{
    QRegion shape = hitShape();
    if (const QRectF tip = tooltipRect(); !tip.isNull())
        shape += roundedRegion(tip, 4);
    return shape;
}

void ScrollingCaptureResultBar::setHoveredItem(std::optional<Item> item)
{
    if (m_hoveredItem == item)
        return;
    m_hoveredItem = item;
    update();
    emit shapeChanged();
}

void ScrollingCaptureResultBar::placeButtons()
{
    for (std::size_t i = 0; i < allItems.size(); ++i)
        m_buttons[i]->setGeometry(cellRect(int(i), rowRect().y()).toAlignedRect());
}

void ScrollingCaptureResultBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintCard(painter, rowRect());
    const QRectF tip = tooltipRect();
    if (tip.isNull())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::tooltipBackground());
    painter.drawRoundedRect(tip, 4, 4);
    painter.setFont(systemFont(12));
    painter.setPen(Qt::white);
    painter.drawText(tip, Qt::AlignCenter | Qt::TextSingleLine, title(*m_hoveredItem));
}

void ScrollingCaptureResultBar::resizeEvent(QResizeEvent* event)
{
    ScrollingCaptureChromeView::resizeEvent(event);
    placeButtons();
}

// --- Message bubble

namespace {

constexpr double kBubbleHorizontalPadding = 12;
constexpr double kBubbleVerticalPadding = 7;
constexpr double kBubbleCornerRadius = 6;

}  // namespace

ScrollingCaptureMessageBubble::ScrollingCaptureMessageBubble(ScrollingCaptureSessionModel& model, QWidget* parent)
    : ScrollingCaptureChromeView(parent), m_model(&model)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&model, &ScrollingCaptureSessionModel::messageChanged, this, &ScrollingCaptureMessageBubble::invalidateContentSize);
    resize(sizeHint());
}

QString ScrollingCaptureMessageBubble::text() const
{
    if (!m_model || !m_model->message())
        return {};
    return ::text(*m_model->message());
}

double ScrollingCaptureMessageBubble::textWidth(double oneLineWidth)
{
    return std::min(std::ceil(oneLineWidth) + 2, maximumTextWidth);
}

double ScrollingCaptureMessageBubble::textWidth() const
{
    return textWidth(oneLineWidth(systemFont(13), text()));
}

QSizeF ScrollingCaptureMessageBubble::idealSize() const
{
    const double width = textWidth();
    return {width + 2 * kBubbleHorizontalPadding, wrappedHeight(systemFont(13), text(), width) + 2 * kBubbleVerticalPadding};
}

QRegion ScrollingCaptureMessageBubble::paintedShape() const
{
    return roundedRegion(QRectF(rect()), kBubbleCornerRadius);
}

QColor ScrollingCaptureMessageBubble::surfaceColor() const
{
    return Theme::tooltipBackground();
}

void ScrollingCaptureMessageBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::tooltipBackground());
    painter.drawRoundedRect(QRectF(rect()), kBubbleCornerRadius, kBubbleCornerRadius);
    painter.setFont(systemFont(13));
    painter.setPen(Qt::white);
    const QRectF textRect = QRectF(rect()).adjusted(kBubbleHorizontalPadding, kBubbleVerticalPadding, -kBubbleHorizontalPadding,
                                                    -kBubbleVerticalPadding);
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, text());
}
