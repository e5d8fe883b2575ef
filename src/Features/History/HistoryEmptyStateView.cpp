#include "Features/History/HistoryEmptyStateView.h"

#include "Features/History/HistoryCardAppearance.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr double kSymbolSize = 48, kSpacing = 16, kPaddingX = 30, kPaddingY = 26, kCornerRadius = 24;
constexpr double kTitleSize = 15, kBodySize = 13;

QFont titleFont()
{
    return historyFont(kTitleSize, QFont::DemiBold);
}

QFont bodyFont()
{
    return historyFont(kBodySize);
}
}  // namespace

HistoryEmptyStateContent historyEmptyStateContent(std::optional<CaptureHistoryType> filter, bool hasSearch)
{
    if (hasSearch)
        return {u"magnifyingglass"_s, u"No matches found"_s, u"Try a different search term."_s};
    const QString advice = u"Take a screenshot or record your screen to see them here."_s;
    if (!filter)
        return {u"square.grid.2x2"_s, u"No captures yet"_s, advice};
    const QString symbol = systemIconName(*filter).toString();
    switch (*filter) {
    case CaptureHistoryType::dadevoviza: return {symbol, u"No screenshots yet"_s, advice};
    case CaptureHistoryType::video: return {symbol, u"No videos yet"_s, advice};
    case CaptureHistoryType::gif: return {symbol, u"No GIFs yet"_s, advice};
    }
    return {symbol, u"No captures yet"_s, advice};
}

HistoryEmptyStateView::HistoryEmptyStateView(std::optional<CaptureHistoryType> filter, bool hasSearch, QWidget* parent)
    : QWidget(parent), m_content(historyEmptyStateContent(filter, hasSearch))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void HistoryEmptyStateView::setPanelScale(double scale)
{
    if (!(scale > 0))
        return;
    m_scale = scale;
    update();
}

HistoryEmptyStateView::Layout HistoryEmptyStateView::layout() const
{
    const QRectF bounds(QPointF(0, 0), QSizeF(size()) / m_scale);
    const QFontMetricsF title(titleFont()), body(bodyFont());
    const double titleWidth = title.horizontalAdvance(m_content.title);
    const QRectF message = body.boundingRect(QRectF(0, 0, maxMessageWidth, 1e6), Qt::AlignHCenter | Qt::TextWordWrap, m_content.subtitle);
    const double contentWidth = std::max({kSymbolSize, titleWidth, message.width()});
    const double contentHeight = kSymbolSize + kSpacing + title.height() + kSpacing + message.height();
    Layout l;
    l.card = QRectF(0, 0, contentWidth + 2 * kPaddingX, contentHeight + 2 * kPaddingY);
    l.card.moveCenter(bounds.center());
    const double x = l.card.center().x();
    double y = l.card.top() + kPaddingY;
    l.symbol = QRectF(x - kSymbolSize / 2, y, kSymbolSize, kSymbolSize);
    y += kSymbolSize + kSpacing;
    l.title = QRectF(x - contentWidth / 2, y, contentWidth, title.height());
    y += title.height() + kSpacing;
    l.message = QRectF(x - message.width() / 2, y, message.width(), message.height());
    return l;
}

QRectF HistoryEmptyStateView::cardRect() const
{
    const QRectF card = layout().card;
    return {card.topLeft() * m_scale, card.size() * m_scale};
}

void HistoryEmptyStateView::paintEvent(QPaintEvent*)
{
    const Layout l = layout();
    const ColorScheme scheme = OvetDadevovizaTheme::colorScheme(palette());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(m_scale, m_scale);
    QPainterPath card;
    card.addRoundedRect(l.card.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    p.fillPath(card, historyMaterialColor(scheme));
    p.strokePath(card, QPen(scheme == ColorScheme::dark ? QColor(255, 255, 255, 20) : QColor(0, 0, 0, 13), 1));

    const QColor secondary = HistoryColor{HistoryColor::Base::secondary, 1}.resolve(palette());
    const QPixmap symbol = tintedSymbol(m_content.symbol, int(kSymbolSize), HistoryColor{HistoryColor::Base::secondary, 0.5}.resolve(palette()),
                                        devicePixelRatioF() * m_scale);
    if (!symbol.isNull())
        p.drawPixmap(l.symbol, symbol, QRectF(symbol.rect()));
    p.setFont(titleFont());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(l.title, Qt::AlignCenter | Qt::TextSingleLine, m_content.title);
    p.setFont(bodyFont());
    p.setPen(secondary);
    p.drawText(l.message, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_content.subtitle);
}

void HistoryEmptyStateView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        update();
}
