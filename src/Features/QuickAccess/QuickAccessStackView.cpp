#include "Features/QuickAccess/QuickAccessStackView.h"

#include "Features/QuickAccess/QuickAccessCardView.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessPanelGeometry.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QGraphicsOpacityEffect>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace {

constexpr double kCardCornerRadius = 16;

// Paints the item's thumbnail, filling the card, in the card's rounded frame.
class PlaceholderCard final : public QWidget {
public:
    PlaceholderCard(const QUuid& id, QuickAccessManager& manager, QWidget* parent) : QWidget(parent), m_id(id)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        const auto refresh = [this, &manager] {
            if (const auto item = manager.item(m_id); item && item->thumbnailVersion != m_version) {
                m_version = item->thumbnailVersion;
                m_thumbnail = item->thumbnail;
                update();
            }
        };
        connect(&manager, &QuickAccessManager::itemsChanged, this, refresh);
        refresh();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const ColorScheme scheme = OvetDadevovizaTheme::colorScheme(palette());
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(frame, kCardCornerRadius, kCardCornerRadius);
        p.fillPath(path, OvetDadevovizaTheme::panelBackground(scheme));
        if (!m_thumbnail.isNull()) {
            p.save();
            p.setClipPath(path);
            const QSizeF image = QSizeF(m_thumbnail.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
            const QRectF target(frame.center().x() - image.width() / 2, frame.center().y() - image.height() / 2,
                                image.width(), image.height());
            p.drawImage(target, m_thumbnail);
            p.restore();
        }
        p.setPen(QPen(OvetDadevovizaTheme::panelBorder(scheme), OvetDadevovizaTheme::PanelChrome::borderWidth));
        p.drawPath(path);
    }

private:
    QUuid m_id;
    QUuid m_version;
    QImage m_thumbnail;
};

// The shadow under a card: black at 0.15, blurred over 8 points, 4 points below the card.
constexpr double kShadowOpacity = 0.15;
constexpr int kShadowRadius = 8;
constexpr int kShadowOffsetY = 4;

// One box blur of `count` lines of `length` values, `step` apart within a line and `stride`
// between lines; values beyond the ends count as 0.
void boxBlur(std::vector<int>& plane, int count, int length, int step, int stride, int radius)
{
    std::vector<int> line(static_cast<size_t>(length));
    for (int i = 0; i < count; ++i) {
        int* values = plane.data() + static_cast<ptrdiff_t>(i) * stride;
        for (int j = 0; j < length; ++j)
            line[static_cast<size_t>(j)] = values[j * step];
        const auto at = [&](int j) { return j >= 0 && j < length ? line[static_cast<size_t>(j)] : 0; };
        int sum = 0;
        for (int j = -radius; j <= radius; ++j)
            sum += at(j);
        for (int j = 0; j < length; ++j) {
            values[j * step] = sum / (2 * radius + 1);
            sum += at(j + radius + 1) - at(j - radius);
        }
    }
}

// Three box blurs across and down: close to a Gaussian of the alpha channel.
void blurAlpha(QImage& image, int radius)
{
    const int w = image.width(), h = image.height();
    std::vector<int> plane(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            plane[static_cast<size_t>(y * w + x)] = qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
    for (int repeat = 0; repeat < 3; ++repeat) {
        boxBlur(plane, h, w, 1, w, radius);
        boxBlur(plane, w, h, w, 1, radius);
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgba(0, 0, 0, plane[static_cast<size_t>(y * w + x)]);
    }
}

// The shadow of a card of `size`, with kShadowRadius * 2 of room on every side.
QImage cardShadow(QSize size, double cornerRadius)
{
    const int margin = kShadowRadius * 2;
    // Pure black with alpha only: premultiplied colour channels stay 0 whatever the alpha.
    QImage image(size + QSize(margin * 2, margin * 2), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, qRound(255 * kShadowOpacity)));
        p.drawRoundedRect(QRectF(QPointF(margin, margin), QSizeF(size)), cornerRadius, cornerRadius);
    }
    blurAlpha(image, kShadowRadius / 3);
    return image;
}

// Draws a card's holder as its card looks: moved, tilted and faded with its shadow, and faded as
// the holder comes and goes (the opacity). Its area reaches past the holder, over the stack.
class CardLookEffect final : public QGraphicsOpacityEffect {
public:
    using QGraphicsOpacityEffect::QGraphicsOpacityEffect;

    void setLook(const QuickAccessStackLayout::CardLook& look)
    {
        if (look == m_look)
            return;
        m_look = look;
        updateBoundingRect();
        update();
    }
    const QuickAccessStackLayout::CardLook& look() const { return m_look; }

    QRectF boundingRectFor(const QRectF& rect) const override
    {
        const double margin = kShadowRadius * 2;
        const QRectF shadowed = rect.adjusted(-margin, -margin + kShadowOffsetY, margin, margin + kShadowOffsetY);
        // Whole pixels around the tilted edges, which are drawn smoothed.
        return QuickAccessStackLayout::cardTransform(m_look, rect).mapRect(shadowed).adjusted(-1, -1, 1, 1);
    }

protected:
    void draw(QPainter* painter) override
    {
        const QRectF frame = sourceBoundingRect(Qt::LogicalCoordinates);
        askForWholeIfCut(painter, frame);
        const double opacity = this->opacity() * m_look.opacity;
        if (opacity <= 0 || frame.isEmpty())
            return;
        QPoint origin;
        const QPixmap card = sourcePixmap(Qt::LogicalCoordinates, &origin, QGraphicsEffect::NoPad);
        if (m_shadow.isNull() || m_shadowSize != frame.size().toSize()) {
            m_shadowSize = frame.size().toSize();
            m_shadow = cardShadow(m_shadowSize, kCardCornerRadius);
        }
        painter->save();
        painter->setOpacity(painter->opacity() * opacity);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setTransform(QuickAccessStackLayout::cardTransform(m_look, frame), true);
        const int margin = kShadowRadius * 2;
        painter->drawImage(frame.topLeft() + QPointF(-margin, -margin + kShadowOffsetY), m_shadow);
        painter->drawPixmap(origin, card);
        painter->restore();
    }

private:
    // Qt repaints what a widget inside the holder updates (a fading overlay, a ring) only within
    // that widget's own frame; the part of a moved card drawn outside its resting frame would go
    // on showing what it showed before. A paint that leaves out part of where the moved card is
    // drawn asks for all of it once more. The paint that answers never asks again, so a part
    // that stays cut away (by the window's edge) costs one repaint, not a loop.
    void askForWholeIfCut(QPainter* painter, const QRectF& frame)
    {
        if (m_whole == Whole::asked) {
            m_whole = Whole::none;
            return;
        }
        const QPaintEngine* engine = painter->paintEngine();
        auto* holder = qobject_cast<QWidget*>(parent());
        if (m_whole != Whole::none || (m_look.offset == 0 && m_look.degrees == 0) || !engine || !holder)
            return;
        const QRegion painted = engine->systemClip();
        if (painted.isEmpty())  // no clip: all of it
            return;
        QRectF drawn = QuickAccessStackLayout::cardTransform(m_look, frame).mapRect(frame);
        for (const QWidget* w = holder->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
            drawn &= QRectF(holder->mapFrom(w, QPointF(0, 0)), QSizeF(w->size()));
        const QRect device = painter->deviceTransform().mapRect(drawn).toAlignedRect().adjusted(1, 1, -1, -1);
        if (device.isEmpty() || (QRegion(device) - painted).isEmpty())
            return;
        m_whole = Whole::queued;
        QMetaObject::invokeMethod(this, [this] {
            const auto* shown = qobject_cast<QWidget*>(parent());
            m_whole = shown && shown->isVisible() ? Whole::asked : Whole::none;  // a hidden holder paints nothing
            if (m_whole == Whole::asked)
                update();
        }, Qt::QueuedConnection);
    }

    QuickAccessStackLayout::CardLook m_look;
    QImage m_shadow;
    QSize m_shadowSize;
    enum class Whole { none, queued, asked } m_whole = Whole::none;
};

// Carries one card: the stack moves and fades the holder, so a card's own graphics effect is never
// touched; the card fills it. A card view that is moved, tilted or faded is drawn that way, with
// its shadow, by the holder's effect; at rest and not fading the holder has no effect and the
// stack draws the shadow. `onMoved` hears of every change of where the card is drawn.
class CardHolder final : public QWidget {
public:
    CardHolder(QWidget* parent, std::function<void()> onMoved) : QWidget(parent), m_onMoved(std::move(onMoved))
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    void hold(QWidget* card)
    {
        m_card = card;
        card->setParent(this);
        card->setGeometry(rect());
        card->show();
        if (auto* view = qobject_cast<QuickAccessCardView*>(card)) {
            connect(view, &QuickAccessCardView::lookChanged, this, [this, view] { setLook(view->look()); });
            setLook(view->look());
        }
    }
    QWidget* card() const { return m_card; }
    const QuickAccessStackLayout::CardLook& look() const { return m_look; }
    bool isMoved() const { return m_look.offset != 0 || m_look.degrees != 0; }

    // The effect whose opacity fades the holder in or out; the look stays the card's.
    QGraphicsOpacityEffect* beginFade()
    {
        m_fading = true;
        return effect();
    }
    void endFade()
    {
        m_fading = false;
        if (auto* look = dynamic_cast<CardLookEffect*>(graphicsEffect()))
            look->setOpacity(1);
        settle();
    }
    bool isFading() const { return m_fading; }

    // The card leaves: from here on the holder shows a still picture of it, taken without the
    // card's own effect, and the card is hidden. Qt paints one graphics effect at a time, so the
    // card's effect (which it turns on again whenever its state changes) must never paint inside
    // the holder's fade. The still goes on following the card's look: a card swiped away flies
    // out and fades as it leaves.
    void freeze()
    {
        if (!m_card || m_card->isHidden())
            return;
        if (QGraphicsEffect* effect = m_card->graphicsEffect())
            effect->setEnabled(false);
        // Drawn onto clear pixels without the window background a grab would lay down first: the
        // still keeps the card's rounded corners see-through.
        const qreal ratio = m_card->devicePixelRatioF();
        m_still = QPixmap(m_card->size() * ratio);
        m_still.setDevicePixelRatio(ratio);
        m_still.fill(Qt::transparent);
        m_card->render(&m_still, QPoint(), QRegion(), QWidget::DrawChildren);
        m_card->hide();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_still.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), m_still);
    }
    // The shadow painted around the holder moves with it.
    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        parentWidget()->update();
        moved();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (m_card)
            m_card->setGeometry(rect());
        parentWidget()->update();
        moved();
    }

private:
    CardLookEffect* effect()
    {
        auto* look = dynamic_cast<CardLookEffect*>(graphicsEffect());
        if (!look) {
            look = new CardLookEffect(this);
            look->setOpacity(1);
            look->setLook(m_look);
            setGraphicsEffect(look);
            parentWidget()->update();  // the shadow is the effect's from here on
        }
        return look;
    }
    void setLook(const QuickAccessStackLayout::CardLook& look)
    {
        const bool shifted = look.offset != m_look.offset || look.degrees != m_look.degrees;
        m_look = look;
        if (auto* effect = dynamic_cast<CardLookEffect*>(graphicsEffect()))
            effect->setLook(look);
        else if (!look.isAtRest())
            this->effect();
        settle();
        if (shifted)
            moved();
    }
    void moved()
    {
        if (m_onMoved && isVisible())
            m_onMoved();
    }
    // Drops the effect once the card rests and the holder no longer fades.
    void settle()
    {
        if (!m_fading && m_look.isAtRest() && graphicsEffect()) {
            setGraphicsEffect(nullptr);
            parentWidget()->update();
        }
    }

    QPointer<QWidget> m_card;
    QPixmap m_still;
    QuickAccessStackLayout::CardLook m_look;
    bool m_fading = false;
    std::function<void()> m_onMoved;
};

QPropertyAnimation* animate(QObject* target, const QByteArray& property, const QVariant& to, int ms, QEasingCurve curve,
                            QObject* parent)
{
    auto* animation = new QPropertyAnimation(target, property, parent);
    animation->setEndValue(to);
    animation->setDuration(ms);
    animation->setEasingCurve(curve);
    return animation;
}

}  // namespace

QWidget* makeQuickAccessPlaceholderCard(const QUuid& id, QuickAccessManager& manager, QWidget* parent)
{
    return new PlaceholderCard(id, manager, parent);
}

QuickAccessStackView::QuickAccessStackView(QuickAccessManager& manager, QuickAccessCardFactory makeCard,
                                           std::function<bool()> reduceMotion, QWidget* parent)
    : QWidget(parent),
      m_manager(manager),
      m_makeCard(makeCard ? std::move(makeCard) : QuickAccessCardFactory(makeQuickAccessPlaceholderCard)),
      m_reduceMotion(std::move(reduceMotion))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The column fills its panel: the cards that stand in it depend on its height.
    if (parent)
        setGeometry(parent->rect());
    connect(&m_manager, &QuickAccessManager::itemsChanged, this, &QuickAccessStackView::rebuild);
    connect(&m_manager, &QuickAccessManager::settingsChanged, this, &QuickAccessStackView::rebuild);
    rebuild();
}

QuickAccessStackView::~QuickAccessStackView() = default;

QWidget* QuickAccessStackView::card(const QUuid& id) const
{
    const auto it = m_cards.find(id);
    if (it == m_cards.end() || !it->second)
        return nullptr;
    return static_cast<CardHolder*>(it->second.data())->card();
}

QRectF QuickAccessStackView::restingFrame(const QUuid& id) const
{
    const qsizetype index = m_order.indexOf(id);
    if (index < 0)
        return {};
    return QuickAccessStackLayout::cardFrames(static_cast<int>(m_order.size()), m_manager.overlayScale(), size())[index];
}

QuickAccessStackLayout::CardTransition QuickAccessStackView::cardTransition() const
{
    return QuickAccessStackLayout::cardTransition(m_reduceMotion && m_reduceMotion(), m_manager.animationStyle(), m_manager.position());
}

QRegion QuickAccessStackView::drawnCardsRegion() const
{
    QRegion region;
    const auto add = [&](const QWidget* widget) {
        const auto* holder = static_cast<const CardHolder*>(widget);
        if (!holder || !holder->isVisible())
            return;
        const QRectF frame(holder->geometry());
        QPainterPath shape;
        shape.addRoundedRect(frame, kCardCornerRadius, kCardCornerRadius);
        if (holder->isMoved())
            shape = QuickAccessStackLayout::cardTransform(holder->look(), frame).map(shape);
        region += QRegion(shape.toFillPolygon().toPolygon());
    };
    for (const auto& [id, widget] : m_cards)
        add(widget.data());
    for (const QPointer<QWidget>& widget : m_leaving)
        add(widget.data());
    return region;
}

void QuickAccessStackView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const auto& [id, holder] : m_cards) {
        // A holder with an effect draws its card's shadow itself.
        if (!holder || !holder->isVisible() || holder->graphicsEffect())
            continue;
        if (m_shadow.isNull() || m_shadowCardSize != holder->size()) {
            m_shadowCardSize = holder->size();
            m_shadow = cardShadow(m_shadowCardSize, kCardCornerRadius);
        }
        const int margin = kShadowRadius * 2;
        painter.drawImage(holder->pos() + QPoint(-margin, -margin + kShadowOffsetY), m_shadow);
    }
}

void QuickAccessStackView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A panel of another height holds another number of cards.
    rebuild();
}

void QuickAccessStackView::rebuild()
{
    QList<QUuid> order;
    for (const QuickAccessItem& item : QuickAccessStackLayout::visibleItems(m_manager.items(), m_manager.hideCardWhenWindowOpen()))
        order << item.id;
    // The newest cards that stand whole in a panel shortened to a small screen; the older ones
    // come in as those go.
    order.resize(QuickAccessPanelGeometry::cardsThatFit(static_cast<int>(order.size()), m_manager.overlayScale(), height()));
    const bool countChanged = order.size() != m_order.size();
    const auto transition = cardTransition();
    const auto& timing = QuickAccessAnimations::cardInsert;

    // Leaving cards run their transition out, then go.
    for (const QUuid& id : m_order) {
        if (order.contains(id))
            continue;
        QPointer<QWidget> leaving = m_cards[id];
        m_cards.erase(id);
        if (!leaving)
            continue;
        // The holder's fade takes over from the card's own: Qt cannot nest two effects in one paint.
        auto* holder = static_cast<CardHolder*>(leaving.data());
        holder->freeze();
        m_leaving << leaving;
        auto* group = new QParallelAnimationGroup(leaving);
        group->addAnimation(animate(holder->beginFade(), "opacity", 0.0, timing.durationMs, QEasingCurve::InQuad, group));
        const QRectF end = QuickAccessStackLayout::transitionFrame(transition, leaving->geometry(), size(), true);
        group->addAnimation(animate(leaving, "geometry", end.toAlignedRect(), timing.durationMs, QEasingCurve::InQuad, group));
        connect(group, &QAbstractAnimation::finished, this, [this, leaving] {
            m_leaving.removeAll(leaving);
            m_leaving.removeAll(nullptr);
            if (!leaving)
                return;
            leaving->hide();
            leaving->deleteLater();
            emit drawnCardsChanged();
        });
        group->start(QAbstractAnimation::DeleteWhenStopped);
    }
    const QList<QUuid> previous = m_order;
    m_order = order;
    const QList<QRectF> frames = QuickAccessStackLayout::cardFrames(static_cast<int>(order.size()), m_manager.overlayScale(), size());
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (previous.contains(order[i]))
            continue;
        auto* widget = new CardHolder(this, [this] { emit drawnCardsChanged(); });
        if (QWidget* made = m_makeCard(order[i], m_manager, widget))
            widget->hold(made);
        m_cards[order[i]] = widget;
        const QRectF start = QuickAccessStackLayout::transitionFrame(transition, frames[i], size(), false);
        widget->setGeometry(start.toAlignedRect());
        widget->show();
        auto* group = new QParallelAnimationGroup(widget);
        QGraphicsOpacityEffect* fade = widget->beginFade();
        fade->setOpacity(0);
        group->addAnimation(animate(fade, "opacity", 1.0, timing.durationMs, timing.curve, group));
        group->addAnimation(animate(widget, "geometry", frames[i].toAlignedRect(), timing.durationMs, timing.curve, group));
        connect(group, &QAbstractAnimation::finished, widget, [this, widget] {
            widget->endFade();
            layoutCards(false);  // the column may have changed meanwhile
        });
        group->start(QAbstractAnimation::DeleteWhenStopped);
    }
    layoutCards(countChanged);
    emit drawnCardsChanged();
}

void QuickAccessStackView::layoutCards(bool animate)
{
    const QList<QRectF> frames = QuickAccessStackLayout::cardFrames(static_cast<int>(m_order.size()), m_manager.overlayScale(), size());
    for (qsizetype i = 0; i < m_order.size(); ++i) {
        const auto it = m_cards.find(m_order[i]);
        auto* widget = it == m_cards.end() ? nullptr : static_cast<CardHolder*>(it->second.data());
        if (!widget || widget->isFading())  // still entering: its own animation ends at its place
            continue;
        const QRect target = frames[i].toAlignedRect();
        if (!animate || widget->geometry().size() != target.size()) {
            widget->setGeometry(target);
            continue;
        }
        ::animate(widget, "geometry", target, QuickAccessStackLayout::springMs, QEasingCurve::OutCubic, widget)
            ->start(QAbstractAnimation::DeleteWhenStopped);
    }
}
