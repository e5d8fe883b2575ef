#include "Features/Preferences/Models/PreferencesQuickAccessPreviewCardModel.h"

#include "Features/Preferences/Components/QuickAccessActionDragPayload.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"

#include <QMimeData>

using Payload = QuickAccessActionDragPayload;

QPointF QuickAccessPreviewCardMetrics::popoverOffset(QuickAccessActionSlot slot) const
{
    const double side = cardWidth() / 2 + popoverSideGap;
    const double corner = cardHeight() / 2 - 20;
    switch (slot) {
    case QuickAccessActionSlot::centerTop:
        return {side, -18};
    case QuickAccessActionSlot::centerBottom:
        return {side, 18};
    case QuickAccessActionSlot::topTrailing:
        return {side, -corner};
    case QuickAccessActionSlot::topLeading:
        return {-side, -corner};
    case QuickAccessActionSlot::bottomLeading:
        return {-side, corner};
    case QuickAccessActionSlot::bottomTrailing:
        return {side, corner};
    }
    return {};
}

QPointF QuickAccessPreviewCardMetrics::swipePopoverOffset(QuickAccessSwipeDirection direction) const
{
    return {direction == QuickAccessSwipeDirection::left ? -swipeTargetOffsetX() : swipeTargetOffsetX(), -54};
}

PreferencesQuickAccessPreviewCardModel::PreferencesQuickAccessPreviewCardModel(QuickAccessActionConfigurationStore& actions,
                                                                               QuickAccessSwipeActionStore& swipes, QObject* parent)
    : QObject(parent), m_actions(actions), m_swipes(swipes)
{
    for (auto signal : {&QuickAccessActionConfigurationStore::enabledActionsChanged, &QuickAccessActionConfigurationStore::slotAssignmentsChanged})
        connect(&m_actions, signal, this, &PreferencesQuickAccessPreviewCardModel::changed);
    for (auto signal : {&QuickAccessSwipeActionStore::swipeLeftActionChanged, &QuickAccessSwipeActionStore::swipeRightActionChanged})
        connect(&m_swipes, signal, this, &PreferencesQuickAccessPreviewCardModel::changed);
}

void PreferencesQuickAccessPreviewCardModel::setReordering(bool reordering)
{
    if (m_isReordering == reordering)
        return;
    m_isReordering = reordering;
    if (reordering)
        clearDropTargets();
    emit changed();
}

std::optional<QuickAccessActionKind> PreferencesQuickAccessPreviewCardModel::action(QuickAccessActionSlot slot) const
{
    return m_actions.action(slot);
}

bool PreferencesQuickAccessPreviewCardModel::isActionEnabled(QuickAccessActionSlot slot) const
{
    const auto held = m_actions.action(slot);
    return held && m_actions.enabledActions().contains(*held);
}

namespace {
// Sets `state` to `value` when `on`; when not, clears it only while it is still `value`.
template <class T>
bool follow(std::optional<T>& state, bool on, T value)
{
    const std::optional<T> next = on ? std::optional(value) : (state == value ? std::nullopt : state);
    if (next == state)
        return false;
    state = next;
    return true;
}
} // namespace

void PreferencesQuickAccessPreviewCardModel::updateHover(bool hovering, QuickAccessActionSlot slot)
{
    if (follow(m_hoveredSlot, hovering, slot))
        emit changed();
}

void PreferencesQuickAccessPreviewCardModel::updateSwipeHover(bool hovering, QuickAccessSwipeDirection direction)
{
    if (follow(m_hoveredSwipe, hovering, direction))
        emit changed();
}

void PreferencesQuickAccessPreviewCardModel::setSlotTargeted(QuickAccessActionSlot slot, bool targeted)
{
    if (follow(m_dropTargetSlot, targeted, slot))
        emit changed();
}

void PreferencesQuickAccessPreviewCardModel::setSwipeTargeted(QuickAccessSwipeDirection direction, bool targeted)
{
    if (follow(m_dropTargetSwipe, targeted, direction))
        emit changed();
}

void PreferencesQuickAccessPreviewCardModel::setRemoveTargeted(bool targeted)
{
    if (m_isRemoveTargeted == targeted)
        return;
    m_isRemoveTargeted = targeted;
    emit changed();
}

void PreferencesQuickAccessPreviewCardModel::clearDropTargets()
{
    if (!m_dropTargetSlot && !m_dropTargetSwipe && !m_isRemoveTargeted)
        return;
    m_dropTargetSlot.reset();
    m_dropTargetSwipe.reset();
    m_isRemoveTargeted = false;
    emit changed();
}

bool PreferencesQuickAccessPreviewCardModel::acceptsDrag(const QMimeData* data) const
{
    return !m_isReordering && data && data->hasFormat(QString(Payload::actionType));
}

bool PreferencesQuickAccessPreviewCardModel::dropOnSlot(const QMimeData* data, QuickAccessActionSlot slot)
{
    const auto payload = acceptsDrag(data) ? Payload::load(data) : std::nullopt;
    clearDropTargets();
    if (!payload)
        return false;
    m_actions.assignAction(payload->action, slot);
    return true;
}

bool PreferencesQuickAccessPreviewCardModel::dropOnSwipeTarget(const QMimeData* data, QuickAccessSwipeDirection direction)
{
    const auto payload = acceptsDrag(data) ? Payload::load(data) : std::nullopt;
    clearDropTargets();
    if (!payload)
        return false;
    m_swipes.setAction(direction, payload->action);
    return true;
}

bool PreferencesQuickAccessPreviewCardModel::dropOnRemovalArea(const QMimeData* data)
{
    const auto payload = acceptsDrag(data) ? Payload::load(data) : std::nullopt;
    clearDropTargets();
    if (!payload)
        return false;
    if (const auto* from = std::get_if<Payload::Preview>(&payload->source))
        m_actions.clearSlot(from->slot);
    else if (const auto* swipe = std::get_if<Payload::SwipePreview>(&payload->source))
        m_swipes.setAction(swipe->direction, std::nullopt);
    return true;
}

void PreferencesQuickAccessPreviewCardModel::resetSwipeToDismiss(QuickAccessSwipeDirection direction)
{
    m_swipes.setAction(direction, QuickAccessActionKind::dismiss);
}

void PreferencesQuickAccessPreviewCardModel::clearSwipeAction(QuickAccessSwipeDirection direction)
{
    m_swipes.setAction(direction, std::nullopt);
}

std::optional<PreferencesQuickAccessPreviewCardModel::SlotPopover> PreferencesQuickAccessPreviewCardModel::slotPopover() const
{
    if (!m_hoveredSlot)
        return std::nullopt;
    const auto held = m_actions.action(*m_hoveredSlot);
    if (!held)
        return std::nullopt;
    return SlotPopover{*held, *m_hoveredSlot, m_actions.enabledActions().contains(*held)};
}

std::optional<PreferencesQuickAccessPreviewCardModel::SwipePopover> PreferencesQuickAccessPreviewCardModel::swipePopover() const
{
    if (!m_hoveredSwipe || m_hoveredSlot)
        return std::nullopt;
    return SwipePopover{*m_hoveredSwipe, m_swipes.action(*m_hoveredSwipe)};
}
