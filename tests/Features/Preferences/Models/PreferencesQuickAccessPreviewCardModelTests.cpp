#include "Features/Preferences/Models/PreferencesQuickAccessPreviewCardModel.h"

#include "Features/Preferences/Components/QuickAccessActionDragPayload.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Platform/Core/UserDefaults.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using K = QuickAccessActionKind;
using S = QuickAccessActionSlot;
using D = QuickAccessSwipeDirection;
using Payload = QuickAccessActionDragPayload;

namespace {
struct CardRig {
    UserDefaults defaults{QString()};
    QuickAccessActionConfigurationStore actions{defaults};
    QuickAccessSwipeActionStore swipes{defaults};
    PreferencesQuickAccessPreviewCardModel model{actions, swipes};
};

std::unique_ptr<QMimeData> drag(K action, Payload::Source source)
{
    return std::unique_ptr<QMimeData>(Payload::mimeData(action, source));
}
} // namespace

TEST(QuickAccessPreviewCardMetrics, SizesAndPopoverPlacesAtEachScale)
{
    const struct {
        double scale;
        double card[2], viewport[2], frameWidth, targetX;
    } cases[] = {
        {1.0, {180, 112}, {204, 208}, 428, 166},
        {1.5, {270, 168}, {294, 264}, 518, 211},
        {0.75, {135, 84}, {159, 180}, 383, 143.5},
    };
    for (const auto& c : cases) {
        const QuickAccessPreviewCardMetrics m{c.scale, 24};
        EXPECT_DOUBLE_EQ(m.cardWidth(), c.card[0]);
        EXPECT_DOUBLE_EQ(m.cardHeight(), c.card[1]);
        EXPECT_DOUBLE_EQ(m.stackViewportWidth(), c.viewport[0]);
        EXPECT_DOUBLE_EQ(m.stackViewportHeight(), c.viewport[1]);
        EXPECT_DOUBLE_EQ(m.previewFrameWidth(), c.frameWidth);
        EXPECT_DOUBLE_EQ(m.swipeTargetOffsetX(), c.targetX);
        EXPECT_DOUBLE_EQ(m.swipeTargetHitWidth(), 96);
    }
    const QuickAccessPreviewCardMetrics m{1.0, 24};
    const struct {
        S slot;
        QPointF offset;
    } places[] = {
        {S::centerTop, {174, -18}}, {S::centerBottom, {174, 18}},   {S::topTrailing, {174, -36}},
        {S::topLeading, {-174, -36}}, {S::bottomLeading, {-174, 36}}, {S::bottomTrailing, {174, 36}},
    };
    for (const auto& s : places)
        EXPECT_EQ(m.popoverOffset(s.slot), s.offset) << int(s.slot);
    EXPECT_EQ(m.swipePopoverOffset(D::left), QPointF(-166, -54));
    EXPECT_EQ(m.swipePopoverOffset(D::right), QPointF(166, -54));
}

TEST(PreferencesQuickAccessPreviewCardModel, DropsOnSlotsSwipeTargetsAndTheRemovalArea)
{
    using Drop = std::function<bool(PreferencesQuickAccessPreviewCardModel&, const QMimeData*)>;
    const auto onSlot = [](S slot) -> Drop { return [slot](auto& m, auto* d) { return m.dropOnSlot(d, slot); }; };
    const auto onSwipe = [](D direction) -> Drop { return [direction](auto& m, auto* d) { return m.dropOnSwipeTarget(d, direction); }; };
    const Drop onRemoval = [](auto& m, auto* d) { return m.dropOnRemovalArea(d); };
    const struct {
        const char* name;
        K action;
        Payload::Source source;
        Drop drop;
        QuickAccessSlotAssignments assignments;
        std::optional<K> left, right;
    } cases[] = {
        // Defaults: centerTop copy, centerBottom saveOrOpen, topTrailing dismiss, topLeading delete,
        // bottomLeading edit, bottomTrailing uploadToCloud; both swipes dismiss.
        {"a list action on an occupied slot replaces it, no swap", K::pinToScreen, Payload::ActionList{}, onSlot(S::centerTop),
         {{S::centerTop, K::pinToScreen}, {S::centerBottom, K::saveOrOpen}, {S::topTrailing, K::dismiss}, {S::topLeading, K::delete_},
          {S::bottomLeading, K::edit}, {S::bottomTrailing, K::uploadToCloud}},
         K::dismiss, K::dismiss},
        {"slot to slot leaves the first empty", K::copy, Payload::Preview{S::centerTop}, onSlot(S::bottomTrailing),
         {{S::centerBottom, K::saveOrOpen}, {S::topTrailing, K::dismiss}, {S::topLeading, K::delete_}, {S::bottomLeading, K::edit},
          {S::bottomTrailing, K::copy}},
         K::dismiss, K::dismiss},
        {"back on its own slot", K::copy, Payload::Preview{S::centerTop}, onSlot(S::centerTop), QuickAccessActions::defaultAssignments(),
         K::dismiss, K::dismiss},
        {"a slot's action on a swipe target stays on the slot", K::edit, Payload::Preview{S::bottomLeading}, onSwipe(D::left),
         QuickAccessActions::defaultAssignments(), K::edit, K::dismiss},
        {"a swipe action on the other target serves both", K::dismiss, Payload::SwipePreview{D::left}, onSwipe(D::right),
         QuickAccessActions::defaultAssignments(), K::dismiss, K::dismiss},
        {"a list action on the removal area", K::copy, Payload::ActionList{}, onRemoval, QuickAccessActions::defaultAssignments(),
         K::dismiss, K::dismiss},
        {"a slot's action on the removal area", K::delete_, Payload::Preview{S::topLeading}, onRemoval,
         {{S::centerTop, K::copy}, {S::centerBottom, K::saveOrOpen}, {S::topTrailing, K::dismiss}, {S::bottomLeading, K::edit},
          {S::bottomTrailing, K::uploadToCloud}},
         K::dismiss, K::dismiss},
        {"a swipe action on the removal area", K::dismiss, Payload::SwipePreview{D::right}, onRemoval,
         QuickAccessActions::defaultAssignments(), K::dismiss, std::nullopt},
    };
    for (const auto& c : cases) {
        CardRig rig;
        const auto data = drag(c.action, c.source);
        EXPECT_TRUE(rig.model.acceptsDrag(data.get())) << c.name;
        EXPECT_TRUE(c.drop(rig.model, data.get())) << c.name;
        EXPECT_EQ(rig.actions.slotAssignments(), c.assignments) << c.name;
        EXPECT_EQ(rig.swipes.action(D::left), c.left) << c.name;
        EXPECT_EQ(rig.swipes.action(D::right), c.right) << c.name;
    }
}

TEST(PreferencesQuickAccessPreviewCardModel, RefusedDropsChangeNothing)
{
    CardRig rig;
    QMimeData invalid;
    invalid.setData(QString(Payload::actionType), "com.didorazozavoru.quick-access-action|list|Copy");
    QMimeData text;
    text.setText(u"com.didorazozavoru.quick-access-action|list|pinToScreen"_s);
    const std::unique_ptr<QMimeData> reorder(Payload::reorderMimeData(K::pinToScreen));
    for (const QMimeData* data : {static_cast<const QMimeData*>(&invalid), static_cast<const QMimeData*>(&text),
                                  static_cast<const QMimeData*>(reorder.get())}) {
        EXPECT_FALSE(rig.model.dropOnSlot(data, S::centerTop));
        EXPECT_FALSE(rig.model.dropOnSwipeTarget(data, D::left));
        EXPECT_FALSE(rig.model.dropOnRemovalArea(data));
    }
    EXPECT_FALSE(rig.model.acceptsDrag(&text));
    EXPECT_EQ(rig.actions.slotAssignments(), QuickAccessActions::defaultAssignments());
    EXPECT_EQ(rig.swipes.action(D::left), K::dismiss);

    // While the list is reordered no target takes a payload either.
    rig.model.setSlotTargeted(S::centerTop, true);
    rig.model.setReordering(true);
    EXPECT_FALSE(rig.model.dropTargetSlot());
    const auto payload = drag(K::pinToScreen, Payload::ActionList{});
    EXPECT_FALSE(rig.model.acceptsDrag(payload.get()));
    EXPECT_FALSE(rig.model.dropOnSlot(payload.get(), S::centerTop));
    EXPECT_FALSE(rig.model.dropOnSwipeTarget(payload.get(), D::left));
    EXPECT_EQ(rig.actions.action(S::centerTop), K::copy);
    EXPECT_FALSE(rig.defaults.hasStoredValue(u"quickAccess.actions.slots.v1"_s));
}

TEST(PreferencesQuickAccessPreviewCardModel, HoverTargetsAndPopovers)
{
    CardRig rig;
    rig.actions.clearSlot(S::topTrailing);
    rig.actions.setEnabled(K::edit, false);
    rig.swipes.setAction(D::right, std::nullopt);

    rig.model.updateHover(true, S::topTrailing);  // an empty slot: no popover
    EXPECT_FALSE(rig.model.slotPopover());
    rig.model.updateHover(true, S::bottomLeading);
    rig.model.updateHover(false, S::topTrailing);  // a late leave of another slot
    EXPECT_EQ(rig.model.hoveredSlot(), S::bottomLeading);
    const auto popover = rig.model.slotPopover();
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->action, K::edit);
    EXPECT_FALSE(popover->isEnabled);  // switched off: shown dimmed
    EXPECT_FALSE(rig.model.isActionEnabled(S::bottomLeading));

    rig.model.updateSwipeHover(true, D::right);
    EXPECT_FALSE(rig.model.swipePopover());  // a slot is hovered too: only its popover
    rig.model.updateHover(false, S::bottomLeading);
    const auto swipe = rig.model.swipePopover();
    ASSERT_TRUE(swipe);
    EXPECT_EQ(swipe->direction, D::right);
    EXPECT_FALSE(swipe->action);

    rig.model.setSwipeTargeted(D::left, true);
    rig.model.setSwipeTargeted(D::right, false);
    EXPECT_EQ(rig.model.dropTargetSwipeDirection(), D::left);
    rig.model.setRemoveTargeted(true);
    EXPECT_TRUE(rig.model.isRemoveTargeted());

    rig.model.clearSwipeAction(D::left);
    EXPECT_EQ(rig.defaults.string(u"quickAccess.swipe.action.left"_s), u"none"_s);
    rig.model.resetSwipeToDismiss(D::left);
    EXPECT_EQ(rig.swipes.action(D::left), K::dismiss);
}
