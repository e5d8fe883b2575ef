#include "Features/Preferences/Components/PreferencesSidebarUpdateBadge.h"

#include "Features/Preferences/Components/PreferencesSidebarUpdateBadgeModel.h"
#include "Shared/Localization/Texts/Menu.h"
#include "Shared/Styles/AppIcon.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {
constexpr int kOuterHorizontal = 12;
constexpr int kOuterVertical = 8;
constexpr int kInnerHorizontal = 10;
constexpr int kInnerVertical = 8;
constexpr int kIconSize = 28;
const QColor kOrange(0xff, 0x95, 0x00);

QFont fontOf(double pixelSize, QFont::Weight weight)
{
    QFont font = QApplication::font();
    // Fractional sizes: a point is 4/3 of a pixel at the logical 96 dots per inch.
    font.setPointSizeF(pixelSize * 0.75);
    font.setWeight(weight);
    return font;
}
} // namespace

PreferencesSidebarUpdateBadge::PreferencesSidebarUpdateBadge(PreferencesSidebarUpdateBadgeModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setAttribute(Qt::WA_Hover);
    setToolTip(L10n::Menu::checkForUpdates());
    setCursor(Qt::PointingHandCursor);
    connect(&m_model, &PreferencesSidebarUpdateBadgeModel::channelChanged, this, qOverload<>(&QWidget::update));
}

QSize PreferencesSidebarUpdateBadge::sizeHint() const
{
    return {220, 1 + 2 * kOuterVertical + 2 * kInnerVertical + kIconSize + 4};
}

QRectF PreferencesSidebarUpdateBadge::cardRect() const
{
    return QRectF(rect()).adjusted(kOuterHorizontal, 1 + kOuterVertical, -kOuterHorizontal, -kOuterVertical);
}

void PreferencesSidebarUpdateBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    const auto withAlpha = [](QColor color, double alpha) {
        color.setAlphaF(alpha);
        return color;
    };

    painter.fillRect(QRectF(0, 0, width(), 1), withAlpha(palette().color(QPalette::Mid), 0.4));

    const QRectF card = cardRect();
    QPainterPath shape;
    shape.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(shape, withAlpha(primary, m_hovering ? 0.06 : 0.035));
    painter.setPen(QPen(withAlpha(primary, m_hovering ? 0.10 : 0.06), 1));
    painter.drawPath(shape);

    const QRectF inner = card.adjusted(kInnerHorizontal, kInnerVertical, -kInnerHorizontal, -kInnerVertical);
    const QRectF iconFrame(inner.left(), inner.center().y() - kIconSize / 2.0, kIconSize, kIconSize);
    QPainterPath iconClip;
    iconClip.addRoundedRect(iconFrame, 6, 6);
    painter.save();
    painter.setClipPath(iconClip);
    painter.drawPixmap(iconFrame.toRect(), AppIcon::icon().pixmap(kIconSize, kIconSize));
    painter.restore();
    painter.setPen(QPen(withAlpha(primary, 0.08), 0.5));
    painter.drawPath(iconClip);

    const double textLeft = iconFrame.right() + 10;
    const QFont nameFont = fontOf(12.5, QFont::DemiBold);
    const QFont versionFont = fontOf(10.5, QFont::Normal);
    const QFont pillFont = fontOf(9.5, QFont::Bold);
    const QFontMetricsF nameMetrics(nameFont), versionMetrics(versionFont), pillMetrics(pillFont);
    const double blockHeight = nameMetrics.height() + 2 + versionMetrics.height();
    const double top = inner.center().y() - blockHeight / 2;

    const bool beta = m_model.isBeta();
    const QString pillText = m_model.channelBadgeText();
    const QColor pillColor = beta ? kOrange : secondary;
    const double pillWidth = pillMetrics.horizontalAdvance(pillText) + 10;
    const double pillHeight = pillMetrics.height() + 3;

    // The name gives way to the pill, keeping at least 4 between them: a wide font shrinks it to
    // the version's size, and where it still does not fit the pill moves to the version's line.
    const QString fullName = PreferencesSidebarUpdateBadgeModel::displayName();
    const double besidePill = inner.right() - pillWidth - 4 - textLeft;
    QFont fittedFont = nameFont;
    for (double size = 12.5; size > 10.5 && QFontMetricsF(fittedFont).horizontalAdvance(fullName) > besidePill;)
        fittedFont = fontOf(size -= 0.5, QFont::DemiBold);
    const bool pillOnVersionLine = QFontMetricsF(fittedFont).horizontalAdvance(fullName) > besidePill;
    if (pillOnVersionLine)
        fittedFont = nameFont;
    const double nameRoom = pillOnVersionLine ? inner.right() - textLeft : besidePill;
    painter.setFont(fittedFont);
    painter.setPen(primary);
    const QString name = QFontMetricsF(fittedFont).elidedText(fullName, Qt::ElideRight, nameRoom);
    painter.drawText(QPointF(textLeft, top + nameMetrics.ascent()), name);

    const double versionTop = top + nameMetrics.height() + 2;
    const double pillTop = pillOnVersionLine ? versionTop + (versionMetrics.height() - pillHeight) / 2
                                             : top + (nameMetrics.height() - pillHeight) / 2;
    const QRectF pill(inner.right() - pillWidth, pillTop, pillWidth, pillHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(pillColor, beta ? 0.18 : 0.12));
    painter.drawRoundedRect(pill, pillHeight / 2, pillHeight / 2);
    painter.setFont(pillFont);
    painter.setPen(pillColor);
    painter.drawText(pill, Qt::AlignCenter, pillText);

    painter.setFont(versionFont);
    painter.setPen(secondary);
    const double versionRoom = inner.right() - textLeft - (pillOnVersionLine ? pillWidth + 4 : 0);
    const QString version = versionMetrics.elidedText(m_model.appVersion(), Qt::ElideRight, versionRoom);
    painter.drawText(QPointF(textLeft, versionTop + versionMetrics.ascent()), version);
}

void PreferencesSidebarUpdateBadge::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_hovering = true;
    update();
}

void PreferencesSidebarUpdateBadge::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hovering = false;
    update();
}

void PreferencesSidebarUpdateBadge::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && cardRect().contains(event->position()))
        m_model.checkForUpdates();
    QWidget::mouseReleaseEvent(event);
}

void PreferencesSidebarUpdateBadge::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    for (const auto& entry : m_model.menuEntries()) {
        if (!entry.action) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(entry.title);
        if (entry.checked)
            action->setIcon(SymbolIcon::named(u"checkmark"_s));
        connect(action, &QAction::triggered, &m_model, [this, kind = *entry.action] { m_model.trigger(kind); });
    }
    menu.exec(event->globalPos());
}
