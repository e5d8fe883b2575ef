#include "Features/Preferences/Components/CloudUploads/CloudUploadCardView.h"

#include "Features/History/HistoryAnimatedValue.h"
#include "Features/History/HistoryCardEffect.h"
#include "Features/History/HistoryExpandedGridView.h"
#include "Features/History/HistoryPanelAnimator.h"
#include "Features/History/HistoryPanelControls.h"
#include "Features/Preferences/Components/CloudUploads/CloudUploadPreviewLoader.h"
#include "Features/Preferences/Models/CloudUploadHistoryListModel.h"
#include "Shared/Localization/Texts/PreferencesCloudHistory.h"
#include "Shared/Styles/DesignTokens.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace HistoryChrome;

namespace {

constexpr double kPreviewRadius = 16, kCardRadius = 20, kTitleSize = 11, kMetaSize = 9.5;

QColor materialFill(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor::fromRgbF(0.22f, 0.22f, 0.24f, 0.82f) : white(0.78);
}

QColor ringColour(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? white(0.10) : white(0.55);
}

void paintSymbolCentred(QPainter& painter, const QString& name, double size, const QColor& colour, const QRectF& frame, qreal ratio)
{
    drawCentred(painter, cloudUploadsSymbol(name, int(std::lround(size)), colour, ratio), frame);
}

}  // namespace

QColor cloudUploadsOrange()
{
    return QColor::fromRgbF(1.0f, 0.584f, 0.0f);
}

QPixmap cloudUploadsSymbol(const QString& name, int size, const QColor& colour, qreal ratio)
{
    // The theme's icon is looked up and drawn anew on every call otherwise: the grid draws a
    // dozen cards with several symbols each on every frame.
    static QHash<QString, QPixmap> cache;
    const QString key = u"%1|%2|%3|%4"_s.arg(name).arg(size).arg(colour.rgba(), 0, 16).arg(ratio);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    if (cache.size() > 256)
        cache.clear();
    const QPixmap made = tintedSymbol(name, size, colour, ratio);
    cache.insert(key, made);
    return made;
}

void paintCloudUploadPreview(QPainter& painter, const QRectF& rect, const CloudUploadRecord& record, bool expired,
                             CloudUploadPreviewLoader* previews, ColorScheme scheme, double iconSize, double cornerRadius,
                             qreal pixelRatio)
{
    const bool dark = scheme == ColorScheme::dark;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(rect, cornerRadius, cornerRadius);
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.fillPath(shape, dark ? white(0.06) : white(0.90));

    const QSize pixels = (rect.size() * pixelRatio).toSize();
    const CloudUploadPreviewLoader::Preview* preview = previews ? &previews->preview(record, pixels) : nullptr;
    if (preview && preview->state == CloudUploadPreviewLoader::State::loaded) {
        painter.drawImage(rect, preview->image);
    } else if (preview && preview->state == CloudUploadPreviewLoader::State::loading) {
        // A small progress mark, centred.
        const double side = 20 * 0.62;
        painter.setPen(QPen(secondary(scheme, 0.7), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), 90 * 16, -270 * 16);
    } else {
        const QString extension = CloudUploadDisplay::fileExtension(record);
        const QFont font = [] {
            QFont f = chromeFont(kMetaSize, QFont::DemiBold);
            f.setStyleHint(QFont::Monospace);
            f.setFamily(u"monospace"_s);
            return f;
        }();
        const double textHeight = extension.isEmpty() ? 0 : QFontMetricsF(font).height();
        const double stack = iconSize + (extension.isEmpty() ? 0 : 6 + textHeight);
        const double top = rect.center().y() - stack / 2;
        paintSymbolCentred(painter, CloudUploadDisplay::fileTypeIcon(record), iconSize, secondary(scheme, 0.55),
                           QRectF(rect.left(), top, rect.width(), iconSize), pixelRatio);
        if (!extension.isEmpty()) {
            painter.setFont(font);
            painter.setPen(secondary(scheme, 0.64));
            painter.drawText(QRectF(rect.left(), top + iconSize + 6, rect.width(), textHeight), Qt::AlignCenter, extension);
        }
    }

    if (expired) {
        const QFont font = chromeFont(kMetaSize, QFont::DemiBold);
        const QString text = L10n::PreferencesCloudHistory::expired();
        const QFontMetricsF metrics(font);
        const QRectF capsule(rect.left() + 8, rect.top() + 8, metrics.horizontalAdvance(text) + 14, metrics.height() + 8);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(cloudUploadsOrange(), 0.92));
        painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(capsule, Qt::AlignCenter, text);
    }

    const QRectF badge(rect.right() - 8 - 24, rect.bottom() - 8 - 24, 24, 24);
    painter.setPen(QPen(ringColour(scheme), 1));
    painter.setBrush(materialFill(scheme));
    painter.drawEllipse(badge.adjusted(0.5, 0.5, -0.5, -0.5));
    paintSymbolCentred(painter, CloudUploadDisplay::fileTypeIcon(record), 10, primary(scheme, 0.82), badge, pixelRatio);

    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(dark ? white(0.08) : black(0.05), 1));
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.restore();
}

CloudUploadCardHoverLook cloudUploadCardHoverLook(double hover, ColorScheme scheme)
{
    const bool dark = scheme == ColorScheme::dark;
    const double t = std::clamp(hover, 0.0, 1.0);
    const QColor resting = dark ? white(0.06) : white(0.55);
    const QColor hovered = dark ? white(0.16) : black(0.08);
    return {.border = t >= 1 ? hovered : t <= 0 ? resting : mix(resting, hovered, t),
            .shadow = dark ? black(0.18) : black(0.08),
            .shadowRadius = 8 + 4 * t,
            .shadowOffsetY = 5 + 2 * t,
            .scale = 1 + 0.005 * t};
}

QRect cloudUploadCardShadowBounds(const QRect& card)
{
    const CloudUploadCardHoverLook lifted = cloudUploadCardHoverLook(1, ColorScheme::light);
    const int reach = int(std::ceil(lifted.shadowRadius * 1.5)) + 2;
    return card.adjusted(-reach, -reach, reach, reach + int(std::ceil(lifted.shadowOffsetY)));
}

CloudUploadCardActionButton::CloudUploadCardActionButton(QString symbol, QColor colour, QWidget* parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol)), m_colour(std::move(colour))
{
    setFixedSize(30, 30);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void CloudUploadCardActionButton::setLook(QString symbol, QColor colour)
{
    m_symbol = std::move(symbol);
    m_colour = std::move(colour);
    update();
}

void CloudUploadCardActionButton::setColorScheme(ColorScheme scheme)
{
    m_scheme = scheme;
    update();
}

void CloudUploadCardActionButton::setOpacity(double opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

void CloudUploadCardActionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(ringColour(m_scheme), 1));
    painter.setBrush(materialFill(m_scheme));
    painter.drawEllipse(circle);
    paintSymbolCentred(painter, m_symbol, 13, m_colour, QRectF(rect()), devicePixelRatioF());
}

CloudUploadCardView::CloudUploadCardView(CloudUploadRecord record, const CloudUploadCardContext& context, QWidget* parent)
    : QWidget(parent), m_record(std::move(record)), m_context(context),
      m_copy(new CloudUploadCardActionButton(u"doc.on.doc"_s, Qt::white, this)),
      m_open(new CloudUploadCardActionButton(u"safari"_s, Qt::white, this)),
      m_delete(new CloudUploadCardActionButton(u"trash"_s, QColor(255, 59, 48), this)),
      m_hover(new HistoryAnimatedValue(0, this)), m_effect(new HistoryCardEffect(this))
{
    setGraphicsEffect(m_effect);
    connect(m_hover, &HistoryAnimatedValue::valueChanged, this, [this] {
        updateOverlay();
        updateEffect();
        update();
    });
    connect(m_hover, &HistoryAnimatedValue::settled, this, [this] {
        updateOverlay();
        updateEffect();
    });
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    connect(m_copy, &QAbstractButton::clicked, this, &CloudUploadCardView::copyLink);
    connect(m_open, &QAbstractButton::clicked, this, &CloudUploadCardView::openLink);
    connect(m_delete, &QAbstractButton::clicked, this, [this] {
        if (m_context.deleteRecord)
            m_context.deleteRecord(m_record);
    });
    refresh();
}

double CloudUploadCardView::heightForWidth(double width)
{
    const double preview = std::max(width - 2 * inset, 0.0) / previewAspect;
    const double title = QFontMetricsF(chromeFont(kTitleSize, QFont::DemiBold)).height();
    const double meta = QFontMetricsF(chromeFont(kMetaSize, QFont::Medium)).height();
    return std::ceil(inset + preview + 8 + title + 6 + meta + inset);
}

QRectF CloudUploadCardView::previewRect() const
{
    const double w = std::max(width() - 2 * inset, 0.0);
    return QRectF(inset, inset, w, w / previewAspect);
}

void CloudUploadCardView::setRecord(const CloudUploadRecord& record)
{
    if (record == m_record)
        return;
    m_record = record;
    update();
}

void CloudUploadCardView::refresh()
{
    for (CloudUploadCardActionButton* button : {m_copy, m_open, m_delete}) {
        button->setColorScheme(m_context.scheme);
        button->setEnabled(!m_context.isDeleting);
    }
    updateOverlay();
    updateEffect();
    update();
}

// The dimming and the buttons fade with the hover; the buttons take clicks only while the pointer
// is over the card, not while they fade out.
void CloudUploadCardView::updateOverlay()
{
    const double shown = std::clamp(m_hover->value(), 0.0, 1.0);
    for (CloudUploadCardActionButton* button : {m_copy, m_open, m_delete}) {
        button->setOpacity(shown);
        button->setAttribute(Qt::WA_TransparentForMouseEvents, !m_hovering);
        button->setVisible(m_hovering || shown > 0);
    }
}

bool CloudUploadCardView::isLifted() const
{
    return m_hover->value() > 0 || m_hover->isRunning();
}

void CloudUploadCardView::updateEffect()
{
    const CloudUploadCardHoverLook look = cloudUploadCardHoverLook(m_hover->value(), m_context.scheme);
    // Drawing through the effect costs a pixmap of the card a frame, so only a lifted card does.
    if (isLifted() != m_effect->isEnabled()) {
        m_effect->setEnabled(isLifted());
        if (QWidget* grid = parentWidget()) {
            grid->update(cloudUploadCardShadowBounds(geometry()));
        }
    }
    // Whole-point blur radii: the few blurred shadows of a hover are made once and then reused.
    m_effect->setParameters({.scale = look.scale,
                             .preview = QRectF(rect()),
                             .cornerRadius = kCardRadius,
                             .blurRadius = std::round(look.shadowRadius),
                             .offsetY = look.shadowOffsetY,
                             .color = look.shadow});
}

void CloudUploadCardView::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    m_hover->setTarget(hovering ? 1 : 0, HistoryMotion::eased(0.16, HistoryPanelEasing::easeOut()));
    updateOverlay();
    updateEffect();
    update();
}

void CloudUploadCardView::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    setHovering(true);
}

void CloudUploadCardView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHovering(false);
}

void CloudUploadCardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
    updateEffect();
}

void CloudUploadCardView::layoutButtons()
{
    const QRectF preview = previewRect();
    const double rowWidth = 3 * 30 + 2 * 12;
    const QPointF origin(preview.center().x() - rowWidth / 2, preview.center().y() - 15);
    int i = 0;
    for (CloudUploadCardActionButton* button : {m_copy, m_open, m_delete})
        button->move(QPointF(origin.x() + (i++) * 42, origin.y()).toPoint());
}

void CloudUploadCardView::copyLink()
{
    if (m_context.copyText)
        m_context.copyText(m_record.publicURL.toString(QUrl::FullyEncoded));
    m_copied = true;
    m_copy->setLook(u"checkmark"_s, QColor(52, 199, 89));
    // Each copy's own reset; the first one ends the checkmark.
    QTimer::singleShot(1500, this, [this] {
        m_copied = false;
        m_copy->setLook(u"doc.on.doc"_s, Qt::white);
    });
}

void CloudUploadCardView::openLink()
{
    if (m_context.openLink && CloudUploadPreviewLoader::isFetchable(m_record.publicURL))
        m_context.openLink(m_record.publicURL);
}

void CloudUploadCardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        openLink();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void CloudUploadCardView::mousePressEvent(QMouseEvent* event)
{
    // The card takes its clicks; the window does not move under it.
    event->accept();
}

void CloudUploadCardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = m_context.scheme;
    const bool dark = scheme == ColorScheme::dark;
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor fill = m_context.style == HistoryBackgroundStyle::solid ? (dark ? white(0.08) : white(0.92))
                                                                        : (dark ? white(0.07) : white(0.70));
    painter.setPen(QPen(cloudUploadCardHoverLook(m_hover->value(), scheme).border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(card, kCardRadius, kCardRadius);

    const QDateTime now = m_context.now ? m_context.now() : QDateTime::currentDateTime();
    const bool expired = m_record.isExpired(now);
    const QRectF preview = previewRect();
    paintCloudUploadPreview(painter, preview, m_record, expired, m_context.previews, scheme, 30, kPreviewRadius, devicePixelRatioF());
    if (const double shown = std::clamp(m_hover->value(), 0.0, 1.0); shown > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(black(0.34 * shown));
        painter.drawRoundedRect(preview, kPreviewRadius, kPreviewRadius);
    }

    const QFont titleFont = chromeFont(kTitleSize, QFont::DemiBold);
    const QFontMetricsF titleMetrics(titleFont);
    const double textWidth = width() - 2 * inset;
    double y = preview.bottom() + 8;
    painter.setFont(titleFont);
    painter.setPen(primary(scheme));
    painter.drawText(QRectF(inset, y, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(CloudUploadDisplay::title(m_record), Qt::ElideMiddle, textWidth));
    y += titleMetrics.height() + 6;

    const QFont metaFont = chromeFont(kMetaSize, QFont::Medium);
    const QFontMetricsF metaMetrics(metaFont);
    const double metaHeight = metaMetrics.height();
    painter.setFont(metaFont);
    painter.setPen(secondary(scheme));
    double x = inset;
    const QString age = CloudUploadDisplay::relativeUploadTime(m_record, now);
    painter.drawText(QRectF(x, y, textWidth, metaHeight), Qt::AlignLeft | Qt::AlignVCenter, age);
    x += metaMetrics.horizontalAdvance(age) + 6;
    painter.setPen(Qt::NoPen);
    painter.setBrush(secondary(scheme, 0.38));
    painter.drawEllipse(QRectF(x, y + metaHeight / 2 - 1.5, 3, 3));
    x += 3 + 6;
    painter.setPen(secondary(scheme));
    const QString size = m_record.formattedFileSize();
    painter.drawText(QRectF(x, y, textWidth, metaHeight), Qt::AlignLeft | Qt::AlignVCenter, size);
    if (expired) {
        painter.setFont(chromeFont(kMetaSize, QFont::DemiBold));
        painter.setPen(cloudUploadsOrange());
        painter.drawText(QRectF(inset, y, textWidth, metaHeight), Qt::AlignRight | Qt::AlignVCenter, L10n::PreferencesCloudHistory::expired());
    }
}

CloudUploadGridView::CloudUploadGridView(const CloudUploadCardContext& context, QWidget* parent)
    : QAbstractScrollArea(parent), m_context(context)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
    verticalScrollBar()->setSingleStep(40);
}

namespace {

HistoryGridLayout gridLayout(double width, qsizetype count)
{
    HistoryGridLayout layout;
    layout.viewportWidth = width;
    layout.count = count;
    layout.bottomInset = CloudUploadGridView::bottomInset;
    layout.cardHeight = CloudUploadCardView::heightForWidth(layout.cardWidth());
    return layout;
}

}  // namespace

void CloudUploadGridView::setRecords(QList<CloudUploadRecord> records)
{
    m_records = std::move(records);
    updateScrollRange();
    relayout();
}

void CloudUploadGridView::refreshCards()
{
    for (const QPointer<CloudUploadCardView>& card : std::as_const(m_cards))
        if (card)
            card->refresh();
    viewport()->update();
}

CloudUploadCardView* CloudUploadGridView::card(const QUuid& id) const
{
    return m_cards.value(id);
}

QList<CloudUploadCardView*> CloudUploadGridView::cards() const
{
    QList<CloudUploadCardView*> out;
    for (const QPointer<CloudUploadCardView>& card : m_cards)
        if (card)
            out << card;
    return out;
}

void CloudUploadGridView::paintEvent(QPaintEvent*)
{
    // The shadows of the cards at rest, under every card.
    QPainter painter(viewport());
    const qreal ratio = viewport()->devicePixelRatioF();
    const CloudUploadCardHoverLook look = cloudUploadCardHoverLook(0, m_context.scheme);
    for (const QPointer<CloudUploadCardView>& card : std::as_const(m_cards)) {
        if (!card || card->isLifted())
            continue;
        paintSoftShadow(painter, QRectF(card->geometry()), kCardRadius, look.shadowRadius, look.shadowOffsetY, look.shadow, ratio);
    }
}

void CloudUploadGridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    relayout();
}

void CloudUploadGridView::scrollContentsBy(int, int)
{
    relayout();
}

void CloudUploadGridView::updateScrollRange()
{
    const HistoryGridLayout layout = gridLayout(viewport()->width(), m_records.size());
    const int range = std::max(0, int(std::ceil(layout.contentHeight())) - viewport()->height());
    verticalScrollBar()->setRange(0, range);
    verticalScrollBar()->setPageStep(viewport()->height());
}

void CloudUploadGridView::relayout()
{
    const HistoryGridLayout layout = gridLayout(viewport()->width(), m_records.size());
    const int top = verticalScrollBar()->value();
    const auto [first, last] = layout.visibleRange(top, viewport()->height());
    QHash<QUuid, QPointer<CloudUploadCardView>> kept;
    // The shadows reach past the cards: where a card comes, goes or moves, they are painted again.
    QRegion moved;
    for (qsizetype i = first; i < last; ++i) {
        const CloudUploadRecord& record = m_records[i];
        CloudUploadCardView* card = m_cards.take(record.id);
        const QRect place = layout.cardRect(i).translated(0, -top).toRect();
        if (!card) {
            card = new CloudUploadCardView(record, m_context, viewport());
            card->show();
            moved += cloudUploadCardShadowBounds(place);
        } else {
            card->setRecord(record);
            if (card->geometry() != place) {
                moved += cloudUploadCardShadowBounds(card->geometry());
                moved += cloudUploadCardShadowBounds(place);
            }
        }
        card->setGeometry(place);
        kept.insert(record.id, card);
    }
    for (const QPointer<CloudUploadCardView>& gone : std::as_const(m_cards)) {
        if (gone)
            moved += cloudUploadCardShadowBounds(gone->geometry());
        delete gone.data();
    }
    m_cards = std::move(kept);
    if (!moved.isEmpty())
        viewport()->update(moved);
}
