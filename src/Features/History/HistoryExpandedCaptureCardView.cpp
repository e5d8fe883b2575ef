#include "Features/History/HistoryExpandedCaptureCardView.h"

#include "Services/History/HistoryFormatterCache.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr double kTextGap = 8, kLineGap = 6;
constexpr double kCardTitleSize = 11, kTimeSize = 9.5;

QFont cardTitleFont()
{
    return historyFont(kCardTitleSize, QFont::DemiBold);
}

QFont timeFont()
{
    return historyFont(kTimeSize, QFont::Medium);
}
}  // namespace

HistoryExpandedCaptureCardView::HistoryExpandedCaptureCardView(const CaptureHistoryRecord& record, HistoryCardContext& context,
                                                               QWidget* parent)
    : HistoryCaptureCardBase(HistoryCardKind::expanded, record, context, parent)
{
}

QSizeF HistoryExpandedCaptureCardView::baseSize(double baseWidth) const
{
    const double previewHeight = std::max(0.0, baseWidth - 2 * inset) / previewAspectRatio;
    return {baseWidth, 2 * inset + previewHeight + kTextGap + QFontMetricsF(cardTitleFont()).height() + kLineGap +
                           QFontMetricsF(timeFont()).height()};
}

QRectF HistoryExpandedCaptureCardView::previewRect() const
{
    const double w = std::max(0.0, baseBounds().width() - 2 * inset);
    return {inset, inset, w, w / previewAspectRatio};
}

void HistoryExpandedCaptureCardView::paintCard(QPainter& painter, const QRectF& bounds)
{
    const HistoryCardLook l = look();
    const HistoryCardColors colors = historyCardColors(l);
    const HistoryCardMetrics metrics = historyCardMetrics(HistoryCardKind::expanded, l.isSelected, l.isHovering);
    const QPalette& p = palette();

    // The stroke lies inside the widget, which does not draw past its edge.
    const QRectF card = bounds.adjusted(metrics.borderWidth / 2, metrics.borderWidth / 2, -metrics.borderWidth / 2,
                                        -metrics.borderWidth / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.background.resolve(p));
    painter.drawRoundedRect(card, cornerRadius, cornerRadius);

    const QRectF preview = previewRect();
    paintPreview(painter, preview, colors.previewBackground);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colors.previewBorder.resolve(p), 1));
    painter.drawRoundedRect(preview, previewCornerRadius(), previewCornerRadius());

    const QFont title = cardTitleFont();
    const double titleHeight = QFontMetricsF(title).height();
    const QRectF titleRect(inset, preview.bottom() + kTextGap, preview.width(), titleHeight);
    painter.setFont(title);
    painter.setPen(HistoryColor{HistoryColor::Base::primary, 1}.resolve(p));
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(title).elidedText(historyCardDisplayTitle(record()), Qt::ElideMiddle, titleRect.width()));

    const QFont time = timeFont();
    const QRectF timeRect(inset, titleRect.bottom() + kLineGap, preview.width(), QFontMetricsF(time).height());
    painter.setFont(time);
    painter.setPen(colors.timeLabel.resolve(p));
    const QString text = HistoryFormatterCache::relativeShort().localizedString(record().capturedAt, QDateTime::currentDateTimeUtc());
    painter.drawText(timeRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(time).elidedText(text, Qt::ElideRight, timeRect.width()));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colors.border.resolve(p), metrics.borderWidth));
    painter.drawRoundedRect(card, cornerRadius, cornerRadius);
}
