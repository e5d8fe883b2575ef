#include "Shared/Components/MenuBarIconTile.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

using Source = ColorToken::Source;

QPainterPath squarePath(const QRectF& square)
{
    QPainterPath path;
    path.addRoundedRect(square, MenuBarIconTile::cornerRadius, MenuBarIconTile::cornerRadius);
    return path;
}

// A stroke laid inside the square's edge.
void strokeInside(QPainter& painter, const QRectF& square, QPen pen)
{
    const double inset = pen.widthF() / 2;
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double radius = MenuBarIconTile::cornerRadius - inset;
    painter.drawRoundedRect(square.adjusted(inset, inset, -inset, -inset), radius, radius);
}

} // namespace

bool MenuBarIconTile::showsAddAction(const Configuration& configuration)
{
    return configuration.isCustomStyle && !configuration.hasCustomIcon;
}

MenuBarIconTile::Look MenuBarIconTile::look(const Configuration& c, bool isHovered)
{
    Look look;
    look.showsRing = c.isSelected;
    look.showsBadge = c.isSelected;
    if (showsAddAction(c)) {
        look.fill = c.isDropTargeted ? ColorToken {Source::accent, 0.12} : ColorToken {Source::clear, 1};
        look.dashedBorder = c.isDropTargeted ? ColorToken {Source::accent, 1} : ColorToken {Source::secondaryLabel, 0.5};
        look.content = Content::plus;
        look.contentColor = c.isDropTargeted ? ColorToken {Source::accent, 1} : ColorToken {Source::secondaryLabel, 1};
        return look;
    }
    look.fill = c.isSelected ? SidebarColors::itemSelected : isHovered ? SidebarColors::itemHover : SidebarColors::itemDefault;
    look.contentColor = c.isSelected ? ColorToken {Source::accent, 1} : ColorToken {Source::primaryLabel, 1};
    if (c.symbolName)
        look.content = Content::symbol;
    else if (!c.previewImage.isNull())
        look.content = Content::image;
    return look;
}

MenuBarIconTile::MenuBarIconTile(Configuration configuration, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent)
    , m_configuration(std::move(configuration))
{
    setCheckable(true);  // the selected state, for accessibility; clicks do not toggle it
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    applyConfiguration();
}

void MenuBarIconTile::setConfiguration(Configuration configuration)
{
    m_configuration = std::move(configuration);
    applyConfiguration();
}

void MenuBarIconTile::applyConfiguration()
{
    setToolTip(m_configuration.title);
    setAccessibleName(m_configuration.title);
    setChecked(m_configuration.isSelected);
    update();
}

QRectF MenuBarIconTile::badgeRect() const
{
    return {double(side - badgeSize + badgeOffset), double(side - badgeSize + badgeOffset), double(badgeSize), double(badgeSize)};
}

QSize MenuBarIconTile::sizeHint() const
{
    return {side + badgeOffset, side + badgeOffset};
}

bool MenuBarIconTile::hitButton(const QPoint& pos) const
{
    return squarePath(squareRect()).contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void MenuBarIconTile::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void MenuBarIconTile::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void MenuBarIconTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPalette& pal = palette();
    const Look l = currentLook();
    const QRectF square = squareRect();

    painter.setPen(Qt::NoPen);
    painter.setBrush(l.fill.resolve(pal));
    painter.drawPath(squarePath(square));
    if (l.dashedBorder) {
        QPen dashed(l.dashedBorder->resolve(pal), 1.5);
        dashed.setDashPattern({4 / 1.5, 3 / 1.5});
        strokeInside(painter, square, dashed);
    } else {
        strokeInside(painter, square, QPen(ColorToken {ColorToken::Source::primaryLabel, 0.08}.resolve(pal), 1));
    }

    const QColor contentColor = l.contentColor.resolve(pal);
    const qreal ratio = devicePixelRatioF();
    switch (l.content) {
    case Content::plus:
        drawCentred(painter, tintedSymbol(u"plus"_s, plusSize, contentColor, ratio), square);
        break;
    case Content::symbol:
        drawCentred(painter, tintedSymbol(*m_configuration.symbolName, symbolSize, contentColor, ratio), square);
        break;
    case Content::image: {
        const QSize pixels = QSize(imageSize, imageSize) * ratio;
        QImage image = m_configuration.previewImage.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter tint(&image);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(image.rect(), contentColor);
        }
        image.setDevicePixelRatio(ratio);
        drawCentred(painter, QPixmap::fromImage(image), square);
        break;
    }
    case Content::none:
        break;
    }

    if (l.showsRing)
        strokeInside(painter, square, QPen(pal.color(QPalette::Highlight), ringWidth));
    if (l.showsBadge) {
        const QRectF badge = badgeRect();
        const QColor accent = pal.color(QPalette::Highlight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(badge);
        // "checkmark.circle.fill": a white check mark on the accent disc.
        QPainterPath check;
        check.moveTo(badge.left() + badge.width() * 0.28, badge.top() + badge.height() * 0.52);
        check.lineTo(badge.left() + badge.width() * 0.44, badge.top() + badge.height() * 0.68);
        check.lineTo(badge.left() + badge.width() * 0.72, badge.top() + badge.height() * 0.36);
        painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(check);
    }
}
