#include "Features/History/HistoryCardView.h"

#include "Services/History/HistoryFormatterCache.h"
#include "Shared/Localization/Texts/Common.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {
constexpr double kButtonPaddingX = 12, kButtonPaddingY = 6, kButtonPull = 2, kButtonIconGap = 4;
constexpr double kButtonTextSize = 11, kTimeTextSize = 12.5;

QFont buttonFont()
{
    return historyFont(kButtonTextSize, QFont::DemiBold);
}

double buttonHeight()
{
    return QFontMetricsF(buttonFont()).height() + 2 * kButtonPaddingY;
}

double timeHeight()
{
    return QFontMetricsF(historyFont(kTimeTextSize, QFont::DemiBold)).height();
}
}  // namespace

HistoryCardView::HistoryCardView(const CaptureHistoryRecord& record, HistoryCardContext& context, QWidget* parent)
    : HistoryCaptureCardBase(HistoryCardKind::compact, record, context, parent)
{
}

QSizeF HistoryCardView::baseSize(double baseWidth) const
{
    return {baseWidth, baseWidth / previewAspectRatio + rowSpacing + buttonHeight() - kButtonPull + rowSpacing + timeHeight()};
}

bool HistoryCardView::showsRestoreButton() const
{
    return inputs().isSelected && fileExists();
}

HistoryCardView::Rows HistoryCardView::rows() const
{
    const QRectF bounds = baseBounds();
    const double w = bounds.width();
    const double previewHeight = w / previewAspectRatio;
    const bool button = showsRestoreButton();
    const double content = previewHeight + rowSpacing + (button ? buttonHeight() - kButtonPull + rowSpacing : 0) + timeHeight();
    Rows r;
    r.preview = QRectF(0, std::max(0.0, (bounds.height() - content) / 2), w, previewHeight);
    double y = r.preview.bottom() + rowSpacing;
    if (button) {
        const double textWidth = QFontMetricsF(buttonFont()).horizontalAdvance(L10n::Common::restore());
        const double buttonWidth = kButtonTextSize + kButtonIconGap + textWidth + 2 * kButtonPaddingX;
        r.restore = QRectF((w - buttonWidth) / 2, y - kButtonPull, buttonWidth, buttonHeight());
        y = r.restore.bottom() + rowSpacing;
    }
    r.time = QRectF(0, y, w, timeHeight());
    return r;
}

QRectF HistoryCardView::previewRect() const
{
    return rows().preview;
}

std::optional<QRectF> HistoryCardView::restoreButtonRect() const
{
    if (!showsRestoreButton())
        return std::nullopt;
    return rows().restore;
}

void HistoryCardView::paintCard(QPainter& painter, const QRectF&)
{
    const Rows r = rows();
    const HistoryCardLook l = look();
    const HistoryCardColors colors = historyCardColors(l);
    const HistoryCardMetrics metrics = historyCardMetrics(HistoryCardKind::compact, l.isSelected, l.isHovering);

    paintPreview(painter, r.preview, colors.background);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colors.border.resolve(palette()), metrics.borderWidth));
    painter.drawRoundedRect(r.preview, previewCornerRadius(), previewCornerRadius());

    if (showsRestoreButton()) {
        const QColor accent = palette().color(QPalette::Highlight);
        QLinearGradient fill(r.restore.topLeft(), r.restore.bottomLeft());
        QColor top = accent, bottom = accent;
        top.setAlphaF(0.98f);
        bottom.setAlphaF(0.82f);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(r.restore, r.restore.height() / 2, r.restore.height() / 2);
        const QFont font = buttonFont();
        const QString text = L10n::Common::restore();
        const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
        const double icon = kButtonTextSize;
        const double left = r.restore.center().x() - (icon + kButtonIconGap + textWidth) / 2;
        paintSymbol(painter, u"arrow.uturn.backward"_s, icon, Qt::white, QRectF(left, r.restore.center().y() - icon / 2, icon, icon));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(left + icon + kButtonIconGap, r.restore.top(), textWidth + 1, r.restore.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }

    const QFont timeFont = historyFont(kTimeTextSize, l.isSelected ? QFont::DemiBold : QFont::Medium);
    painter.setFont(timeFont);
    painter.setPen(colors.timeLabel.resolve(palette()));
    const QString time = HistoryFormatterCache::relativeFull().localizedString(record().capturedAt, QDateTime::currentDateTimeUtc());
    painter.drawText(r.time, Qt::AlignCenter | Qt::TextSingleLine, QFontMetricsF(timeFont).elidedText(time, Qt::ElideRight, r.time.width()));
}
