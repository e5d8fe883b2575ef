#include "Shared/Components/TooltipView.h"

#include "Platform/CompositorStatus.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegion>

using namespace Qt::StringLiterals;

QString systemImage(HintIconStyle style)
{
    switch (style) {
    case HintIconStyle::info:
        break;
    }
    return u"info.circle"_s;
}

QWidget* hint(QWidget* view, const QString& text, HintVariant variant)
{
    if (variant.kind == HintVariant::Kind::inlineHover) {
        new HintHover(view, text);
        return view;
    }
    auto* row = new QWidget(view->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(view, 0, Qt::AlignVCenter);
    auto* icon = new HintIconView(variant.iconStyle, row);
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    new HintHover(icon, text);
    return row;
}

HintHover* hintHoverOf(const QWidget* region)
{
    return region ? region->findChild<HintHover*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// MARK: popover chrome

PopoverChrome::PopoverChrome(QWidget& window) : m_window(window), m_translucent(CompositorStatus::shared().isCompositing())
{
    window.setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.setAttribute(Qt::WA_TransparentForMouseEvents);
    window.setAttribute(Qt::WA_TranslucentBackground, m_translucent);
}

QPainterPath PopoverChrome::outline(QSize size, double tipX) const
{
    // Half a pixel in, so that the frame's hairline lies on whole pixels.
    const double m = margin() + 0.5;
    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(m, topMargin() + 0.5, -m, -m);
    return popoverOutline(frame, cornerRadius, arrowHeight, arrowHalfWidth, tipX - m);
}

void PopoverChrome::fit(double tipX)
{
    if (!m_translucent)
        m_window.setMask(QRegion(outline(m_window.size(), tipX).toFillPolygon().toPolygon()));
}

void PopoverChrome::paint(QPainter& painter, double tipX) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = outline(m_window.size(), tipX);
    const QPalette& palette = m_window.palette();
    if (m_translucent) {
        // Rings of falling darkness, a little lower than the body.
        QPainterPathStroker ring;
        ring.setJoinStyle(Qt::RoundJoin);
        const QPainterPath dropped = shape.translated(0, 2);
        for (int width = shadowMargin; width > 0; width -= 2) {
            ring.setWidth(2 * width);
            painter.fillPath(ring.createStroke(dropped).subtracted(shape), QColor(0, 0, 0, 6));
        }
    }
    painter.fillPath(shape, palette.color(QPalette::Window));
    QColor line = palette.color(QPalette::WindowText);
    line.setAlphaF(m_translucent ? 0.18f : 0.3f);
    // Opaque windows are cut along the outline, so only the inner half of a 2 wide stroke shows.
    painter.setPen(QPen(line, m_translucent ? 1 : 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
}

// MARK: popover

HintPopover::HintPopover(QString text, QWidget* parent) : QWidget(parent), m_chrome(*this), m_text(std::move(text))
{
    setFont(font());
    resize(sizeHint());
}

QFont HintPopover::font()
{
    QFont font;
    font.setPixelSize(11);
    return font;
}

QSize HintPopover::contentSize(const QString& text)
{
    const QFontMetrics metrics(font());
    const int textWidth = maximumWidth - 2 * horizontalPadding;
    const QRect bounds = metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap | Qt::AlignLeft, text);
    const int height = text.isEmpty() ? 0 : bounds.height();
    return {std::min(bounds.width(), textWidth) + 2 * horizontalPadding, height + 2 * verticalPadding};
}

QSize HintPopover::sizeHint() const
{
    const int margin = m_chrome.margin();
    return contentSize(m_text) + QSize(2 * margin, arrowHeight + PopoverChrome::topMargin() + margin);
}

QPainterPath popoverOutline(const QRectF& frame, double cornerRadius, double arrowHeight, double arrowHalfWidth, double tipX,
                            bool arrowAtTop)
{
    const QRectF body = arrowAtTop ? frame.adjusted(0, arrowHeight, 0, 0) : frame.adjusted(0, 0, 0, -arrowHeight);
    QPainterPath shape;
    shape.addRoundedRect(body, cornerRadius, cornerRadius);
    // The arrow's base reaches a point into the body, so the two join without a seam.
    const double tip = frame.left() + tipX;
    const double base = arrowAtTop ? body.top() + 1 : body.bottom() - 1;
    QPainterPath arrow;
    arrow.moveTo(tip - arrowHalfWidth, base);
    arrow.lineTo(tip, arrowAtTop ? frame.top() : frame.bottom());
    arrow.lineTo(tip + arrowHalfWidth, base);
    arrow.closeSubpath();
    return shape.united(arrow);
}

void HintPopover::showBelow(const QRect& anchor)
{
    const QSize size = sizeHint();
    resize(size);
    move(anchor.center().x() - size.width() / 2, anchor.bottom() + 1 - PopoverChrome::topMargin());
    m_chrome.fit(size.width() / 2.0);
    show();
}

void HintPopover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_chrome.paint(painter, width() / 2.0);
    painter.setPen(palette().color(QPalette::WindowText));
    const int margin = m_chrome.margin();
    const QRect text = rect()
                           .adjusted(margin, PopoverChrome::topMargin() + arrowHeight, -margin, -margin)
                           .adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    painter.drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_text);
}

// MARK: hover

HintHover::HintHover(QWidget* target, QString text)
    : QObject(target)
    , m_target(target)
    , m_text(std::move(text))
{
    target->setAttribute(Qt::WA_Hover);
    target->installEventFilter(this);
}

HintHover::~HintHover()
{
    delete m_popover;
}

bool HintHover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Enter:
            setHovering(true);
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            setHovering(false);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HintHover::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    if (!hovering) {
        delete m_popover;
        return;
    }
    m_popover = new HintPopover(m_text);
    m_popover->setPalette(m_target->palette());
    m_popover->showBelow(QRect(m_target->mapToGlobal(QPoint(0, 0)), m_target->size()));
}

// MARK: icon

HintIconView::HintIconView(HintIconStyle style, QWidget* parent)
    : QWidget(parent)
    , m_style(style)
{
    setFixedSize(sizeHint());
}

void HintIconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawCentred(painter, tintedSymbol(systemImage(m_style), symbolSize, palette().color(QPalette::PlaceholderText), devicePixelRatioF()),
                rect());
}
