#include "App/ConfigurationStoreAdapters.h"
#include "App/LiveConfigurationStores.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessPosition.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"

using namespace Qt::StringLiterals;

namespace {

QString swipeRaw(const std::optional<QuickAccessActionKind>& action)
{
    return action ? toRaw(*action).toString() : QString(QuickAccessSwipeActionStore::noneValue);
}

std::vector<QuickAccessActionKind> actionKinds(const QStringList& names)
{
    std::vector<QuickAccessActionKind> kinds;
    for (const QString& name : names)
        if (const std::optional<QuickAccessActionKind> kind = quickAccessActionKindFromRaw(name))
            kinds.push_back(*kind);
    return kinds;
}

// The file names the slots by these keys, in slot order.
const QStringList kSlotKeys{u"center_top"_s,  u"center_bottom"_s, u"top_trailing"_s,
                            u"top_leading"_s, u"bottom_leading"_s, u"bottom_trailing"_s};

}  // namespace

VuroConfigurationQuickAccessStores quickAccessConfigurationStores(QuickAccessManager& manager,
                                                                  QuickAccessActionConfigurationStore& actions,
                                                                  QuickAccessSwipeActionStore& swipes,
                                                                  QuickAccessTrackpadSwipeModeStore& trackpad)
{
    VuroConfigurationQuickAccessStores q;
    q.current = [&manager, &actions, &swipes, &trackpad] {
        VuroConfigurationQuickAccessSettings s;
        s.enabled = manager.isEnabled();
        s.position = toRaw(manager.position()).toString();
        s.autoDismiss = manager.autoDismissEnabled();
        s.autoDismissDelay = manager.autoDismissDelay();
        s.pauseCountdownOnHover = manager.pauseCountdownOnHover();
        s.overlayScale = manager.overlayScale();
        s.dragDrop = manager.dragDropEnabled();
        s.twoFingerSwipeToDismiss = manager.twoFingerSwipeToDismissEnabled();
        s.swipeSensitivity = manager.swipeSensitivity();
        s.trackpadSwipeMode = toRaw(trackpad.mode()).toString();
        s.swipeLeftAction = swipeRaw(swipes.swipeLeftAction());
        s.swipeRightAction = swipeRaw(swipes.swipeRightAction());
        s.hideCardWhenWindowOpen = manager.hideCardWhenWindowOpen();
        s.animationStyle = toRaw(manager.animationStyle()).toString();
        s.actionsOrder.clear();
        for (const QuickAccessActionKind kind : actions.actionOrder())
            s.actionsOrder.append(toRaw(kind).toString());
        s.enabledActions.clear();
        for (const QuickAccessActionKind kind : actions.enabledActions())
            s.enabledActions.append(toRaw(kind).toString());
        s.slotActions.clear();
        for (const QuickAccessActionSlotInfo& slot : kQuickAccessActionSlots) {
            const auto it = actions.slotAssignments().find(slot.slot);
            s.slotActions.append(it != actions.slotAssignments().end() ? toRaw(it->second).toString() : QString());
        }
        return s;
    };
    q.setSetting = [&manager, &swipes, &trackpad](const QString& key, const QVariant& value) {
        if (key == u"enabled"_s)
            manager.setEnabled(value.toBool());
        else if (key == u"position"_s) {
            if (const auto position = quickAccessPositionFromRaw(value.toString()))
                manager.setPosition(*position);
        } else if (key == u"auto_dismiss"_s)
            manager.setAutoDismissEnabled(value.toBool());
        else if (key == u"auto_dismiss_delay"_s)
            manager.setAutoDismissDelay(value.toDouble());
        else if (key == u"pause_countdown_on_hover"_s)
            manager.setPauseCountdownOnHover(value.toBool());
        else if (key == u"overlay_scale"_s)
            manager.setOverlayScale(value.toDouble());
        else if (key == u"drag_drop"_s)
            manager.setDragDropEnabled(value.toBool());
        else if (key == u"two_finger_swipe_to_dismiss"_s)
            manager.setTwoFingerSwipeToDismissEnabled(value.toBool());
        else if (key == u"swipe_sensitivity"_s)
            manager.setSwipeSensitivity(value.toDouble());
        else if (key == u"trackpad_swipe_mode"_s) {
            if (const auto mode = quickAccessTrackpadSwipeModeFromRaw(value.toString()))
                trackpad.setMode(*mode);
        } else if (key == u"swipe_left_action"_s || key == u"swipe_right_action"_s) {
            const auto direction = key == u"swipe_left_action"_s ? QuickAccessSwipeDirection::left : QuickAccessSwipeDirection::right;
            swipes.setAction(direction, quickAccessActionKindFromRaw(value.toString()));
        } else if (key == u"hide_card_when_window_open"_s)
            manager.setHideCardWhenWindowOpen(value.toBool());
        else if (key == u"animation_style"_s) {
            if (const auto style = quickAccessAnimationStyleFromRaw(value.toString()))
                manager.setAnimationStyle(*style);
        }
    };
    q.applyActionConfiguration = [&actions](const std::optional<QStringList>& order, const std::optional<QStringList>& enabled,
                                            const std::optional<std::map<QString, QString>>& slotMap) {
        std::optional<std::vector<QuickAccessActionKind>> orderKinds;
        if (order)
            orderKinds = actionKinds(*order);
        std::optional<std::set<QuickAccessActionKind>> enabledKinds;
        if (enabled) {
            const std::vector<QuickAccessActionKind> list = actionKinds(*enabled);
            enabledKinds = std::set<QuickAccessActionKind>(list.begin(), list.end());
        }
        std::optional<QuickAccessSlotAssignments> assignments;
        if (slotMap) {
            assignments.emplace();
            for (qsizetype i = 0; i < kSlotKeys.size(); ++i) {
                const auto it = slotMap->find(kSlotKeys[i]);
                if (it == slotMap->end())
                    continue;
                if (const auto kind = quickAccessActionKindFromRaw(it->second))
                    assignments->emplace(kQuickAccessActionSlots[size_t(i)].slot, *kind);
            }
        }
        actions.applyConfiguration(orderKinds, enabledKinds, assignments);
    };
    return q;
}

void fillQuickAccessConfigurationStores(VuroConfigurationStores& stores)
{
    // The stores are made at the first use, not when the table is filled.
    static const auto live = [] {
        static const VuroConfigurationQuickAccessStores q = quickAccessConfigurationStores(
            QuickAccessManager::shared(), QuickAccessActionConfigurationStore::shared(), QuickAccessSwipeActionStore::shared(),
            QuickAccessTrackpadSwipeModeStore::shared());
        return &q;
    };
    stores.quickAccess.current = [] { return live()->current(); };
    stores.quickAccess.setSetting = [](const QString& key, const QVariant& value) { live()->setSetting(key, value); };
    stores.quickAccess.applyActionConfiguration = [](const std::optional<QStringList>& order, const std::optional<QStringList>& enabled,
                                                     const std::optional<std::map<QString, QString>>& slotMap) {
        live()->applyActionConfiguration(order, enabled, slotMap);
    };
}
