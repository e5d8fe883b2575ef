#include "Features/QuickAccess/QuickAccessCardView.h"

#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessDrag.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessProgressRing.h"
#include "Features/QuickAccess/QuickAccessSwipe.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"
#include "Shared/Components/PointerHover.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using K = QuickAccessActionKind;
using Slot = QuickAccessActionSlot;

namespace {
constexpr double ringSize = 40, ringLineWidth = 3;
constexpr double pinCircle = 20, pinInset = 6, cornerPadding = 6, centerSpacing = 8, emptyCenterSlot = 28;
constexpr double swipeDegreesPerPoint = 0.03;
constexpr double overlayDim = 0.4;
// The scale a button grows from as it appears.
constexpr double centerRevealScale = 0.6, cornerRevealScale = 0.5;

bool isCenterSlot(Slot slot) { return std::ranges::find(QuickAccessCard::centerSlots, slot) != QuickAccessCard::centerSlots.end(); }

double seconds(const QInputEvent& event) { return static_cast<double>(event.timestamp()) / 1000.0; }
} // namespace

QuickAccessCardView::QuickAccessCardView(QuickAccessItem item, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_item(std::move(item)), m_d(std::move(dependencies)), m_manager(&m_d.manager)
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);

    m_processingRing = new QuickAccessProgressView(this);
    m_uploadRing = new QuickAccessProgressView(this);
    for (auto* ring : {m_processingRing, m_uploadRing}) {
        ring->setRingSize(ringSize, ringLineWidth);
        ring->setReduceMotion(m_d.reduceMotion);
        ring->hide();
    }
    // Deferred, so an action that removes the card never runs inside the card's own click.
    const auto runSlot = [this](Slot slot) {
        return [this, slot] {
            if (const auto action = m_slotActions[static_cast<size_t>(slot)])
                QMetaObject::invokeMethod(this, [this, a = *action] { performAction(a); }, Qt::QueuedConnection);
        };
    };
    for (size_t i = 0; i < QuickAccessCard::centerSlots.size(); ++i) {
        m_centerButtons[i] = new QuickAccessTextButton(QString(), runSlot(QuickAccessCard::centerSlots[i]), this);
        m_centerButtons[i]->hide();
        m_centerButtons[i]->installEventFilter(this);
    }
    for (size_t i = 0; i < QuickAccessCard::cornerSlots.size(); ++i) {
        m_cornerButtons[i] = new QuickAccessIconButton(QString(), runSlot(QuickAccessCard::cornerSlots[i]), QString(), this);
        m_cornerButtons[i]->hide();
        m_cornerButtons[i]->installEventFilter(this);
    }
    m_swipeAnimation = new QVariantAnimation(this);
    m_swipeAnimation->setObjectName(QStringLiteral("swipe"));
    connect(m_swipeAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setSwipeOffset(value.toDouble()); });
    m_overlayAnimation = new QVariantAnimation(this);
    m_overlayAnimation->setDuration(QuickAccessAnimations::hoverOverlay.durationMs);
    m_overlayAnimation->setEasingCurve(QuickAccessAnimations::hoverOverlay.curve);
    connect(m_overlayAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_overlayOpacity = value.toDouble();
        update();
    });

    m_monitor = new QuickAccessDragMonitor(m_d.logger, monitorSettings(), monitorCallbacks(), this);
    // The hover follows where the pointer is, also as cards slide under a still pointer; a hidden
    // card's hover ends in hideEvent().
    connect(new PointerHover(this), &PointerHover::hoveringChanged, this, [this](bool hovering) {
        if (!isVisible())
            return;
        if (!hovering)
            cancelTrackpadSwipe();
        setHovering(hovering);
    });

    connect(&m_d.manager, &QuickAccessManager::itemsChanged, this, &QuickAccessCardView::followManager);
    connect(&m_d.manager, &QuickAccessManager::settingsChanged, this, &QuickAccessCardView::refresh);
    connect(&m_d.manager, &QuickAccessManager::settingsChanged, this, &QuickAccessCardView::updateMonitor);
    connect(&m_d.manager, &QuickAccessManager::positionChanged, this, &QuickAccessCardView::updateMonitor);
    connect(&m_d.swipeModes, &QuickAccessTrackpadSwipeModeStore::modeChanged, this, &QuickAccessCardView::updateMonitor);
    connect(&m_d.manager, &QuickAccessManager::cardShortcutTrigger, this, &QuickAccessCardView::handleCardShortcut);
    for (auto signal : {&QuickAccessActionConfigurationStore::actionOrderChanged,
                        &QuickAccessActionConfigurationStore::enabledActionsChanged,
                        &QuickAccessActionConfigurationStore::slotAssignmentsChanged})
        connect(&m_d.actions, signal, this, &QuickAccessCardView::refresh);
    for (auto signal : {&QuickAccessActionShortcutStore::shortcutsChanged,
                        &QuickAccessActionShortcutStore::disabledActionsChanged,
                        &QuickAccessActionShortcutStore::enabledChanged})
        connect(&m_d.shortcuts, signal, this, &QuickAccessCardView::refresh);
    refresh();
}

QuickAccessCardView::~QuickAccessCardView()
{
    // A card that goes away under the pointer is no longer the hovered card.
    if (m_isHovering && m_manager)
        m_manager->setHoveredItem(m_item.id, false);
}

QuickAccessCardState QuickAccessCardView::cardState() const
{
    return {.item = m_item,
            .isTempFile = m_d.isTempFile && m_d.isTempFile(m_item.url),
            .cloudConfigured = m_d.isCloudConfigured && m_d.isCloudConfigured(),
            .isCloudUploading = m_isCloudUploading};
}

void QuickAccessCardView::performAction(K action)
{
    const QuickAccessCardState state = cardState();
    if (!QuickAccessCard::isEnabled(action, state))
        return;
    const auto sound = [this](QuickAccessSound s) {
        if (m_d.playSound)
            m_d.playSound(s, m_d.reduceMotion);
    };
    // The manager comes last: it may remove this card.
    QuickAccessManager& manager = m_d.manager;
    const QUuid id = m_item.id;
    switch (action) {
    case K::copy:
        sound(QuickAccessSound::copy);
        manager.copyToClipboard(id);
        break;
    case K::saveOrOpen:
        sound(QuickAccessSound::save);
        state.isTempFile ? manager.saveItem(id) : manager.openInFinder(id);
        break;
    case K::dismiss:
        m_isDismissing = true;
        updateLook();
        sound(QuickAccessSound::dismiss);
        manager.removeDadevoviza(id);
        break;
    case K::delete_:
        m_isDismissing = true;
        updateLook();
        manager.deleteItem(id);
        break;
    case K::edit:
        handleDoubleClick();
        break;
    case K::uploadToCloud:
        if (m_d.uploadToCloud)
            m_d.uploadToCloud(m_item);
        break;
    case K::pinToScreen:
        manager.togglePin(id);
        break;
    }
}

void QuickAccessCardView::handleDoubleClick()
{
    const auto& open = m_item.isVideo() ? m_d.openVideoEditor : m_d.openAnnotation;
    if (!open)
        return;
    QTimer::singleShot(0, this, [open, item = m_item] { open(item); });
}

std::vector<QuickAccessContextMenuEntry> QuickAccessCardView::contextMenuEntries() const
{
    const QuickAccessCardState state = cardState();
    std::vector<QuickAccessContextMenuEntry> entries;
    for (const auto& row : QuickAccessCard::contextMenuActions(state, m_d.actions)) {
        if (!row) {
            entries.push_back(QuickAccessContextMenuEntry::separator());
            continue;
        }
        QPointer<QuickAccessCardView> self(const_cast<QuickAccessCardView*>(this));
        entries.push_back({.title = QuickAccessCard::title(*row, state),
                           .systemImage = QuickAccessCard::icon(*row, state),
                           .isEnabled = QuickAccessCard::isEnabled(*row, state),
                           .action = [self, action = *row] {
                               if (self)
                                   self->performAction(action);
                           }});
    }
    return entries;
}

void QuickAccessCardView::setHovering(bool hovering)
{
    if (hovering == m_isHovering)
        return;
    m_isHovering = hovering;
    refresh();
    if (m_d.onHover)
        m_d.onHover(hovering);
    m_d.manager.setHoveredItem(m_item.id, hovering);
    if (m_d.manager.pauseCountdownOnHover())
        hovering ? m_d.manager.pauseCountdown(m_item.id) : m_d.manager.resumeCountdown(m_item.id);
}

bool QuickAccessCardView::isOverlayShown() const
{
    const QuickAccessCardState state = cardState();
    return m_isHovering && !m_isSwiping && QuickAccessCard::canPerformActions(state) && !m_isCloudUploading
        && QuickAccessCard::hasOverlayActions(state, m_d.actions);
}

void QuickAccessCardView::setDragging(bool dragging)
{
    m_isDragging = dragging;
    updateLook();
}

void QuickAccessCardView::endDrag(bool accepted)
{
    setDragging(false);
    if (accepted)
        m_d.manager.dismissCard(m_item.id);
}

void QuickAccessCardView::swipeChanged(double translation)
{
    const auto move = QuickAccessCard::swipeMove(translation, m_d.reduceMotion, m_d.swipeActions.swipeLeftAction(),
                                                 m_d.swipeActions.swipeRightAction());
    if (!move)
        return;
    m_swipeAnimation->stop();
    m_isSwiping = move->isSwiping;
    // A mouse swipe hides the hover buttons; one of them may hold the press, and Qt drops the rest
    // of a gesture whose pressed widget is gone. The card takes the pointer until the release,
    // wherever it happens.
    if (m_monitor->isPressTracked() && m_monitor->intent() == QuickAccessCardDragIntent::swipeToDismiss
        && mouseGrabber() != this)
        grabMouse();
    setSwipeOffset(move->offset);
    refresh();
}

void QuickAccessCardView::swipeEnded(double translation, double velocity)
{
    m_isSwiping = false;
    const auto end = QuickAccessCard::swipeEnd(
        {.translation = translation,
         .velocity = velocity,
         .leftAction = m_d.swipeActions.swipeLeftAction(),
         .rightAction = m_d.swipeActions.swipeRightAction(),
         .hideCardWhenWindowOpen = m_d.manager.hideCardWhenWindowOpen(),
         .scaledWidth = QuickAccessLayout::scaledCardWidth(m_d.manager.overlayScale())},
        cardState());
    if (end.dismissing) {
        m_dismissFlyOut = FlyOut{.from = m_swipeOffset, .to = end.targetOffset, .opacity = look().opacity};
        m_isDismissing = true;
    }
    animateSwipeOffset(end.targetOffset, end.flyOut);
    updateLook();
    refresh();
    if (end.action)
        performAction(*end.action);
}

void QuickAccessCardView::setCloudUploading(bool uploading, double progress)
{
    m_isCloudUploading = uploading;
    m_cloudUploadProgress = progress;
    refresh();
}

QWidget* QuickAccessCardView::slotButton(Slot slot) const
{
    for (size_t i = 0; i < QuickAccessCard::centerSlots.size(); ++i)
        if (QuickAccessCard::centerSlots[i] == slot)
            return m_centerButtons[i]->isVisible() ? m_centerButtons[i] : nullptr;
    for (size_t i = 0; i < QuickAccessCard::cornerSlots.size(); ++i)
        if (QuickAccessCard::cornerSlots[i] == slot)
            return m_cornerButtons[i]->isVisible() ? m_cornerButtons[i] : nullptr;
    return nullptr;
}

QWidget* QuickAccessCardView::openContextMenu() const { return m_menu && m_menu->isVisible() ? m_menu.data() : nullptr; }

void QuickAccessCardView::followManager()
{
    const auto& items = m_d.manager.items();
    const auto it = std::ranges::find_if(items, [&](const QuickAccessItem& i) { return i.id == m_item.id; });
    if (it == items.end())
        return;
    m_item = *it;
    updateMonitor();
    // Brings back a card swiped aside for an edit or pin window once that window is gone.
    if (!m_item.isWindowOpen && m_swipeOffset != 0 && !m_isSwiping && !m_isDismissing)
        animateSwipeOffset(0, false);
    refresh();
}

void QuickAccessCardView::handleCardShortcut(const QuickAccessCardShortcutTrigger& trigger)
{
    if (trigger.itemID != m_item.id || !QuickAccessCard::canPerformActions(cardState()) || m_isCloudUploading)
        return;
    performAction(trigger.action);
}

QuickAccessDragMonitorSettings QuickAccessCardView::monitorSettings() const
{
    const QuickAccessManager& manager = m_d.manager;
    return {.filePath = m_item.url,
            .dismissDirection = isLeftSide(manager.position()) ? -1.0 : 1.0,
            .dragDropEnabled = manager.dragDropEnabled(),
            .twoFingerSwipeToDismissEnabled = manager.twoFingerSwipeToDismissEnabled(),
            .swipeMode = m_d.swipeModes.mode(),
            .swipeSensitivity = manager.swipeSensitivity(),
            .dragOnly = false,
            .reservedScrollAxis = std::nullopt};
}

QuickAccessDragMonitorCallbacks QuickAccessCardView::monitorCallbacks()
{
    return {.onDragStarted = [this] { setDragging(true); },
            .onDragEnded = [this](bool accepted) { endDrag(accepted); },
            .onSwipeChanged = [this](double translation) { swipeChanged(translation); },
            .onSwipeEnded = [this](double translation, double velocity) { swipeEnded(translation, velocity); },
            // After the move handler has returned: the session runs its own event loop, in which
            // this card may go away.
            .startFileDrag =
                [this](const QString& path, QPointF) {
                    m_fileDragQueued = true;
                    QMetaObject::invokeMethod(this, [this, path] { runFileDrag(path); }, Qt::QueuedConnection);
                }};
}

void QuickAccessCardView::updateMonitor()
{
    m_monitor->update(monitorSettings(), monitorCallbacks());
}

void QuickAccessCardView::runFileDrag(const QString& path)
{
    m_fileDragQueued = false;
    QPointer<QuickAccessCardView> self(this);
    const Qt::DropAction operation = QuickAccessDrag::runFileDrag(this, path, m_item.thumbnail);
    if (self)
        m_monitor->fileDragEnded(operation);
}

void QuickAccessCardView::feedMonitor(const QMouseEvent& event, QPointF position)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (event.button() == Qt::LeftButton)
            m_monitor->press(position, seconds(event), event.modifiers().testFlag(Qt::MetaModifier),
                             QRectF(rect()).contains(position));
        break;
    case QEvent::MouseMove:
        if (event.buttons().testFlag(Qt::LeftButton)) {
            m_monitor->move(position, seconds(event));
        } else if (m_monitor->isPressTracked()) {
            // The release went elsewhere (another grab took it): the gesture ends here.
            releasePointer();
            m_monitor->release(position);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (event.button() == Qt::LeftButton) {
            releasePointer();
            m_monitor->release(position);
        }
        break;
    default:
        break;
    }
}

void QuickAccessCardView::releasePointer()
{
    if (mouseGrabber() == this)
        releaseMouse();
}

void QuickAccessCardView::animateOverlay(bool shown, bool animated)
{
    m_overlayShown = shown;
    const double target = shown ? 1 : 0;
    m_overlayAnimation->stop();
    if (m_overlayOpacity == target)
        return;
    if (!animated) {
        m_overlayOpacity = target;
        update();
        return;
    }
    m_overlayAnimation->setStartValue(m_overlayOpacity);
    m_overlayAnimation->setEndValue(target);
    m_overlayAnimation->start();
}

void QuickAccessCardView::setButtonReveal(Slot slot, QuickAccessCardButtonLook::Reveal reveal)
{
    for (size_t i = 0; i < QuickAccessCard::centerSlots.size(); ++i)
        if (QuickAccessCard::centerSlots[i] == slot)
            m_centerButtons[i]->setReveal(reveal);
    for (size_t i = 0; i < QuickAccessCard::cornerSlots.size(); ++i)
        if (QuickAccessCard::cornerSlots[i] == slot)
            m_cornerButtons[i]->setReveal(reveal);
}

void QuickAccessCardView::revealButtons()
{
    // One after the other in slot order, each fading in and growing from a smaller scale; under
    // reduce motion all fade in together.
    for (const auto& info : kQuickAccessActionSlots) {
        const Slot slot = info.slot;
        auto*& animation = m_revealAnimations[static_cast<size_t>(slot)];
        if (!animation) {
            animation = new QVariantAnimation(this);
            animation->setStartValue(0.0);
            animation->setEndValue(1.0);
        }
        animation->stop();
        animation->disconnect(this);
        if (!slotButton(slot)) {
            setButtonReveal(slot, {});
            continue;
        }
        const bool plain = m_d.reduceMotion;
        const double from = plain ? 1.0 : (isCenterSlot(slot) ? centerRevealScale : cornerRevealScale);
        const int delay = plain ? 0 : static_cast<int>(std::lround(QuickAccessCard::revealDelay(slot) * 1000));
        const auto& curve = plain ? QuickAccessAnimations::hoverOverlay : QuickAccessAnimations::buttonReveal;
        const int duration = curve.durationMs;
        animation->setDuration(delay + duration);
        const QEasingCurve easing(curve.curve);
        connect(animation, &QVariantAnimation::valueChanged, this, [this, slot, delay, duration, from, easing](const QVariant& v) {
            const double elapsed = v.toDouble() * (delay + duration);
            const double eased = easing.valueForProgress(std::clamp((elapsed - delay) / duration, 0.0, 1.0));
            setButtonReveal(slot, {.opacity = eased, .scale = from + (1 - from) * eased});
        });
        setButtonReveal(slot, {.opacity = 0, .scale = from});
        animation->start();
    }
}

void QuickAccessCardView::refresh()
{
    const double scale = m_d.manager.overlayScale();
    setFixedSize(QSizeF(QuickAccessLayout::scaledCardWidth(scale), QuickAccessLayout::scaledCardHeight(scale)).toSize());

    const QuickAccessCardState state = cardState();
    const bool idle = QuickAccessCard::canPerformActions(state);
    // A ring that goes fades out with what it showed last.
    if (!idle)
        m_processingRing->setState(m_item.processingState);
    m_processingRing->setShown(!idle);
    if (m_isCloudUploading)
        m_uploadRing->setState(QuickAccessProcessingState::processing(m_cloudUploadProgress));
    m_uploadRing->setShown(m_isCloudUploading);

    const bool overlay = isOverlayShown();
    const bool corners = overlay && QuickAccessCard::hasCornerActions(state, m_d.actions);
    const auto showButton = [&](QAbstractButton* button, Slot slot, bool shown) {
        const auto action = shown ? QuickAccessCard::overlayAction(slot, state, m_d.actions) : std::nullopt;
        m_slotActions[static_cast<size_t>(slot)] = action;
        if (!action) {
            button->hide();
            return;
        }
        const bool enabled = QuickAccessCard::isEnabled(*action, state);
        button->setEnabled(enabled);
        button->setToolTip(QuickAccessCard::helpText(*action, state, m_d.shortcuts));
        button->setProperty(QuickAccessCardButtonLook::dimmedProperty, !enabled);
        button->show();
        button->raise();
    };
    for (size_t i = 0; i < m_centerButtons.size(); ++i) {
        const Slot slot = QuickAccessCard::centerSlots[i];
        if (const auto action = QuickAccessCard::overlayAction(slot, state, m_d.actions))
            m_centerButtons[i]->setLabel(QuickAccessCard::title(*action, state));
        showButton(m_centerButtons[i], slot, overlay);
    }
    for (size_t i = 0; i < m_cornerButtons.size(); ++i) {
        const Slot slot = QuickAccessCard::cornerSlots[i];
        if (const auto action = QuickAccessCard::overlayAction(slot, state, m_d.actions))
            m_cornerButtons[i]->setIcon(QuickAccessCard::icon(*action, state));
        showButton(m_cornerButtons[i], slot, corners);
    }
    if (overlay != m_overlayShown) {
        // The dimming fades in and out with the hover; a swipe takes it away at once.
        animateOverlay(overlay, overlay || !m_isSwiping);
        revealButtons();
    }
    layoutOverlay();
    updateLook();
    update();
}

void QuickAccessCardView::layoutOverlay()
{
    const QRectF r(rect());
    for (auto* ring : {m_processingRing, m_uploadRing})
        ring->setGeometry(rect());

    // Centre slots: a vertical stack; an empty slot keeps a 28-point space.
    double total = 0;
    std::array<double, 2> heights{};
    for (size_t i = 0; i < m_centerButtons.size(); ++i) {
        heights[i] = m_centerButtons[i]->isVisible() ? m_centerButtons[i]->sizeHint().height() : emptyCenterSlot;
        total += heights[i];
    }
    total += centerSpacing;
    double y = r.center().y() - total / 2;
    for (size_t i = 0; i < m_centerButtons.size(); ++i) {
        auto* button = m_centerButtons[i];
        const QSize size = button->sizeHint();
        button->setGeometry(QRectF(r.center().x() - size.width() / 2.0, y, size.width(), size.height()).toRect());
        y += heights[i] + centerSpacing;
    }
    const double s = QuickAccessCardButtonLook::iconSize, p = cornerPadding;
    const std::array<QPointF, 4> corners{QPointF(r.right() - p - s, p), QPointF(p, p), QPointF(p, r.bottom() - p - s),
                                         QPointF(r.right() - p - s, r.bottom() - p - s)};
    for (size_t i = 0; i < m_cornerButtons.size(); ++i)
        m_cornerButtons[i]->move(corners[i].toPoint());
}

QuickAccessStackLayout::CardLook QuickAccessCardView::look() const
{
    const double offset = m_d.reduceMotion ? 0 : m_swipeOffset;
    double opacity = QuickAccessCard::cardOpacity(m_isDragging, m_isDismissing, m_d.reduceMotion, m_swipeOffset);
    if (m_isDismissing && !m_isDragging && m_dismissFlyOut && m_dismissFlyOut->to != m_dismissFlyOut->from) {
        // The fade runs with the fly-out's own easing: its share of the way gone.
        const double gone = std::clamp((m_swipeOffset - m_dismissFlyOut->from) / (m_dismissFlyOut->to - m_dismissFlyOut->from), 0.0, 1.0);
        opacity = m_dismissFlyOut->opacity * (1 - gone);
    }
    return {.offset = offset, .degrees = offset * swipeDegreesPerPoint, .opacity = opacity};
}

void QuickAccessCardView::updateLook()
{
    const auto now = look();
    if (now == m_look)
        return;
    m_look = now;
    emit lookChanged();
}

void QuickAccessCardView::animateSwipeOffset(double target, bool flyOut)
{
    m_swipeAnimation->stop();
    if (m_d.reduceMotion || m_swipeOffset == target) {
        setSwipeOffset(target);
        return;
    }
    // A fly-out eases out in 0.2 s; coming back is a spring of 0.3 s with 0.7 damping.
    m_swipeAnimation->setStartValue(m_swipeOffset);
    m_swipeAnimation->setEndValue(target);
    m_swipeAnimation->setDuration(flyOut ? 200 : 300);
    m_swipeAnimation->setEasingCurve(flyOut ? QEasingCurve::OutQuad : QEasingCurve::OutBack);
    m_swipeAnimation->start();
}

void QuickAccessCardView::setSwipeOffset(double offset)
{
    m_swipeOffset = offset;
    updateLook();
}

QRectF QuickAccessCardView::pinIndicatorRect() const
{
    return {pinInset, pinInset, pinCircle, pinCircle};
}

bool QuickAccessCardView::showsPinIndicator() const
{
    return m_item.isPinned && !QuickAccessCard::isPinActionOnCard(m_d.actions);
}

const QPixmap& QuickAccessCardView::thumbnailPixmap(bool blurred)
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (m_pixmapVersion != m_item.thumbnailVersion || m_pixmapSize != pixels || m_pixmap.isNull() != m_item.thumbnail.isNull()) {
        m_pixmapVersion = m_item.thumbnailVersion;
        m_pixmapSize = pixels;
        m_pixmap = QPixmap();
        m_blurredPixmap = QPixmap();
        if (!m_item.thumbnail.isNull() && !pixels.isEmpty()) {
            // Fill the card with the aspect ratio kept, centred.
            const QImage filled = m_item.thumbnail.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            const QRect crop((filled.width() - pixels.width()) / 2, (filled.height() - pixels.height()) / 2,
                             pixels.width(), pixels.height());
            const QImage image = filled.copy(crop);
            m_pixmap = QPixmap::fromImage(image);
            m_pixmap.setDevicePixelRatio(dpr);
            // A radius-2 blur, approximated by a smooth round trip through a quarter of the size.
            const QSize small(std::max(1, pixels.width() / 4), std::max(1, pixels.height() / 4));
            m_blurredPixmap = QPixmap::fromImage(image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                                     .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            m_blurredPixmap.setDevicePixelRatio(dpr);
        }
    }
    return blurred ? m_blurredPixmap : m_pixmap;
}

void QuickAccessCardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r(rect());
    QPainterPath shape;
    shape.addRoundedRect(r, m_d.cornerRadius, m_d.cornerRadius);
    painter.setClipPath(shape);
    painter.fillPath(shape, QColor::fromRgbF(0, 0, 0, 0.1f));
    if (const QPixmap& pixmap = thumbnailPixmap(m_isHovering); !pixmap.isNull())
        painter.drawPixmap(r.topLeft(), pixmap);

    if (showsPinIndicator()) {
        const QRectF circle = pinIndicatorRect();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.6f));
        painter.drawEllipse(circle);
        QPixmap glyph = SymbolIcon::named(QStringLiteral("pin.fill")).pixmap(QSize(10, 10), devicePixelRatioF());
        if (!glyph.isNull()) {
            QPainter tint(&glyph);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(glyph.rect(), Qt::white);
            tint.end();
            painter.drawPixmap(QRectF(circle.center() - QPointF(5, 5), QSizeF(10, 10)).toRect(), glyph);
        }
    }

    if (const auto duration = m_item.formattedDuration()) {
        QFont font = this->font();
        font.setPointSizeF(10);
        font.setWeight(QFont::DemiBold);
        font.setStyleHint(QFont::Monospace);
        font.setFamily(QStringLiteral("monospace"));
        const QFontMetricsF metrics(font);
        const QSizeF badge(metrics.horizontalAdvance(*duration) + 12, metrics.height() + 4);
        const QRectF box(r.right() + 1 - 6 - badge.width(), r.bottom() + 1 - 6 - badge.height(), badge.width(), badge.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.7f));
        painter.drawRoundedRect(box, 4, 4);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, *duration);
    }

    if (m_overlayOpacity > 0)
        painter.fillPath(shape, QColor::fromRgbF(0, 0, 0, static_cast<float>(overlayDim * std::min(1.0, m_overlayOpacity))));

    painter.setClipping(false);
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.2f), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), m_d.cornerRadius, m_d.cornerRadius);
}

void QuickAccessCardView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    cancelTrackpadSwipe();
}

void QuickAccessCardView::cancelTrackpadSwipe()
{
    // Scroll events stop coming once the pointer is off the card: a swipe it leaves is cancelled,
    // not ended by the pause.
    if (m_monitor->isTrackpadSwipeTracking())
        m_monitor->scroll({.inside = false});
}

void QuickAccessCardView::mousePressEvent(QMouseEvent* event)
{
    feedMonitor(*event, event->position());
    // Control-click is the context click; Control is Super (Meta) here.
    if (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::MetaModifier)) {
        m_menu = QuickAccessContextMenu::show(contextMenuEntries(), event->globalPosition(), this);
        if (m_menu) {
            event->accept();
            return;
        }
    }
    if (event->button() == Qt::LeftButton && showsPinIndicator() && !isOverlayShown()) {
        const QRectF circle = pinIndicatorRect();
        const QPointF d = event->position() - circle.center();
        if (std::hypot(d.x(), d.y()) <= circle.width() / 2) {
            event->accept();
            m_d.manager.togglePin(m_item.id);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void QuickAccessCardView::mouseMoveEvent(QMouseEvent* event)
{
    feedMonitor(*event, event->position());
    QWidget::mouseMoveEvent(event);
}

void QuickAccessCardView::mouseReleaseEvent(QMouseEvent* event)
{
    feedMonitor(*event, event->position());
    QWidget::mouseReleaseEvent(event);
}

void QuickAccessCardView::wheelEvent(QWheelEvent* event)
{
    // Pixel deltas come from touchpads; a wheel reports angle steps only and never swipes.
    const bool precise = !event->pixelDelta().isNull();
    const QPointF delta = precise ? QPointF(event->pixelDelta()) : QPointF(event->angleDelta());
    const Qt::KeyboardModifiers held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    m_monitor->scroll({.inside = QRectF(rect()).contains(event->position()),
                       .dx = delta.x(),
                       .dy = delta.y(),
                       .precise = precise,
                       .modifierHeld = (event->modifiers() & held) != 0,
                       .began = event->phase() == Qt::ScrollBegin,
                       .ended = event->phase() == Qt::ScrollEnd,
                       .cancelled = false,
                       .momentum = event->phase() == Qt::ScrollMomentum,
                       .timestamp = seconds(*event)});
    QWidget::wheelEvent(event);
}

void QuickAccessCardView::showButtonTooltip(QWidget& button)
{
    const QString text = button.toolTip();
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const QRect frame(button.mapToGlobal(QPoint(0, 0)), button.size());
    QToolTip::showText(frame.center(), text, &button, button.rect());
    // The tip's label is Qt's own window; it is placed off the card's other buttons once shown.
    QWidget* tip = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible())
            tip = window;
    }
    if (!tip)
        return;
    std::vector<QRect> neighbours;
    for (QWidget* other : std::initializer_list<QWidget*>{m_centerButtons[0], m_centerButtons[1], m_cornerButtons[0],
                                                         m_cornerButtons[1], m_cornerButtons[2], m_cornerButtons[3]}) {
        if (other != &button && other->isVisible())
            neighbours.push_back(QRect(other->mapToGlobal(QPoint(0, 0)), other->size()));
    }
    const QScreen* screen = button.screen();
    const QRect screenFrame = screen ? screen->availableGeometry() : QRect(frame.center() - QPoint(5000, 5000), QSize(10000, 10000));
    tip->move(QuickAccessCard::tooltipFrame(frame, QRect(mapToGlobal(QPoint(0, 0)), size()), neighbours, tip->size(), screenFrame)
                  .topLeft());
}

bool QuickAccessCardView::eventFilter(QObject* watched, QEvent* event)
{
    // A button's tooltip covers none of the card's other buttons.
    if (event->type() == QEvent::ToolTip) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            showButtonTooltip(*widget);
            return true;
        }
    }
    // The buttons take their own clicks; a press on one may still become a swipe or a drag-out.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            feedMonitor(*mouse, widget->mapTo(this, mouse->position()));
            // A control-click on a button is the card's context click too, not the button's.
            if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton
                && mouse->modifiers().testFlag(Qt::MetaModifier)) {
                m_menu = QuickAccessContextMenu::show(contextMenuEntries(), mouse->globalPosition(), this);
                if (m_menu)
                    return true;
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void QuickAccessCardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    feedMonitor(*event, event->position());
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    event->accept();
    handleDoubleClick();
}

void QuickAccessCardView::contextMenuEvent(QContextMenuEvent* event)
{
    m_menu = QuickAccessContextMenu::show(contextMenuEntries(), QPointF(event->globalPos()), this);
    if (m_menu)
        event->accept();
    else
        event->ignore();
}

void QuickAccessCardView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_isDismissing = m_isSwiping = m_isDragging = false;
    m_dismissFlyOut.reset();
    m_swipeOffset = 0;
    refresh();
}

void QuickAccessCardView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    releasePointer();
    m_isDragging = false;
    if (m_isHovering) {
        m_isHovering = false;
        refresh();
    }
    if (m_manager)
        m_manager->setHoveredItem(m_item.id, false);
}

bool QuickAccessCardView::event(QEvent* event)
{
    // The pin indicator's tooltip covers its circle alone.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (showsPinIndicator() && !isOverlayShown() && pinIndicatorRect().contains(help->pos()))
            QToolTip::showText(help->globalPos(), QuickAccessCard::title(K::pinToScreen, cardState()), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
