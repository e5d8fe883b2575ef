#include "Features/History/HistoryExpandedCaptureCardView.h"

#include "Features/History/HistoryPaintCache.h"
#include "Services/History/HistoryFormatterCache.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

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

// What one of the layers every card of a look shares is drawn from.
struct LayerKey {
    enum Layer { under, missingFile, over, whole } layer = under;
    QSize pixels;
    double ratio = 1;
    CaptureHistoryType type = CaptureHistoryType::dadevoviza;
    bool hasThumbnail = false;
    std::array<QRgb, 9> colours {};
    bool operator==(const LayerKey&) const = default;
};

// The layers of the grid's cards: the cards of one grid share their size and look, so each
// layer is drawn once for all of them (GUI thread).
const QImage& sharedLayer(const LayerKey& key, const std::function<void(QPainter&)>& paint)
{
    static std::vector<std::pair<LayerKey, QImage>> made;
    for (const auto& [k, image] : made)
        if (k == key)
            return image;
    QImage image(key.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(key.ratio, key.ratio);
        paint(p);
    }
    constexpr std::size_t kept = 24; // three layers, hover and selection, both schemes, two scales
    if (made.size() >= kept)
        made.erase(made.begin());
    made.emplace_back(key, std::move(image));
    return made.back().second;
}
} // namespace

HistoryExpandedCaptureCardView::HistoryExpandedCaptureCardView(
    const CaptureHistoryRecord& record, HistoryCardContext& context, QWidget* parent)
    : HistoryCaptureCardBase(HistoryCardKind::expanded, record, context, parent)
{
}

QSizeF HistoryExpandedCaptureCardView::baseSize(double baseWidth) const
{
    const double previewHeight = std::max(0.0, baseWidth - 2 * inset) / previewAspectRatio;
    return {baseWidth,
        2 * inset + previewHeight + kTextGap + QFontMetricsF(cardTitleFont()).height() + kLineGap + QFontMetricsF(timeFont()).height()};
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
    const QRectF card
        = bounds.adjusted(metrics.borderWidth / 2, metrics.borderWidth / 2, -metrics.borderWidth / 2, -metrics.borderWidth / 2);
    const QRectF preview = previewRect();
    const HistoryColor secondary {HistoryColor::Base::secondary, 0.55};
    const HistoryColor badgeSymbol {HistoryColor::Base::primary, historyPreviewStyle(HistoryCardKind::expanded).badgeSymbolOpacity};
    LayerKey key {.pixels = size() * devicePixelRatioF(),
        .ratio = devicePixelRatioF() * panelScale(),
        .type = record().captureType,
        .hasThumbnail = drawableThumbnail() != nullptr,
        .colours = {colors.background.resolve(p).rgba(), colors.previewBackground.resolve(p).rgba(), colors.previewBorder.resolve(p).rgba(),
            colors.border.resolve(p).rgba(), colors.badgeRing.resolve(p).rgba(), secondary.resolve(p).rgba(), badgeSymbol.resolve(p).rgba(),
            historyMaterialColor(l.scheme).rgba(), QRgb(std::lround(metrics.borderWidth * 1000))}};
    const auto put = [&](LayerKey::Layer layer, const std::function<void(QPainter&)>& paint) {
        key.layer = layer;
        const QImage& image = sharedLayer(key, paint);
        if (painter.transform().type() <= QTransform::TxTranslate && QSizeF(key.pixels) == bounds.size())
            drawImageInBands(painter, bounds.topLeft(), image);
        else
            painter.drawImage(bounds, image, QRectF(QPointF(0, 0), QSizeF(key.pixels)));
    };

    // Under the thumbnail: the card and the preview's fill, with the kind symbol while no
    // thumbnail is drawn.
    const auto under = [&](QPainter& layer) {
        layer.setPen(Qt::NoPen);
        layer.setBrush(colors.background.resolve(p));
        layer.drawRoundedRect(card, cornerRadius, cornerRadius);
        paintPreview(layer, preview, colors.previewBackground, previewFill);
    };
    // Over it: the badge, the preview's outline and the card's.
    const auto over = [&](QPainter& layer) {
        paintPreview(layer, preview, colors.previewBackground, previewBadge);
        layer.setBrush(Qt::NoBrush);
        layer.setPen(QPen(colors.previewBorder.resolve(p), 1));
        layer.drawRoundedRect(preview, previewCornerRadius(), previewCornerRadius());
        layer.setPen(QPen(colors.border.resolve(p), metrics.borderWidth));
        layer.drawRoundedRect(card, cornerRadius, cornerRadius);
    };
    const bool hasDuration = historyDurationPillText(record()).has_value();
    if (!key.hasThumbnail && fileExists() && !hasDuration) {
        // Nothing of the card's own between the two: one layer (a card waiting for its thumbnail).
        put(LayerKey::whole, [&](QPainter& layer) {
            under(layer);
            over(layer);
        });
    } else {
        put(LayerKey::under, under);
        paintPreview(painter, preview, colors.previewBackground, previewThumbnail);
        if (!fileExists())
            put(LayerKey::missingFile,
                [&](QPainter& layer) { paintPreview(layer, preview, colors.previewBackground, previewMissingFile); });
        if (hasDuration)
            paintPreview(painter, preview, colors.previewBackground, previewDuration);
        put(LayerKey::over, over);
    }

    const TextLines lines = textLines();
    painter.setPen(HistoryColor {HistoryColor::Base::primary, 1}.resolve(p));
    drawLine(painter, m_title, lines.title, cardTitleFont(), lines.titleRect, Qt::ElideMiddle);
    painter.setPen(colors.timeLabel.resolve(p));
    drawLine(painter, m_time, lines.time, timeFont(), lines.timeRect, Qt::ElideRight);
}

HistoryExpandedCaptureCardView::TextLines HistoryExpandedCaptureCardView::textLines() const
{
    const QRectF preview = previewRect();
    const QRectF titleRect(inset, preview.bottom() + kTextGap, preview.width(), QFontMetricsF(cardTitleFont()).height());
    const QRectF timeRect(inset, titleRect.bottom() + kLineGap, preview.width(), QFontMetricsF(timeFont()).height());
    return {historyCardDisplayTitle(record()), titleRect,
        HistoryFormatterCache::relativeShort().localizedString(record().capturedAt, QDateTime::currentDateTimeUtc()), timeRect};
}

void HistoryExpandedCaptureCardView::prepareForPaint()
{
    if (size().isEmpty())
        return;
    // The painter's transform but for its translation: the panel scale on the device's ratio.
    const double ratio = panelScale() * devicePixelRatioF();
    const QTransform transform = QTransform::fromScale(ratio, ratio);
    const TextLines lines = textLines();
    const auto prepare = [&](Line& line, const QString& text, const QFont& lineFont, double width, Qt::TextElideMode elide) {
        layOutLine(line, text, lineFont, width, elide);
        if (line.preparedRatio == ratio)
            return;
        line.laidOut.prepare(transform, lineFont.resolve(font()));
        line.preparedRatio = ratio;
    };
    prepare(m_title, lines.title, cardTitleFont(), lines.titleRect.width(), Qt::ElideMiddle);
    prepare(m_time, lines.time, timeFont(), lines.timeRect.width(), Qt::ElideRight);
}

void HistoryExpandedCaptureCardView::layOutLine(Line& line, const QString& text, const QFont& font, double width, Qt::TextElideMode elide)
{
    if (line.text == text && line.font == font && line.width == width)
        return;
    line.text = text;
    line.font = font;
    line.width = width;
    line.preparedRatio = 0;
    line.laidOut = QStaticText(QFontMetricsF(font).elidedText(text, elide, width));
    line.laidOut.setTextFormat(Qt::PlainText);
    line.laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
}

void HistoryExpandedCaptureCardView::drawLine(
    QPainter& painter, Line& line, const QString& text, const QFont& font, const QRectF& rect, Qt::TextElideMode elide)
{
    layOutLine(line, text, font, rect.width(), elide);
    // One line as tall as the rectangle: its top is the rectangle's, as a vertically centred line.
    painter.setFont(font);
    painter.drawStaticText(QPointF(rect.left(), rect.top() + (rect.height() - QFontMetricsF(font).height()) / 2), line.laidOut);
}
