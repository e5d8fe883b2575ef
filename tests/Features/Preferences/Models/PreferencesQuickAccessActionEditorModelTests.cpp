#include "Features/Preferences/Models/PreferencesQuickAccessActionEditorModel.h"

#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Platform/Core/UserDefaults.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using K = QuickAccessActionKind;

namespace {
struct EditorRig {
    UserDefaults defaults{QString()};
    QuickAccessActionConfigurationStore actions{defaults};
    QuickAccessSwipeActionStore swipes{defaults};
    PreferencesQuickAccessActionEditorModel model{actions, swipes};

    std::vector<K> head(size_t n) const { return {actions.actionOrder().begin(), actions.actionOrder().begin() + n}; }
};

void settle()
{
    QCoreApplication::processEvents();
}
} // namespace

TEST(PreferencesQuickAccessActionEditorModel, EnteringARowMovesTheDraggedActionIntoItsPlace)
{
    const struct {
        const char* name;
        K dragged;
        K target;
        int targetIndex;
        std::vector<K> expected;
    } cases[] = {
        {"down past the next row", K::copy, K::saveOrOpen, 1, {K::saveOrOpen, K::copy, K::dismiss}},
        {"up to the first row", K::dismiss, K::copy, 0, {K::dismiss, K::copy, K::saveOrOpen}},
        {"its own row", K::copy, K::copy, 0, {K::copy, K::saveOrOpen, K::dismiss}},
        {"a row recorded at its own position", K::saveOrOpen, K::dismiss, 1, {K::copy, K::saveOrOpen, K::dismiss}},
    };
    for (const auto& c : cases) {
        EditorRig rig;
        rig.model.beginReorder(c.dragged);
        rig.model.reorderEntered(c.target, c.targetIndex);
        EXPECT_EQ(rig.head(3), c.expected) << c.name;
    }
    EditorRig idle;
    idle.model.reorderEntered(K::dismiss, 2);  // no drag: nothing moves
    EXPECT_EQ(idle.head(3), (std::vector<K>{K::copy, K::saveOrOpen, K::dismiss}));
}

TEST(PreferencesQuickAccessActionEditorModel, AReorderEndsOnItsOwnEndOnlyAndItsOrderStays)
{
    EditorRig rig;
    const QUuid first = rig.model.beginReorder(K::edit);
    EXPECT_TRUE(rig.model.validateReorderDrop());
    rig.model.reorderEntered(K::copy, 0);
    const QUuid second = rig.model.beginReorder(K::delete_);
    rig.model.reorderEnded(first);  // the older drag ends late
    settle();
    EXPECT_EQ(rig.model.draggedAction(), K::delete_);
    EXPECT_EQ(rig.model.activeDragID(), second);

    // A drop on a row clears the action on a later turn, the identity stays until the drag ends.
    rig.model.reorderDropped();
    EXPECT_EQ(rig.model.draggedAction(), K::delete_);
    settle();
    EXPECT_FALSE(rig.model.draggedAction());
    EXPECT_EQ(rig.model.activeDragID(), second);
    rig.model.reorderEnded(second);
    settle();
    EXPECT_FALSE(rig.model.activeDragID());
    EXPECT_FALSE(rig.model.validateReorderDrop());
    // The order written during the drag stays.
    EXPECT_EQ(rig.head(1), std::vector<K>{K::edit});
    EXPECT_EQ(rig.defaults.stringArray(u"quickAccess.actions.order.v1"_s)->value(0), u"edit"_s);

    rig.model.beginReorder(K::copy);
    rig.model.beginPayloadDrag();  // a row body drag removes the highlight
    EXPECT_FALSE(rig.model.isReordering());
}

TEST(PreferencesQuickAccessActionEditorModel, SwitchesBadgesAndReset)
{
    EditorRig rig;
    EXPECT_EQ(rig.model.placementBadge(K::copy), u"Center top"_s);
    EXPECT_EQ(rig.model.placementBadge(K::pinToScreen), u"Not on card"_s);
    for (const auto& kind : kQuickAccessActionKinds)
        rig.model.setEnabled(kind.kind, false);  // no lower limit
    EXPECT_TRUE(rig.actions.enabledActions().empty());
    EXPECT_EQ(rig.model.placementBadge(K::copy), u"Center top"_s);  // the switch leaves the slot

    rig.actions.assignAction(K::pinToScreen, QuickAccessActionSlot::topLeading);
    EXPECT_EQ(rig.model.placementBadge(K::pinToScreen), u"Top left"_s);
    EXPECT_EQ(rig.model.placementBadge(K::delete_), u"Not on card"_s);
    rig.actions.moveAction({6}, 0);
    rig.swipes.setAction(QuickAccessSwipeDirection::left, K::copy);
    rig.swipes.setAction(QuickAccessSwipeDirection::right, std::nullopt);

    rig.model.resetActions();
    EXPECT_EQ(rig.actions.actionOrder(), QuickAccessActions::defaultOrder());
    EXPECT_EQ(rig.actions.enabledActions(), QuickAccessActions::defaultEnabledActions());
    EXPECT_EQ(rig.actions.slotAssignments(), QuickAccessActions::defaultAssignments());
    EXPECT_EQ(rig.swipes.action(QuickAccessSwipeDirection::left), K::dismiss);
    EXPECT_EQ(rig.swipes.action(QuickAccessSwipeDirection::right), K::dismiss);
    EXPECT_EQ(rig.defaults.string(u"quickAccess.swipe.action.right"_s), u"dismiss"_s);
}
