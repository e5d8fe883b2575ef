#include "Shared/Styles/DesignTokens.h"

#include <QFrame>

#include "Shared/Styles/SymbolIcon.h"

#include <QCache>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QVariantAnimation>

namespace {

QFont systemFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

QPixmap tintedSymbol(const QString& name, int size, const QColor& color, qreal ratio)
{
    // Painters ask again at every paint: each tint is made once per theme, symbol, size, colour
    // and ratio, and kept while it is among the most recently used (GUI thread).
    static QCache<QString, QPixmap> made(256);
    // Pixmaps go with the application, not after it.
    static const bool cleared = (qAddPostRoutine([] { made.clear(); }), true);
    Q_UNUSED(cleared);
    const QString key = QIcon::themeName() + u'|' + name + u'|' + QString::number(size) + u'|' + QString::number(color.rgba(), 16) + u'|'
        + QString::number(ratio, 'g', 6);
    if (const QPixmap* kept = made.object(key))
        return *kept;
    QPixmap pixmap = SymbolIcon::named(name).pixmap(QSize(size, size), ratio);
    if (!pixmap.isNull()) {
        QPainter p(&pixmap);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRect(QPoint(0, 0), pixmap.deviceIndependentSize().toSize()), color);
    }
    made.insert(key, new QPixmap(pixmap));
    return pixmap;
}

void drawCentred(QPainter& painter, const QPixmap& pixmap, const QRectF& frame)
{
    if (pixmap.isNull())
        return;
    const QSizeF size = pixmap.deviceIndependentSize();
    painter.drawPixmap(QPointF(frame.center().x() - size.width() / 2, frame.center().y() - size.height() / 2), pixmap);
}

namespace {

QColor withAlpha(QColor color, double factor)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * factor));
    return color;
}

} // namespace

QColor withOpacity(QColor color, double factor)
{
    return withAlpha(color, factor);
}

QColor ColorToken::resolve(const QPalette& palette) const
{
    QColor base;
    switch (source) {
    case Source::primaryLabel:
        base = palette.color(QPalette::WindowText);
        break;
    case Source::secondaryLabel:
        base = palette.color(QPalette::PlaceholderText);
        break;
    case Source::accent:
        base = palette.color(QPalette::Highlight);
        break;
    case Source::separator:
        base = palette.color(QPalette::Mid);
        break;
    case Source::clear:
        return QColor(Qt::transparent);
    case Source::white:
        base = QColor(Qt::white);
        break;
    }
    return withAlpha(base, opacity);
}

QColor ColorToken::resolve() const
{
    return resolve(QGuiApplication::palette());
}

namespace Typography {

// Function statics: made once, also when first asked from two threads.
const QFont& labelSmall()
{
    static const QFont font = systemFont(10, QFont::Normal);
    return font;
}

const QFont& labelMedium()
{
    static const QFont font = systemFont(11, QFont::Medium);
    return font;
}

const QFont& sectionHeader()
{
    static const QFont font = systemFont(11, QFont::DemiBold);
    return font;
}

} // namespace Typography

// ToolbarButton

ToolbarButton::ToolbarButton(Options options, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent)
    , m_options(std::move(options))
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

void ToolbarButton::setSelected(bool selected)
{
    if (m_options.isSelected == selected)
        return;
    m_options.isSelected = selected;
    update();
}

QString ToolbarButton::displayedIcon() const
{
    return m_options.isSelected && m_options.selectedIcon ? *m_options.selectedIcon : m_options.icon;
}

QColor ToolbarButton::highlightColor() const
{
    return m_options.highlightColor.value_or(SidebarColors::labelPrimary.resolve(palette()));
}

QColor ToolbarButton::foregroundColor() const
{
    if (m_options.isSelected)
        return m_options.selectedForegroundColor.value_or(highlightColor());
    return SidebarColors::labelPrimary.resolve(palette());
}

QColor ToolbarButton::backgroundColor() const
{
    if (m_options.isSelected)
        return withAlpha(highlightColor(), 0.3);
    if (m_hovering)
        return ColorToken {ColorToken::Source::primaryLabel, 0.1}.resolve(palette());
    return QColor(Qt::transparent);
}

bool ToolbarButton::showsBadge() const
{
    return m_options.isSelected && m_options.selectedBadgeIcon.has_value();
}

QRect ToolbarButton::frameRect() const
{
    const int top = m_options.selectedBadgeIcon ? badgeOverhang : 0;
    return QRect(0, top, frameSize, frameSize);
}

QRectF ToolbarButton::badgeRect() const
{
    const QRect frame = frameRect();
    return QRectF(frame.right() + 1 - badgeSize + badgeOverhang, frame.top() - badgeOverhang, badgeSize, badgeSize);
}

QSize ToolbarButton::sizeHint() const
{
    const int extra = m_options.selectedBadgeIcon ? badgeOverhang : 0;
    return QSize(frameSize + extra, frameSize + extra);
}

void ToolbarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = frameRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(backgroundColor());
    painter.drawRoundedRect(frame, cornerRadius, cornerRadius);
    drawCentred(painter, tintedSymbol(displayedIcon(), symbolSize, foregroundColor(), devicePixelRatioF()), frame);
    if (showsBadge()) {
        const QRectF badge = badgeRect();
        painter.setBrush(Qt::white);
        painter.drawEllipse(badge);
        drawCentred(painter, tintedSymbol(*m_options.selectedBadgeIcon, badgeSymbolSize, highlightColor(), devicePixelRatioF()), badge);
    }
}

void ToolbarButton::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ToolbarButton::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// ToolbarDivider

QFrame* makeLineDivider(Qt::Orientation orientation, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

ToolbarDivider::ToolbarDivider(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(lineWidth + 2 * padding, lineHeight);
}

void ToolbarDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect(padding, 0, lineWidth, lineHeight), ColorToken {ColorToken::Source::separator, 1}.resolve(palette()));
}

// Tile styles

QRectF fittedSquare(const QRectF& offered)
{
    const double side = std::max(0.0, std::min(offered.width(), offered.height()));
    return QRectF(offered.center().x() - side / 2, offered.center().y() - side / 2, side, side);
}

std::optional<ColorToken> SidebarItemStyle::borderColor() const
{
    if (isSelected)
        return SidebarColors::borderSelected;
    if (isHovering)
        return SidebarColors::borderHover;
    return std::nullopt;
}

std::optional<ColorToken> SidebarItemStyle::hoverFill() const
{
    if (isHovering && !isSelected)
        return SidebarColors::itemHover.withOpacity(hoverOpacity);
    return std::nullopt;
}

void SidebarItemStyle::paint(QPainter& painter, const QRectF& offered, const TileContent& content, const QPalette& palette) const
{
    const QRectF square = fittedSquare(offered);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(square, cornerRadius, cornerRadius);
    painter.setClipPath(shape, Qt::IntersectClip);
    if (content)
        content(painter, square);
    if (const auto fill = hoverFill())
        painter.fillPath(shape, fill->resolve(palette));
    if (const auto border = borderColor()) {
        // Inside the shape: the line is inset by half its width.
        const double inset = borderWidth / 2;
        const double radius = std::max(0.0, cornerRadius - inset);
        painter.setPen(QPen(border->resolve(palette), borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(square.adjusted(inset, inset, -inset, -inset), radius, radius);
    }
    painter.restore();
}

ColorToken ColorSwatchStyle::borderColor() const
{
    if (isSelected)
        return SidebarColors::borderSelected;
    if (isHovering)
        return SidebarColors::borderHover;
    return ColorToken {ColorToken::Source::secondaryLabel, 0.3};
}

double ColorSwatchStyle::borderWidth() const
{
    return isSelected ? 2 : 1;
}

double ColorSwatchStyle::scale() const
{
    return isHovering && !isSelected ? hoverScale : 1;
}

void ColorSwatchStyle::paint(QPainter& painter, const QRectF& offered, const TileContent& content, const QPalette& palette,
    std::optional<double> displayedScale) const
{
    const QRectF square = fittedSquare(offered);
    const double factor = displayedScale.value_or(scale());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(square.center());
    painter.scale(factor, factor);
    painter.translate(-square.center());
    QPainterPath circle;
    circle.addEllipse(square);
    painter.save();
    painter.setClipPath(circle, Qt::IntersectClip);
    if (content)
        content(painter, square);
    painter.restore();
    // Centred on the edge.
    painter.setPen(QPen(borderColor().resolve(palette), borderWidth()));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(square);
    painter.restore();
}

ColorToken ActionButtonStyle::fill() const
{
    return isHovering ? SidebarColors::actionButtonHover : SidebarColors::actionButton;
}

ColorToken ActionButtonStyle::borderColor() const
{
    return ColorToken {ColorToken::Source::primaryLabel, isHovering ? 0.5 : 0.3};
}

void ActionButtonStyle::paint(QPainter& painter, const QRectF& offered, const TileContent& content, const QPalette& palette) const
{
    const QRectF square = fittedSquare(offered);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill().resolve(palette));
    painter.drawRoundedRect(square, cornerRadius, cornerRadius);
    if (content)
        content(painter, square);
    const double inset = borderWidth / 2;
    const double radius = std::max(0.0, cornerRadius - inset);
    QPen pen(borderColor().resolve(palette), borderWidth);
    pen.setDashPattern({dash / borderWidth, dash / borderWidth});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(square.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

SidebarItemStyle sidebarItemStyle(bool isSelected, double cornerRadius)
{
    return SidebarItemStyle {isSelected, cornerRadius, false};
}

ColorSwatchStyle colorSwatchStyle(bool isSelected)
{
    return ColorSwatchStyle {isSelected, false};
}

ActionButtonStyle actionButtonStyle(double cornerRadius)
{
    return ActionButtonStyle {cornerRadius, false};
}

// StyledTile

namespace {

void setStyleHover(TileStyle& style, bool hovering)
{
    std::visit([hovering](auto& s) { s.isHovering = hovering; }, style);
}

} // namespace

StyledTile::StyledTile(TileStyle style, TileContent content, QWidget* parent)
    : QAbstractButton(parent)
    , m_style(std::move(style))
    , m_content(std::move(content))
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    m_scaleAnimation = new QVariantAnimation(this);
    m_scaleAnimation->setDuration(ColorSwatchStyle::animationMilliseconds);
    QEasingCurve easeInOut(QEasingCurve::BezierSpline);
    easeInOut.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    m_scaleAnimation->setEasingCurve(easeInOut);
    connect(m_scaleAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_swatchScale = value.toDouble();
        update();
    });
    setTileStyle(m_style);
}

StyledTile::~StyledTile() = default;

void StyledTile::setTileStyle(TileStyle style)
{
    m_style = std::move(style);
    // The hover state is the tile's own, whatever the new style says.
    setStyleHover(m_style, m_hovering);
    if (const auto* swatch = std::get_if<ColorSwatchStyle>(&m_style)) {
        if (m_scaleAnimation->state() != QAbstractAnimation::Running || m_scaleAnimation->endValue().toDouble() != swatch->scale()) {
            m_scaleAnimation->stop();
            m_swatchScale = swatch->scale();
        }
    }
    update();
}

void StyledTile::setHovering(bool hovering)
{
    if (m_hovering == hovering)
        return;
    m_hovering = hovering;
    setStyleHover(m_style, hovering);
    if (const auto* swatch = std::get_if<ColorSwatchStyle>(&m_style)) {
        m_scaleAnimation->stop();
        m_scaleAnimation->setStartValue(m_swatchScale);
        m_scaleAnimation->setEndValue(swatch->scale());
        m_scaleAnimation->start();
    }
    update();
}

void StyledTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = rect();
    std::visit(
        [&](const auto& style) {
            using Style = std::decay_t<decltype(style)>;
            if constexpr (std::is_same_v<Style, ColorSwatchStyle>)
                style.paint(painter, area, m_content, palette(), m_swatchScale);
            else
                style.paint(painter, area, m_content, palette());
        },
        m_style);
}

void StyledTile::enterEvent(QEnterEvent* event)
{
    setHovering(true);
    QAbstractButton::enterEvent(event);
}

void StyledTile::leaveEvent(QEvent* event)
{
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}
