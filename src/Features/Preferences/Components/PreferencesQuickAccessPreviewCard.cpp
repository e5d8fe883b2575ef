#include "Features/Preferences/Components/PreferencesQuickAccessPreviewCard.h"

#include "Features/Preferences/Components/PreferencesQuickAccessPreviewSlotViews.h"
#include "Features/Preferences/Components/PreferencesQuickAccessPreviewThumbnail.h"
#include "Features/Preferences/Components/PreferencesQuickAccessSwipeZoneView.h"
#include "Features/Preferences/Components/QuickAccessActionDragPayload.h"
#include "Features/Preferences/Models/PreferencesQuickAccessSettingsModel.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;
namespace Slots = QuickAccessPreviewSlots;
namespace Swipe = QuickAccessPreviewSwipeZone;
using Payload = QuickAccessActionDragPayload;

namespace {
constexpr double kCardRadius = 16;
constexpr double kRemovalRadius = 20;
constexpr double kCentreSlotInset = 18;
constexpr double kCornerSlotInset = 6;

// `rect` moved the least needed to lie inside `bounds` (when it fits).
QRectF keptInside(QRectF rect, const QRectF& bounds)
{
    rect.moveLeft(std::clamp(rect.left(), bounds.left(), std::max(bounds.left(), bounds.right() - rect.width())));
    rect.moveTop(std::clamp(rect.top(), bounds.top(), std::max(bounds.top(), bounds.bottom() - rect.height())));
    return rect;
}
// The card scale within the Overlay Size slider's range: a stored scale beyond it (which the
// cards themselves follow) is drawn at the range's end.
double drawnScale(double scale)
{
    constexpr auto range = PreferencesQuickAccessSettingsModel::overlayScaleRange;
    return std::clamp(scale, range.lower, range.upper);
}

// One swipe target, painted by the card: an element of its own whose parts (orb, label) are not
// elements, named "Swipe Left, Dismiss".
class SwipeTargetAccessible final : public QAccessibleInterface {
public:
    SwipeTargetAccessible(PreferencesQuickAccessPreviewCard* card, QuickAccessSwipeDirection direction)
        : m_card(card), m_direction(direction)
    {
    }

    // Whether the name differs from the one last announced; it is then the announced one.
    bool takeNameChange()
    {
        const QString name = text(QAccessible::Name);
        return std::exchange(m_announced, name) != name;
    }

    bool isValid() const override { return m_card; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_card ? m_card->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_card.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return m_card && kind == QAccessible::Name ? m_card->swipeTargetAccessibleLabel(m_direction) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_card)
            return {};
        const QRect local = m_card->swipeTargetRect(m_direction).toAlignedRect();
        return QRect(m_card->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_card || !m_card->isVisible();
        state.readOnly = true;
        return state;
    }

private:
    QPointer<PreferencesQuickAccessPreviewCard> m_card;
    QuickAccessSwipeDirection m_direction;
    QString m_announced;
};

// The card's element: its child widgets' elements (none so far), then the two swipe targets.
class PreviewCardAccessible final : public QAccessibleWidget {
public:
    explicit PreviewCardAccessible(PreferencesQuickAccessPreviewCard* card) : QAccessibleWidget(card)
    {
        for (std::size_t i = 0; i < kQuickAccessSwipeDirections.size(); ++i) {
            m_targets[i] = new SwipeTargetAccessible(card, kQuickAccessSwipeDirections[i]);
            m_targets[i]->takeNameChange();
            // Registered so the accessibility bridge can address an element without an object.
            m_ids[i] = QAccessible::registerAccessibleInterface(m_targets[i]);
        }
    }
    ~PreviewCardAccessible() override
    {
        for (const QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    const std::array<SwipeTargetAccessible*, kQuickAccessSwipeDirections.size()>& targets() const { return m_targets; }

    int childCount() const override { return QAccessibleWidget::childCount() + int(m_targets.size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return index - widgets < int(m_targets.size()) ? m_targets[std::size_t(index - widgets)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < m_targets.size(); ++i)
            if (child == m_targets[i])
                return QAccessibleWidget::childCount() + int(i);
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (SwipeTargetAccessible* target : m_targets)
            if (target->rect().contains(x, y))
                return target;
        return QAccessibleWidget::childAt(x, y);
    }

private:
    std::array<SwipeTargetAccessible*, kQuickAccessSwipeDirections.size()> m_targets {};
    std::array<QAccessible::Id, kQuickAccessSwipeDirections.size()> m_ids {};
};

QAccessibleInterface* previewCardAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(PreferencesQuickAccessPreviewCard::staticMetaObject.className()))
        if (auto* card = qobject_cast<PreferencesQuickAccessPreviewCard*>(object))
            return new PreviewCardAccessible(card);
    return nullptr;
}

} // namespace

PreferencesQuickAccessPreviewCard::PreferencesQuickAccessPreviewCard(PreferencesQuickAccessPreviewCardModel& model, double scale,
                                                                     double swipeTargetDiameter, QWidget* parent)
    : QWidget(parent), m_model(model), m_metrics{drawnScale(scale), swipeTargetDiameter}, m_scale(m_metrics.scale)
{
    setObjectName(u"quickAccessPreviewCard"_s);
    setAcceptDrops(true);
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    static const bool accessibleTargets = (QAccessible::installFactory(previewCardAccessible), true);
    Q_UNUSED(accessibleTargets);
    m_popoverAppearance = new QVariantAnimation(this);
    m_popoverAppearance->setStartValue(0.0);
    m_popoverAppearance->setEndValue(1.0);
    m_popoverAppearance->setDuration(120);
    m_popoverAppearance->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_popoverAppearance, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_model, &PreferencesQuickAccessPreviewCardModel::changed, this, [this] {
        std::optional<std::variant<QuickAccessActionSlot, QuickAccessSwipeDirection>> shown;
        if (const auto popover = m_model.slotPopover())
            shown = popover->slot;
        else if (const auto swipe = m_model.swipePopover())
            shown = swipe->direction;
        if (shown != m_shownPopover) {
            m_shownPopover = shown;
            if (shown)
                m_popoverAppearance->start();
        }
        // A screen reader hears of a target's new action.
        if (QAccessible::isActive())
            if (auto* card = dynamic_cast<PreviewCardAccessible*>(QAccessible::queryAccessibleInterface(this)))
                for (SwipeTargetAccessible* target : card->targets())
                    if (target->takeNameChange()) {
                        QAccessibleEvent changed(target, QAccessible::NameChanged);
                        QAccessible::updateAccessibility(&changed);
                    }
        update();
    });
}

void PreferencesQuickAccessPreviewCard::setScale(double scale)
{
    scale = drawnScale(scale);
    if (m_scale == scale)
        return;
    m_scale = scale;
    fitTo(width());
    updateGeometry();
}

double PreferencesQuickAccessPreviewCard::swipeTargetReach() const
{
    double reach = 0;
    for (const auto direction : kQuickAccessSwipeDirections)
        reach = std::max(reach, Swipe::targetReach(direction, m_metrics.swipeTargetDiameter));
    return reach;
}

double PreferencesQuickAccessPreviewCard::scaleFitting(int width) const
{
    // The width the drawing needs grows with the card's: 2 × (offset + reach), the offset being
    // half the card's width and a fixed part.
    const double fixed = QuickAccessPreviewCardMetrics{.scale = 0}.swipeTargetOffsetX() + swipeTargetReach();
    const double fitting = (width / 2.0 - fixed) * 2 / QuickAccessLayout::scaledCardWidth(1);
    constexpr auto range = PreferencesQuickAccessSettingsModel::overlayScaleRange;
    return std::clamp(std::floor(fitting * 100) / 100, range.lower, m_scale);
}

void PreferencesQuickAccessPreviewCard::fitTo(int width)
{
    const double scale = scaleFitting(width);
    if (m_metrics.scale == scale)
        return;
    m_metrics.scale = scale;
    update();
}

QSize PreferencesQuickAccessPreviewCard::sizeHint() const
{
    const QuickAccessPreviewCardMetrics wanted{m_scale, m_metrics.swipeTargetDiameter};
    return QSize(qCeil(wanted.previewFrameWidth()), qCeil(wanted.stackViewportHeight()));
}

QSize PreferencesQuickAccessPreviewCard::minimumSizeHint() const
{
    // In a narrow pane the card is drawn smaller, down to the slider's least scale.
    const QuickAccessPreviewCardMetrics least{drawnScale(0), m_metrics.swipeTargetDiameter};
    return QSize(std::min(sizeHint().width(), qCeil(2 * (least.swipeTargetOffsetX() + swipeTargetReach()))),
                 qCeil(least.stackViewportHeight()));
}

int PreferencesQuickAccessPreviewCard::heightForWidth(int width) const
{
    return qCeil(QuickAccessPreviewCardMetrics{scaleFitting(width), m_metrics.swipeTargetDiameter}.stackViewportHeight());
}

void PreferencesQuickAccessPreviewCard::resizeEvent(QResizeEvent*)
{
    fitTo(width());
}

QPointF PreferencesQuickAccessPreviewCard::centre() const
{
    return QRectF(rect()).center();
}

QRectF PreferencesQuickAccessPreviewCard::removalAreaRect() const
{
    const QSizeF size(m_metrics.previewFrameWidth(), m_metrics.stackViewportHeight());
    return QRectF(centre() - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF PreferencesQuickAccessPreviewCard::cardRect() const
{
    const QSizeF size(m_metrics.cardWidth(), m_metrics.cardHeight());
    return QRectF(centre() - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF PreferencesQuickAccessPreviewCard::slotRect(QuickAccessActionSlot slot) const
{
    const QRectF card = cardRect();
    const double frame = Slots::iconSlotFrame, inset = kCornerSlotInset;
    switch (slot) {
    case QuickAccessActionSlot::centerTop:
    case QuickAccessActionSlot::centerBottom: {
        const QSizeF size = Slots::textSlotSize(m_model.action(slot), card.width() - 2 * kCentreSlotInset);
        const double top = card.center().y() - (2 * Slots::textSlotHeight + 8) / 2;
        const double y = slot == QuickAccessActionSlot::centerTop ? top : top + Slots::textSlotHeight + 8;
        return QRectF(card.center().x() - size.width() / 2, y, size.width(), size.height());
    }
    case QuickAccessActionSlot::topTrailing:
        return QRectF(card.right() - inset - frame, card.top() + inset, frame, frame);
    case QuickAccessActionSlot::topLeading:
        return QRectF(card.left() + inset, card.top() + inset, frame, frame);
    case QuickAccessActionSlot::bottomLeading:
        return QRectF(card.left() + inset, card.bottom() - inset - frame, frame, frame);
    case QuickAccessActionSlot::bottomTrailing:
        return QRectF(card.right() - inset - frame, card.bottom() - inset - frame, frame, frame);
    }
    return {};
}

QRectF PreferencesQuickAccessPreviewCard::swipeTargetRect(QuickAccessSwipeDirection direction) const
{
    const double x = direction == QuickAccessSwipeDirection::left ? -m_metrics.swipeTargetOffsetX() : m_metrics.swipeTargetOffsetX();
    return Swipe::targetRect(centre() + QPointF(x, 0), m_metrics.swipeTargetDiameter);
}

QString PreferencesQuickAccessPreviewCard::swipeTargetAccessibleLabel(QuickAccessSwipeDirection direction) const
{
    return Swipe::accessibleLabel(direction, m_model.swipeActionStore().action(direction));
}

std::optional<PreferencesQuickAccessPreviewCard::Place> PreferencesQuickAccessPreviewCard::placeAt(QPointF point) const
{
    for (const auto& info : kQuickAccessActionSlots) {
        const QRectF r = slotRect(info.slot);
        QPainterPath shape;
        if (info.slot == QuickAccessActionSlot::centerTop || info.slot == QuickAccessActionSlot::centerBottom)
            shape.addRoundedRect(r, std::min(Slots::textSlotCornerRadius, r.height() / 2), std::min(Slots::textSlotCornerRadius, r.height() / 2));
        else
            shape.addEllipse(r);
        if (shape.contains(point))
            return Place{info.slot};
    }
    for (const auto direction : kQuickAccessSwipeDirections)
        if (swipeTargetRect(direction).contains(point))
            return Place{direction};
    if (removalAreaRect().contains(point))
        return Place{RemovalArea{}};
    return std::nullopt;
}

// ---- Pointer ----

void PreferencesQuickAccessPreviewCard::followPointer(std::optional<QPointF> point)
{
    const std::optional<Place> place = point ? placeAt(*point) : std::nullopt;
    const auto* slot = place ? std::get_if<QuickAccessActionSlot>(&*place) : nullptr;
    const auto* direction = place ? std::get_if<QuickAccessSwipeDirection>(&*place) : nullptr;
    if (const auto hovered = m_model.hoveredSlot(); hovered && (!slot || *slot != *hovered))
        m_model.updateHover(false, *hovered);
    if (slot)
        m_model.updateHover(true, *slot);
    if (const auto hovered = m_model.hoveredSwipeDirection(); hovered && (!direction || *direction != *hovered))
        m_model.updateSwipeHover(false, *hovered);
    if (direction)
        m_model.updateSwipeHover(true, *direction);
}

bool PreferencesQuickAccessPreviewCard::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<Place> place = placeAt(QPointF(help->pos()));
        QString text;
        if (const auto* slot = place ? std::get_if<QuickAccessActionSlot>(&*place) : nullptr)
            text = Slots::tooltip(*slot, m_model.action(*slot));
        else if (const auto* direction = place ? std::get_if<QuickAccessSwipeDirection>(&*place) : nullptr)
            text = Swipe::tooltip(*direction, m_model.swipeActionStore().action(*direction));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void PreferencesQuickAccessPreviewCard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->position();
}

void PreferencesQuickAccessPreviewCard::mouseMoveEvent(QMouseEvent* event)
{
    followPointer(event->position());
    if (!(event->buttons() & Qt::LeftButton) || !m_pressPosition
        || (event->position() - *m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    const std::optional<Place> place = placeAt(*m_pressPosition);
    m_pressPosition.reset();
    if (place)
        startDrag(*place);
}

void PreferencesQuickAccessPreviewCard::mouseReleaseEvent(QMouseEvent*)
{
    m_pressPosition.reset();
}

void PreferencesQuickAccessPreviewCard::leaveEvent(QEvent*)
{
    followPointer(std::nullopt);
}

void PreferencesQuickAccessPreviewCard::startDrag(const Place& place)
{
    std::optional<QuickAccessActionKind> action;
    Payload::Source source = Payload::ActionList{};
    if (const auto* slot = std::get_if<QuickAccessActionSlot>(&place)) {
        action = m_model.action(*slot);
        source = Payload::Preview{*slot};
    } else if (const auto* direction = std::get_if<QuickAccessSwipeDirection>(&place)) {
        action = m_model.swipeActionStore().action(*direction);
        source = Payload::SwipePreview{*direction};
    }
    if (!action)
        return;  // an empty slot or target is not dragged
    auto* drag = new QDrag(this);
    drag->setMimeData(Payload::mimeData(*action, source));
    const QSizeF size = Slots::popoverSize(settingsTitle(*action), QString());
    QPixmap image(QSize(qCeil(size.width()), qCeil(size.height())) * devicePixelRatioF());
    image.setDevicePixelRatio(devicePixelRatioF());
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        Slots::paintPopoverBox(painter, QRectF(QPointF(), size), systemImage(*action).toString(), settingsTitle(*action), QString(),
                               true, palette());
    }
    drag->setPixmap(image);
    drag->setHotSpot(QPoint(qRound(size.width() / 2), qRound(size.height() / 2)));
    drag->exec(Qt::MoveAction);
}

void PreferencesQuickAccessPreviewCard::contextMenuEvent(QContextMenuEvent* event)
{
    const std::optional<Place> place = placeAt(event->pos());
    const auto* direction = place ? std::get_if<QuickAccessSwipeDirection>(&*place) : nullptr;
    if (!direction)
        return;
    const QuickAccessSwipeDirection chosen = *direction;
    QMenu menu(this);
    menu.addAction(L10n::PreferencesQuickAccess::swipeZoneResetToDismiss(), this, [this, chosen] { m_model.resetSwipeToDismiss(chosen); });
    menu.addAction(L10n::PreferencesQuickAccess::swipeZoneClearAction(), this, [this, chosen] { m_model.clearSwipeAction(chosen); });
    // The menu takes the pointer without a leave event: the hover and its popover end as the menu
    // opens, and the pointer's next move over the card starts them again.
    followPointer(std::nullopt);
    menu.exec(event->globalPos());
}

// ---- Drops ----

void PreferencesQuickAccessPreviewCard::target(const std::optional<Place>& place)
{
    const auto* slot = place ? std::get_if<QuickAccessActionSlot>(&*place) : nullptr;
    const auto* direction = place ? std::get_if<QuickAccessSwipeDirection>(&*place) : nullptr;
    if (const auto current = m_model.dropTargetSlot(); current && (!slot || *slot != *current))
        m_model.setSlotTargeted(*current, false);
    if (const auto current = m_model.dropTargetSwipeDirection(); current && (!direction || *direction != *current))
        m_model.setSwipeTargeted(*current, false);
    if (slot)
        m_model.setSlotTargeted(*slot, true);
    if (direction)
        m_model.setSwipeTargeted(*direction, true);
    m_model.setRemoveTargeted(place && std::holds_alternative<RemovalArea>(*place));
}

void PreferencesQuickAccessPreviewCard::dragEnterEvent(QDragEnterEvent* event)
{
    if (!m_model.acceptsDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    target(placeAt(event->position()));
}

void PreferencesQuickAccessPreviewCard::dragMoveEvent(QDragMoveEvent* event)
{
    const std::optional<Place> place = placeAt(event->position());
    if (!m_model.acceptsDrag(event->mimeData()) || !place) {
        target(std::nullopt);
        event->ignore();
        return;
    }
    target(place);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void PreferencesQuickAccessPreviewCard::dragLeaveEvent(QDragLeaveEvent*)
{
    m_model.clearDropTargets();
}

void PreferencesQuickAccessPreviewCard::dropEvent(QDropEvent* event)
{
    const std::optional<Place> place = placeAt(event->position());
    bool taken = false;
    if (place) {
        if (const auto* slot = std::get_if<QuickAccessActionSlot>(&*place))
            taken = m_model.dropOnSlot(event->mimeData(), *slot);
        else if (const auto* direction = std::get_if<QuickAccessSwipeDirection>(&*place))
            taken = m_model.dropOnSwipeTarget(event->mimeData(), *direction);
        else
            taken = m_model.dropOnRemovalArea(event->mimeData());
    }
    m_model.clearDropTargets();
    if (!taken) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// ---- Painting ----

void PreferencesQuickAccessPreviewCard::paintCard(QPainter& painter, const QRectF& rect, bool interactive)
{
    using namespace QuickAccessPreviewThumbnail;
    const Appearance appearance = appearanceOf(palette());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!interactive)
        painter.setOpacity(0.72);
    // Shadow.
    painter.setPen(Qt::NoPen);
    const double shadowOpacity = interactive ? 0.16 : 0.12;
    const double offset = interactive ? 5 : 4;
    for (int i = 1; i <= 4; ++i) {
        painter.setBrush(QColor(0, 0, 0, qRound(255 * shadowOpacity / 4)));
        painter.drawRoundedRect(rect.translated(0, offset).adjusted(-i, -i, i, i), kCardRadius + i, kCardRadius + i);
    }
    QPainterPath shape;
    shape.addRoundedRect(rect, kCardRadius, kCardRadius);
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    paint(painter, rect, previewWallpaperImage(appearance), appearance);
    painter.fillRect(rect, QColor(0, 0, 0, qRound(255 * (interactive ? 0.38 : 0.1))));
    if (interactive) {
        for (const auto& info : kQuickAccessActionSlots) {
            const QuickAccessActionSlot slot = info.slot;
            const bool targeted = m_model.dropTargetSlot() == slot;
            if (slot == QuickAccessActionSlot::centerTop || slot == QuickAccessActionSlot::centerBottom)
                Slots::paintTextSlot(painter, slotRect(slot), m_model.action(slot), m_model.isActionEnabled(slot), targeted, palette());
            else
                Slots::paintIconSlot(painter, slotRect(slot), m_model.action(slot), m_model.isActionEnabled(slot), targeted, palette());
        }
    }
    painter.restore();
    painter.setPen(QPen(QColor(255, 255, 255, qRound(255 * (interactive ? 0.2 : 0.18))), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), kCardRadius, kCardRadius);
    painter.restore();
}

void PreferencesQuickAccessPreviewCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF removal = removalAreaRect();
    if (m_model.isRemoveTargeted()) {
        QPen dashed(QColor(255, 59, 48, qRound(255 * 0.65)), 1);
        dashed.setDashPattern({6, 5});
        painter.setPen(dashed);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(removal.adjusted(0.5, 0.5, -0.5, -0.5), kRemovalRadius, kRemovalRadius);
    }
    const bool leftActive = m_model.hoveredSwipeDirection() == QuickAccessSwipeDirection::left
        || m_model.dropTargetSwipeDirection() == QuickAccessSwipeDirection::left;
    const bool rightActive = m_model.hoveredSwipeDirection() == QuickAccessSwipeDirection::right
        || m_model.dropTargetSwipeDirection() == QuickAccessSwipeDirection::right;
    for (const auto direction : kQuickAccessSwipeDirections)
        Swipe::paintArrow(painter,
                          Swipe::arrowPoints(width(), height(), direction, m_metrics.cardWidth(), m_metrics.swipeTargetOffsetX(),
                                             m_metrics.swipeTargetDiameter),
                          direction, direction == QuickAccessSwipeDirection::left ? leftActive : rightActive, palette());

    // The stack: the card whole, 32 points of each neighbour above and below.
    const QRectF card = cardRect();
    const QSizeF viewportSize(m_metrics.stackViewportWidth(), m_metrics.stackViewportHeight());
    const QRectF viewport(centre() - QPointF(viewportSize.width() / 2, viewportSize.height() / 2), viewportSize);
    painter.save();
    painter.setClipRect(viewport);
    const double step = card.height() + QuickAccessPreviewCardMetrics::previewStackSpacing;
    paintCard(painter, card.translated(0, -step), false);
    paintCard(painter, card.translated(0, step), false);
    paintCard(painter, card, true);
    painter.restore();

    for (const auto direction : kQuickAccessSwipeDirections)
        Swipe::paintTarget(painter, swipeTargetRect(direction), m_model.swipeActionStore().action(direction),
                           m_model.dropTargetSwipeDirection() == direction, m_model.hoveredSwipeDirection() == direction,
                           m_metrics.swipeTargetDiameter, direction, palette());

    // The popover's appearance: a fade and a scale from 96 % about its centre.
    const double appearance = m_popoverAppearance->state() == QAbstractAnimation::Running ? m_popoverAppearance->currentValue().toDouble() : 1.0;
    const auto appearing = [&](const QRectF& box) {
        painter.setOpacity(appearance);
        painter.translate(box.center());
        painter.scale(0.96 + 0.04 * appearance, 0.96 + 0.04 * appearance);
        painter.translate(-box.center());
    };
    if (const auto popover = m_model.slotPopover()) {
        const QString title = settingsTitle(popover->action), subtitle = settingsTitle(popover->slot);
        const QSizeF size = Slots::popoverSize(title, subtitle);
        const QPointF at = centre() + m_metrics.popoverOffset(popover->slot);
        const QRectF box = keptInside(QRectF(at - QPointF(size.width() / 2, size.height() / 2), size), rect());
        appearing(box);
        Slots::paintPopoverBox(painter, box, systemImage(popover->action).toString(), title, subtitle, popover->isEnabled, palette());
    } else if (const auto swipe = m_model.swipePopover()) {
        const QRectF at = Swipe::popoverRect(centre() + m_metrics.swipePopoverOffset(swipe->direction), swipe->direction, swipe->action);
        const QRectF box = keptInside(at, rect());
        appearing(box);
        Swipe::paintPopover(painter, box, swipe->direction, swipe->action, palette());
    }
}
